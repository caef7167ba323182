#include "nc/FeedInitWorkPart.h"

#include "params/ParaLiveValues.h"

std::atomic<double> g_cutBoxMinY{0.0};

namespace {

// Sequence of the feed-in in the machine's work-part PLC table.
constexpr int FeedInitSequence = 1;
constexpr int YAxis = 1;
// "Y Axis Coordinate Mode" that counts Y from the cut bounding box.
constexpr int YFromCutBox = 1;

} // namespace

FeedInitWorkPart::FeedInitWorkPart() : MotionWorkPart(FeedInitSequence) {}

void FeedInitWorkPart::Start()
{
    EmitSequenceItems();
    const CHardPara &hard = *GetHardPara();
    WorkOrigin end = GetOrigin();
    CAxisCoord endPos = GetAxisPos();
    if (hard.m_enableAdvancedDynamicFeed) {
        const double feedY = hard.m_y1CutEndPosition - hard.m_advancedDynamicFeedMinLength;
        end.first[YAxis] = feedY;
        if (GetSysPara()->m_yAxisCoordinateMode == YFromCutBox)
            end.first[YAxis] -= g_cutBoxMinY.load();
        endPos[YAxis] = feedY;
    } else {
        end.first[YAxis] = hard.m_y1CutStartPosition;
        endPos[YAxis] = hard.m_y1CutStartPosition;
    }
    SetEndOrigin(end);
    SetEndAxisPos(endPos);
    SetEndAxisConfigs(GetAxisConfigs());
}

void FeedInitWorkPart::Resume()
{
    EmitSequenceItems();
    const CHardPara &hard = *GetHardPara();
    WorkOrigin end = GetOrigin();
    CAxisCoord endPos = GetAxisPos();
    // A dynamic feed resumes where the tube already is.
    if (!hard.m_enableAdvancedDynamicFeed) {
        end.first[YAxis] = hard.m_y1CutStartPosition;
        endPos[YAxis] = hard.m_y1CutStartPosition;
    }
    SetEndOrigin(end);
    SetEndAxisPos(endPos);
    SetEndAxisConfigs(GetAxisConfigs());
}

void FeedInitWorkPart::RestoreState()
{
    RestoreOriginFromRecord();
}

std::shared_ptr<IWorkPart> FeedInitWorkPart::Clone() const
{
    return std::make_shared<FeedInitWorkPart>(*this);
}
