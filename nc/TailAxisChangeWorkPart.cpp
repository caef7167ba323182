/*
 * Hands four positions to the machine as item properties under the part's id, then emits the
 * sequence items and sets the end values. Resume repeats only the last two steps and leaves the
 * stored properties as they are. RestoreState goes the other way and fills the members from those
 * properties.
 */
#include "nc/TailAxisChangeWorkPart.h"

#include "nc/RecoveryItemProperties.h"

namespace {

// Sequence of the hand-over in the machine's work-part PLC table.
constexpr int TailAxisChangeSequence = 4;

} // namespace

TailAxisChangeWorkPart::TailAxisChangeWorkPart(const NCAlgorithm::AxisConfigs &p_tailAxisConfigs,
                                               double p_y1Pos, double p_y3Pos, double p_nextYPos,
                                               double p_nextOriginY)
    : MotionWorkPart(TailAxisChangeSequence), m_tailAxisConfigs(p_tailAxisConfigs), m_y1Pos(p_y1Pos),
      m_y3Pos(p_y3Pos), m_nextYPos(p_nextYPos), m_nextOriginY(p_nextOriginY)
{
}

void TailAxisChangeWorkPart::Start()
{
    // Written before the items: the machine's hand-over sequence reads them
    // back under this part's id as soon as the FIFO reaches it.
    const unsigned id = unsigned(Id());
    // RestoreState reads these same four keys, so a key must be changed in both places.
    NCAlgorithm::WriteItemProperty(id, "y1Pos", m_y1Pos);
    NCAlgorithm::WriteItemProperty(id, "y3Pos", m_y3Pos);
    NCAlgorithm::WriteItemProperty(id, "nextYPos", m_nextYPos);
    NCAlgorithm::WriteItemProperty(id, "nextOriginY", m_nextOriginY);
    EmitSequenceItems();
    // The tail chuck's axis configurations go into the end values here, not the ones in force
    // before the hand-over.
    SetEndValues(m_nextOriginY, m_nextYPos, m_tailAxisConfigs);
}

void TailAxisChangeWorkPart::Resume()
{
    EmitSequenceItems();
    SetEndValues(m_nextOriginY, m_nextYPos, m_tailAxisConfigs);
}

void TailAxisChangeWorkPart::RestoreState()
{
    // The tail axis configurations are not read back; they stay as the constructor received them.
    const unsigned id = unsigned(Id());
    m_y1Pos = NCAlgorithm::ReadItemProperty(id, "y1Pos", QVariant());
    m_y3Pos = NCAlgorithm::ReadItemProperty(id, "y3Pos", QVariant());
    m_nextYPos = NCAlgorithm::ReadItemProperty(id, "nextYPos", QVariant());
    m_nextOriginY = NCAlgorithm::ReadItemProperty(id, "nextOriginY", QVariant());
    RestoreOriginFromRecord();
}

std::shared_ptr<IWorkPart> TailAxisChangeWorkPart::Clone() const
{
    return std::make_shared<TailAxisChangeWorkPart>(*this);
}
