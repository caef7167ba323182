#include "nc/TubeCutForwardWorkPart.h"

#include "nc/RecoveryItemProperties.h"

namespace {

// Sequence of the forward move in the machine's work-part PLC table.
constexpr int TubeCutForwardSequence = 3;

} // namespace

TubeCutForwardWorkPart::TubeCutForwardWorkPart(double p_movePos)
    : MotionWorkPart(TubeCutForwardSequence), m_movePos(p_movePos)
{
}

void TubeCutForwardWorkPart::Start()
{
    EmitSequenceItems();
    // The machine's forward sequence reads its target back under this part's id.
    NCAlgorithm::WriteItemProperty(unsigned(Id()), "MovePos", m_movePos);
    SetEndValues(GetOrigin().first[CAxisCoord::Y], m_movePos, GetAxisConfigs());
}

void TubeCutForwardWorkPart::Resume()
{
    EmitSequenceItems();
    SetEndValues(GetOrigin().first[CAxisCoord::Y], m_movePos, GetAxisConfigs());
}

void TubeCutForwardWorkPart::RestoreState()
{
    m_movePos = NCAlgorithm::ReadItemProperty(unsigned(Id()), "MovePos", QVariant());
    RestoreOriginFromRecord();
}

std::shared_ptr<IWorkPart> TubeCutForwardWorkPart::Clone() const
{
    return std::make_shared<TubeCutForwardWorkPart>(*this);
}
