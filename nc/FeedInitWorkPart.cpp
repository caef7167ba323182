#include "nc/FeedInitWorkPart.h"

#include "params/ParaLiveValues.h"

std::atomic<double> g_cutBoxMinY{0.0};

namespace {

// Sequence of the feed-in in the machine's work-part PLC table.
constexpr int FeedInitSequence = 1;
// "Y Axis Coordinate Mode" that counts Y from the cut bounding box.
constexpr int YFromCutBox = 1;

} // namespace

FeedInitWorkPart::FeedInitWorkPart() : MotionWorkPart(FeedInitSequence) {}

void FeedInitWorkPart::Start()
{
    EmitSequenceItems();
    const CHardPara &hard = *GetHardPara();
    if (!hard.m_enableAdvancedDynamicFeed) {
        SetEndValues(hard.m_y1CutStartPosition, hard.m_y1CutStartPosition, GetAxisConfigs());
        return;
    }
    const double feedY = hard.m_y1CutEndPosition - hard.m_advancedDynamicFeedMinLength;
    const double boxY = GetSysPara()->m_yAxisCoordinateMode == YFromCutBox ? g_cutBoxMinY.load() : 0.0;
    SetEndValues(feedY - boxY, feedY, GetAxisConfigs());
}

void FeedInitWorkPart::Resume()
{
    EmitSequenceItems();
    const CHardPara &hard = *GetHardPara();
    // A dynamic feed resumes where the tube already is.
    if (hard.m_enableAdvancedDynamicFeed)
        SetEndValues(GetOrigin().first[CAxisCoord::Y], GetAxisPos()[CAxisCoord::Y], GetAxisConfigs());
    else
        SetEndValues(hard.m_y1CutStartPosition, hard.m_y1CutStartPosition, GetAxisConfigs());
}

void FeedInitWorkPart::RestoreState()
{
    RestoreOriginFromRecord();
}

std::shared_ptr<IWorkPart> FeedInitWorkPart::Clone() const
{
    return std::make_shared<FeedInitWorkPart>(*this);
}
