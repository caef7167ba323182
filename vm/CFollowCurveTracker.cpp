#include "vm/CFollowCurveTracker.h"

#include "devices/CFollowerRegisterDevice.h"
#include "devices/CardFrame.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/CVMItemQueue.h"
#include "vm/CurrentLayer.h"
#include "vm/RefusedWrites.h"

#include <algorithm>

namespace {

constexpr int FollowerNotConnected = 0;
constexpr int HighestFollowerModel = 2;

} // namespace

bool CFollowCurveTracker::followApplies(int p_layer)
{
    return GetHardPara()->m_zfConnectType != FollowerNotConnected && !GetLayerPara(p_layer)->m_disableFollow &&
           !GetRawSysPara()->m_dryCut;
}

std::optional<CFollowCurveTracker::Refusal> CFollowCurveTracker::Track(IMCDevice &p_card, IZFDevice *p_follower,
                                                                      CVMItemQueue &p_items, int p_batchLimit)
{
    // The rest of a stretch whose plan ended would reach the follower in
    // another run, without its command, against another stretch.
    if (m_pending && p_items.PlanSerial() != m_planSerial)
        m_pending = false;
    const int flag = p_card.GetTubeCurveFlag(true);
    const int layer = CurrentProcessLayer();
    bool newProfile = false;
    if (flag == CurveReached) {
        if (!followApplies(layer) || !buildProfile(p_card, p_items))
            return std::nullopt;
        newProfile = true;
        if (const std::optional<double> value = valueBeyondWord()) {
            m_pending = false;
            p_card.SetTubeCurveFlag(0);
            return Refusal{m_contour, value, std::nullopt};
        }
    } else if (flag == CurveLeft) {
        if (followApplies(layer)) {
            p_card.SetTubeCurveFlag(0);
            m_pending = false;
        }
        return std::nullopt;
    }
    std::optional<Refusal> refusal;
    if (m_pending && p_follower)
        refusal = sendBatch(*p_follower, p_batchLimit);
    if (newProfile && p_follower) {
        const CHardPara &hard = *GetHardPara();
        p_follower->SendCommand19(hard.m_curveFollowMode + 1,
                                  GetLayerPara(layer)->m_stages[LayerStageCut].curveFollowHeight,
                                  hard.m_curveFollowChangeTime, 0,
                                  std::max(1, hard.m_curveInterpMergeCount) * hard.m_interpCycle);
    }
    if (newProfile)
        p_card.SetTubeCurveFlag(0);
    return refusal;
}

bool CFollowCurveTracker::buildProfile(IMCDevice &p_card, CVMItemQueue &p_items)
{
    std::vector<CInterpItem> stretch;
    const int contour = p_card.GetCurrentContourIndex(true);
    // Read first: a stretch taken while its plan ends counts as that plan's.
    const unsigned plan = p_items.PlanSerial();
    if (!p_items.TakeStretch(contour, stretch))
        return false;
    m_source = &p_items;
    m_planSerial = plan;
    const CHardPara &hard = *GetHardPara();
    // A pulse equivalent below 1 (0 is in its range) would blow the heights
    // up; the axis conversions everywhere take at least 1.
    const double pulsesPerUnit = std::max(1.0, hard.m_axes[AxisSlotB2ZV].pulsesPerUnit);
    const int groupSize = std::max(1, hard.m_curveInterpMergeCount);
    m_profile.clear();
    m_nextIndex = 0;
    m_contour = contour;
    m_writeFailures = 0;
    m_unanswered.reset();
    int inGroup = 0;
    for (const CInterpItem &item : stretch) {
        if (item.type != CInterpItem::Motion)
            continue;
        const double height = -item.axis[2] / pulsesPerUnit;
        if (inGroup == 0)
            m_profile.append(height);
        else
            m_profile.last() += height;
        inGroup = (inGroup + 1) % groupSize;
    }
    m_pending = true;
    return true;
}

// The first value the follower's curve word cannot hold, in the layout the
// drivers write.
std::optional<double> CFollowCurveTracker::valueBeyondWord() const
{
    const bool wordPerValue = GetRawSysPara()->m_followerCurveWordPerValue;
    for (double value : m_profile)
        if (!CFollowerRegisterDevice::EncodeCurveData({value}, wordPerValue))
            return value;
    return std::nullopt;
}

std::optional<CFollowCurveTracker::Refusal> CFollowCurveTracker::sendBatch(IZFDevice &p_follower, int p_batchLimit)
{
    if (m_nextIndex >= m_profile.size() || !GetHardPara()->m_enablePRXControl)
        return std::nullopt;
    int room = 0;
    // Without the follower's room nothing is known to fit: send nothing now
    // and ask again in the next cycle.  A batch whose reply was lost stays
    // unsettled meanwhile, and each such cycle counts as a failed one.
    if (p_follower.ReadRegister(FollowerRoomRegister, room) != 1)
        return m_unanswered ? countFailure(m_unanswered->writeResult) : std::nullopt;
    if (m_unanswered && !settleUnanswered(room)) {
        m_pending = false;
        return Refusal{m_contour, std::nullopt, m_unanswered->writeResult, true};
    }
    const int count = std::min({room, int(m_profile.size()) - m_nextIndex, p_batchLimit});
    if (count <= 0 || GetHardPara()->m_zfModel > HighestFollowerModel || GetHardPara()->m_zfModel < 0)
        return std::nullopt;
    // The follower places each value after the last one it took: a batch
    // passed over would shift the rest of the stretch against the cut.
    const int result = p_follower.WriteCurveData(m_profile.mid(m_nextIndex, count));
    if (result == 1) {
        m_nextIndex += count;
        m_writeFailures = 0;
        return std::nullopt;
    }
    if (!isSurelyUntaken(result))
        m_unanswered = UnansweredBatch{count, room, result};
    return countFailure(result);
}

// The follower's room only shrinks by what it takes and grows as it runs
// values off: room below what it was before the write means that it took
// the batch.  Room as large or larger may mean that it took nothing, or that
// it took the batch and has run as much off since (a lost reply costs the
// link's time-out, many periods of the follower): which, nothing tells.
bool CFollowCurveTracker::settleUnanswered(int p_room)
{
    if (p_room >= m_unanswered->roomBefore)
        return false;
    m_nextIndex += m_unanswered->count;
    m_unanswered.reset();
    m_writeFailures = 0;
    return true;
}

std::optional<CFollowCurveTracker::Refusal> CFollowCurveTracker::countFailure(int p_writeResult)
{
    if (++m_writeFailures < MostRefusedWritesInARow)
        return std::nullopt;
    m_pending = false;
    return Refusal{m_contour, std::nullopt, p_writeResult, m_unanswered.has_value()};
}
