#include "nc/FeedTubeWorkPart.h"

#include "nc/RecoveryItemProperties.h"

namespace {

// Sequence of the tube feed in the machine's work-part PLC table.
constexpr int FeedTubeSequence = 2;

} // namespace

FeedTubeWorkPart::FeedTubeWorkPart(double p_movePos, double p_nextY)
    : MotionWorkPart(FeedTubeSequence), m_movePos(p_movePos), m_nextY(p_nextY)
{
}

void FeedTubeWorkPart::Start()
{
    EmitSequenceItems();
    // The machine's feed sequence reads its targets back under this part's id.
    NCAlgorithm::WriteItemProperty(unsigned(Id()), "MovePos", m_movePos);
    NCAlgorithm::WriteItemProperty(unsigned(Id()), "NextY", m_nextY);
    SetEndValues(m_nextY, m_movePos, GetAxisConfigs());
}

void FeedTubeWorkPart::Resume()
{
    EmitSequenceItems();
    SetEndValues(m_nextY, m_movePos, GetAxisConfigs());
}

void FeedTubeWorkPart::RestoreState()
{
    m_movePos = NCAlgorithm::ReadItemProperty(unsigned(Id()), "MovePos", QVariant());
    m_nextY = NCAlgorithm::ReadItemProperty(unsigned(Id()), "NextY", QVariant());
    RestoreOriginFromRecord();
}

std::shared_ptr<IWorkPart> FeedTubeWorkPart::Clone() const
{
    return std::make_shared<FeedTubeWorkPart>(*this);
}
