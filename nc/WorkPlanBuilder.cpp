#include "nc/WorkPlanBuilder.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "nc/FeedInitWorkPart.h"
#include "nc/FeedTubeWorkPart.h"
#include "nc/MachineAxisConfigs.h"
#include "nc/NCCutWorkPart.h"
#include "nc/TailAxisChangeWorkPart.h"
#include "nc/TubeCutForwardWorkPart.h"
#include "params/ParaLiveValues.h"

#include <QColor>

#include <Bnd_Box.hxx>

#include <algorithm>
#include <cmath>

namespace {

// "Hardware.ZF Connect Type" of a follower inside the card, which needs the
// jumps' own height handling.
constexpr int BuilderZfInsideCard = 2;
constexpr double BuilderTakeTolerance = 1e-6;

void BuilderAlarm(const char *p_text)
{
    CSysMessenger::GetInstance()->OutputMsg(QObject::tr(p_text), QColor(255, 97, 2), 0, 0, false, true);
}

bool PlannedInSteps(int p_machineType)
{
    return p_machineType == MachineTwoChuck || p_machineType == MachineThreeChuckCutterMove
           || p_machineType == MachineThreeChuckMiddleChuckMove;
}

bool HasTailChuck(int p_machineType)
{
    return p_machineType == MachineThreeChuckCutterMove || p_machineType == MachineThreeChuckMiddleChuckMove;
}

// The Y extent (along the tube axis) of a group's cut path.
struct GroupSpan
{
    double minY;
    double maxY;
};

GroupSpan CutSpan(const CContourGroup &p_group)
{
    const Bnd_Box box = p_group.GetCutPathBox();
    if (box.IsVoid())
        return {0.0, 0.0};
    double xMin, yMin, zMin, xMax, yMax, zMax;
    box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    return {yMin, yMax};
}

// A cut-off contour without micro-links parts the piece from the tube, so
// the flip-side distance is measured from it on.
bool PartsThePiece(const CContourGroup &p_group)
{
    return p_group.GetParent() && p_group.GetParent()->IsCutOff() && !p_group.HasMicroLinks();
}

// The smallest Y of the edge boxes of all groups, left-out ones included.
double BaseY(const WorkPlanBuilder::GroupList &p_groups)
{
    Bnd_Box all;
    for (const auto &group : p_groups)
        all.Add(group->GetBox());
    if (all.IsVoid())
        return 0.0;
    double xMin, yMin, zMin, xMax, yMax, zMax;
    all.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    return yMin;
}

// Takes the groups for which the test holds out of the list, in their
// order, keeping the order of the rest.
template <typename Test>
WorkPlanBuilder::GroupList TakeGroups(WorkPlanBuilder::GroupList &p_groups, Test p_test)
{
    WorkPlanBuilder::GroupList taken;
    WorkPlanBuilder::GroupList kept;
    for (const auto &group : p_groups)
        (p_test(*group) ? taken : kept).push_back(group);
    p_groups.swap(kept);
    return taken;
}

} // namespace

// What the feed steps know of the tube and the feeding chuck as they go; the
// tail stage starts from where they ended.
struct WorkPlanBuilder::FeedState
{
    double y1Start = 0.0;
    double y1End = 0.0;
    double minLength = 0.0;
    double tubeLength = 0.0;
    bool dynamic = false;
    // The smallest Y of all groups: where the tube's part begins.
    double base = 0.0;
    // The feeding chuck's Y, and the tube Y that lies at the cut start.
    double pos = 0.0;
    double head = 0.0;
    // The tube Y up to which the groups are within reach.
    double window = 0.0;
    // The next feed would pass the tube's end: the step after it is the last.
    bool tail = false;
    std::shared_ptr<CContourGroup> lastCutOff;
};

WorkPlanBuilder::WorkPlanBuilder(std::shared_ptr<CTubeDocument> p_document, bool p_simulate, bool p_laserOff)
    : m_document(std::move(p_document)), m_simulate(p_simulate), m_laserOff(p_laserOff),
      m_settings(ReadSettings()), m_jumpFlag(p_simulate || m_settings.followerInCard)
{
}

WorkPlanBuilder::Settings WorkPlanBuilder::ReadSettings()
{
    const CHardPara &hard = *GetHardPara();
    Settings settings;
    settings.machineType = hard.m_machineType;
    settings.loopFeed = hard.m_enableLoopFeed;
    settings.followerInCard = hard.m_zfConnectType == BuilderZfInsideCard;
    settings.y1CutStart = hard.m_y1CutStartPosition;
    settings.y1CutEnd = hard.m_y1CutEndPosition;
    settings.dynamicFeed = hard.m_enableAdvancedDynamicFeed;
    settings.dynamicFeedMinLength = hard.m_advancedDynamicFeedMinLength;
    settings.tubeLength = GetSysPara()->m_autoFeedSingleTubeLength;
    settings.y2NormalDock = hard.m_y2NormalModeDockPosition;
    settings.y2TailDock = hard.m_y2TailModeDockPosition;
    settings.y1Y2Distance = hard.m_y1Y2OriginDistance;
    settings.y1Y3Distance = hard.m_y1Y3OriginDistance;
    settings.y3CutStart = hard.m_y3CutStartPosition;
    settings.y3CutEnd = hard.m_y3CutEndPosition;
    return settings;
}

WorkPlanBuilder::PartList WorkPlanBuilder::Build(const GroupList &p_groups)
{
    m_parts.clear();
    m_nextId = 0;
    if (p_groups.empty())
        return m_parts;
    if (!m_settings.loopFeed || !PlannedInSteps(m_settings.machineType))
        AppendNCCut(p_groups);
    else
        BuildFeedSteps(p_groups);
    for (auto last = m_parts.rbegin(); last != m_parts.rend(); ++last) {
        if (auto *cut = dynamic_cast<NCCutWorkPart *>(last->get())) {
            cut->Dispatcher().SetLastCut(true);
            break;
        }
    }
    return m_parts;
}

void WorkPlanBuilder::BuildFeedSteps(const GroupList &p_groups)
{
    FeedState s;
    s.y1Start = m_settings.y1CutStart;
    s.y1End = m_settings.y1CutEnd;
    s.minLength = m_settings.dynamicFeedMinLength;
    s.tubeLength = m_settings.tubeLength;
    const double dock = m_settings.machineType == MachineThreeChuckCutterMove
                            ? m_settings.y2NormalDock + m_settings.y1Y2Distance
                            : 0.0;
    const double stroke = s.y1End - s.y1Start;
    s.dynamic = m_settings.dynamicFeed && s.minLength <= std::abs(stroke);
    double w0 = dock - s.y1End;

    Append(std::make_shared<FeedInitWorkPart>());

    GroupList left = p_groups;
    const GroupList tooLong = TakeGroups(left, [&](const CContourGroup &p_group) {
        const GroupSpan span = CutSpan(p_group);
        return span.maxY - span.minY > stroke;
    });
    // Every group left out is reported, a single one too.
    if (!tooLong.empty())
        BuilderAlarm("The graph is not in valid single time feed tube length, the process can not start");

    s.base = BaseY(p_groups);
    s.head = s.base;
    double w = w0;
    if (s.dynamic) {
        w0 = w = 0.0;
        s.window = s.base + s.minLength;
        s.pos = std::max(s.y1Start, s.y1End - s.minLength);
    } else {
        s.window = dock - s.y1Start + s.base;
        s.pos = s.y1Start;
    }
    const size_t total = left.size();
    double offset = 0.0;
    double prevCutMin = 0.0;

    while (!left.empty()) {
        // Cut what lies within reach.
        const double reach = (s.dynamic ? s.window : s.window - w) + BuilderTakeTolerance;
        const GroupList taken =
            TakeGroups(left, [&](const CContourGroup &p_group) { return CutSpan(p_group).maxY <= reach; });
        if (!taken.empty()) {
            NCAlgorithm::NCDispatcherEx &dispatcher = AppendNCCut(taken).Dispatcher();
            const double end = dispatcher.LastCutPoint().Y();
            if (taken.size() + left.size() == total)
                offset = s.pos;
            else
                offset -= s.y1End - s.pos;
            dispatcher.SetFeedOffset(offset);
            for (const auto &group : taken) {
                if (!PartsThePiece(*group))
                    continue;
                s.lastCutOff = group;
                const double cutMin = CutSpan(*group).minY;
                offset += cutMin - prevCutMin;
                prevCutMin = cutMin;
            }
            s.pos += end - s.head;
            s.head = end;
        }
        if (left.empty() || s.tail)
            break;

        // Move the tube forward, to the next group that reaches the window
        // when the stroke allows, and never into a group.
        double nearest = 2e100;
        for (const auto &group : left) {
            const GroupSpan span = CutSpan(*group);
            if (span.maxY >= s.window - w && span.minY <= s.window)
                nearest = std::min(nearest, span.minY);
        }
        double advance = s.y1End - s.pos;
        if (std::abs(nearest) < 1e100 && s.head < nearest && s.y1Start <= s.pos + (nearest - s.head) &&
            s.pos + (nearest - s.head) <= s.y1End)
            advance = nearest - s.head;
        double crossed = 1e10;
        for (const auto &group : left) {
            const GroupSpan span = CutSpan(*group);
            if (span.minY < s.head + advance && s.head + advance < span.maxY)
                crossed = std::min(crossed, span.minY);
        }
        if (crossed - s.head > 0)
            advance = std::min(advance, crossed - s.head);
        const double forward = s.pos + advance;
        s.head += advance;
        if (taken.empty())
            w = advance;

        // Feed the tube on by what the groups left need, at most the stroke
        // and never past the tube's end.
        const double over = forward - s.y1Start;
        double top = -2e100;
        for (const auto &group : left)
            top = std::max(top, CutSpan(*group).maxY);
        double need = top - s.window + w0;
        if (s.dynamic) {
            int shortOnes = 0;
            for (const auto &group : left) {
                const double length = CutSpan(*group).maxY - s.window + advance - w + w0;
                if (length < s.minLength) {
                    ++shortOnes;
                    continue;
                }
                if (length < std::abs(stroke))
                    need = shortOnes >= 1 ? s.minLength : std::min(need, length);
                else
                    need = shortOnes >= 1 ? s.minLength : stroke;
                break;
            }
        } else {
            need = over;
        }
        double feed = std::min(over, need);
        if (feed + s.window - s.base > s.tubeLength) {
            s.tail = true;
            feed = s.base + s.tubeLength - s.window;
        }
        if (taken.empty() && feed <= 0.0 && !s.tail) {
            // Nothing was cut and the window would not grow: the groups left
            // never come within reach, and planning on would never end.
            BuilderAlarm("The graph is not in valid single time feed tube length, the process can not start");
            return;
        }
        Append(std::make_shared<TubeCutForwardWorkPart>(forward));
        s.window += feed;
        const double movePos = forward - feed;
        Append(std::make_shared<FeedTubeWorkPart>(movePos, movePos - s.head));
        s.pos = movePos;
        w = w0;
    }

    if (left.empty())
        return;
    if (m_settings.machineType == MachineTwoChuck)
        BuilderAlarm("Some contours can not be processed in two chuck machine");
    else if (s.tail && HasTailChuck(m_settings.machineType))
        BuildTailStage(left, s);
}

void WorkPlanBuilder::BuildTailStage(GroupList p_left, const FeedState &p_state)
{
    const double y2Normal = m_settings.y2NormalDock;
    const double y2Tail = m_settings.y2TailDock;
    const double d12 = m_settings.y1Y2Distance;
    const double d13 = m_settings.y1Y3Distance;
    const double y3Start = m_settings.y3CutStart;
    const double y3End = m_settings.y3CutEnd;
    const double dockShift = m_settings.machineType == MachineThreeChuckMiddleChuckMove ? 0.0 : y2Normal - y2Tail;
    const double y1 = p_state.y1End;
    // The tube Y at the feeding chuck's cut end.
    const double reachEnd = (p_state.y1End - p_state.pos) + p_state.head + dockShift;
    const double cutOffY = p_state.lastCutOff ? CutSpan(*p_state.lastCutOff).minY : p_state.base;
    const double clamp = std::min(y3Start, p_state.window - cutOffY - std::max(p_state.window - reachEnd, 0.0) +
                                               y1 - d13);
    if (y3End > clamp || (m_settings.machineType == MachineThreeChuckMiddleChuckMove && clamp < y2Tail + d12 - d13)) {
        BuilderAlarm("Tail chuck has no valid position to clamp, the tail process can not start");
        return;
    }
    const double farY = std::min(y3Start - clamp + reachEnd, p_state.base + p_state.tubeLength);
    const double nearY = reachEnd - clamp + y3End;
    const GroupList beforeReach =
        TakeGroups(p_left, [&](const CContourGroup &p_group) { return CutSpan(p_group).minY < nearY; });
    const GroupList pastEnd =
        TakeGroups(p_left, [&](const CContourGroup &p_group) { return CutSpan(p_group).maxY > farY; });
    if (!beforeReach.empty())
        BuilderAlarm("The contour is large than tail chuck process range, the tail process can not start");
    if (!pastEnd.empty())
        BuilderAlarm("The contour is large than tube length, the tail process can not start");

    // Cut-offs last, from the far end back, so the tail chuck keeps the tube.
    GroupList cutOffs = TakeGroups(p_left, [](const CContourGroup &p_group) {
        return p_group.GetParent() && p_group.GetParent()->IsCutOff();
    });
    p_left.insert(p_left.end(), cutOffs.rbegin(), cutOffs.rend());
    if (p_left.empty()) {
        BuilderAlarm("The tail chuck process mode is not valid, the tail process can not start");
        return;
    }
    Append(std::make_shared<TailAxisChangeWorkPart>(MachineAxisConfigs(AxisSlotY3, AxisSlotB3), y1, clamp,
                                                    clamp, clamp - reachEnd));
    AppendNCCut(p_left);
}

NCCutWorkPart &WorkPlanBuilder::AppendNCCut(const GroupList &p_groups)
{
    auto part = std::make_shared<NCCutWorkPart>();
    NCAlgorithm::NCDispatcherEx &dispatcher = part->Dispatcher();
    dispatcher.Setup(m_document.get(), m_jumpFlag, m_simulate);
    dispatcher.SetContourGroups(p_groups);
    dispatcher.SetLaserOffFlag(m_laserOff);
    Append(part);
    return *part;
}

void WorkPlanBuilder::Append(const std::shared_ptr<IWorkPart> &p_part)
{
    p_part->SetFirstItemId(m_nextId);
    m_nextId = p_part->ItemIdRange().second + 1;
    m_parts.push_back(p_part);
}
