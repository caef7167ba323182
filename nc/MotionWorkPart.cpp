/*
 * Emits the markers of a part that only moves the machine and sets the state it ends with; the
 * item id is both the start marker's value and the key to its recorded origin.
 */
#include "nc/MotionWorkPart.h"

#include "nc/InterpItem.h"
#include "nc/RecoveryInfo.h"

#include <algorithm>

void MotionWorkPart::SetFirstItemId(int p_id)
{
    m_id = std::max(p_id, 0);
}

void MotionWorkPart::EmitSequenceItems()
{
    EmitItem(CInterpItem::MakeMarker(CInterpItem::ItemStart, m_id));
    EmitItem(CInterpItem::MakeMarker(CInterpItem::WorkPartPlc, m_sequence));
}

void MotionWorkPart::RestoreOriginFromRecord()
{
    NCAlgorithm::RecoveryInfo *record = GetRecoveryInfo();
    if (!record)
        return;
    SetOrigin(record->workPartOrigins[m_id]);
}

void MotionWorkPart::SetEndValues(double p_originY, double p_axisY,
                                  const NCAlgorithm::AxisConfigs &p_configs)
{
    // Only Y changes; the other coordinates and the pair's second member carry over from the
    // start.
    WorkOrigin end = GetOrigin();
    end.first[CAxisCoord::Y] = p_originY;
    SetEndOrigin(end);
    CAxisCoord endPos = GetAxisPos();
    endPos[CAxisCoord::Y] = p_axisY;
    SetEndAxisPos(endPos);
    SetEndAxisConfigs(p_configs);
}
