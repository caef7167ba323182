// The status timer: every 100 ms the labels, the run's progress, the alarms,
// the command states and the machine's small automations.

#include "service/CTQMainService.h"
#include "service/IProcessRecovery.h"

#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "geometry/Angles.h"
#include "geometry/TubeCoordFunction.h"
#include "nc/IWorkPart.h"
#include "nc/WorkPlanner.h"
#include "params/ParaLiveValues.h"
#include "params/ParaVocabulary.h"
#include "service/AlarmList.h"
#include "service/LampBlink.h"
#include "view/CommandHistory.h"
#include "view/Graph3DWidget.h"
#include "view/GraphOperateCommand.h"
#include "view/GraphService.h"
#include "view/TubeMachine.h"
#include "view/ViewConstants.h"
#include "vm/CVMState.h"
#include "vm/CVirtualMachine.h"
#include "vm/MachineSettingCodes.h"

#include <QThread>
#include <QTimer>

#include <cmath>

namespace {

// The tick before the start signal: devices have had 1.5 s to come up.
constexpr int SystemStartTick = 14;
// One value for three settings: the height follower, the focus head and the extension card are
// polled for alarms only when their connect type equals it. The follower has a further type,
// FollowerInsideCard, which must be tested by itself.
constexpr int ConnectTypeOn = 1;
// Card status bank 0.
constexpr int CardHomingStatus = 3;
// Value 2 in this word is read as motion by the alarm, holder and press-cylinder steps; the lamps
// also count 1 and 4 as running.
constexpr int CardRunStatus = 5;
// Card status bank 1, word 7: both drives of an axis pair in step.
constexpr int DualServoWord = 7;
// Both bits of a mask must be set, so the tests compare the masked word with the mask and not with
// zero. The two masks share bit 6: a word of 0xC0 puts the B pair in step but not Y, 0x60 the Y
// pair but not B, and 0xE0 both.
constexpr int BServosInStep = 0xC0;
constexpr int YServosInStep = 0x60;
constexpr int FollowerWarningValue = 4;
constexpr int FollowerHeightValue = 9;
constexpr int FollowerRunStateAlarm = 5;
// Set on top of the follower's own warning word when its run state is the alarm state. A warning
// word of 0 then becomes 0x8000 and 0x0003 becomes 0x8003, so the alarm shows even when the
// follower gives no warning code.
constexpr int FollowerAlarmBit = 0x8000;
// The digital-input functions that name a command (ManualButtonIds).
constexpr int DIFunctionCount = 18;
// Slept on the calling thread for a fired input, so a tick that fires two inputs lasts at least
// 200 ms, twice the timer's period.
constexpr int DIFunctionWaitMs = 100;
// Also slept on the calling thread, once per tick while a planned run feeds: a tenth of the 100 ms
// period.
constexpr int ItemReadPauseMs = 10;
// Lamp states and the state each indicator row shows (rows 1 to 4).
constexpr int LampRunning = 0;
constexpr int LampIdle = 1;
constexpr int LampAlarm = 2;
// Indexed from 0 as the rows of m_indicatorRows are. The third and fourth rows both show the
// alarm, so two outputs may light for one state.
constexpr int LampOfRow[IndicatorRowCount] = {LampIdle, LampRunning, LampAlarm, LampAlarm};

// The states are passed as bare numbers in most calls, so a renumbering of the VM states has to be
// carried through the lists by hand.
bool StateIn(int p_state, std::initializer_list<int> p_states)
{
    return std::find(p_states.begin(), p_states.end(), p_state) != p_states.end();
}

// Fixed notation with three decimals, whatever the size: 12.3456 gives "12.346" and 5 gives
// "5.000".
QString Value3(double p_value)
{
    return QString::number(p_value, 'f', 3);
}

} // namespace

// Runs one tick in a fixed order. The state is read once, so the steps up to the lamps judge the
// same moment even if one of them pauses or stops the machine on the way.
void CTQMainService::updateStatusLabels()
{
    const int state = m_machine.State();
    tickStartSignal();
    SetWidgetText("FifoLabel", tr("Fifo: %1").arg(m_machine.GetFifoSpace()));
    const CAxisCoord coords = m_machine.GetAxisCoord(false);
    tickRotationRecord();
    if (StateIn(state, {1, 3, 5, 6, 9}))
        tickRunProgress(state, coords);
    // Read once for the B2 label and the axis buttons, so that both show the same answer on
    // whether the drives run in step.
    const int syncBits = m_machine.GetCardStatusValue(1, DualServoWord);
    tickLabels(coords, syncBits);
    // Has to come before m_prevState is overwritten on the next line: the end of a run is
    // recognised only by the difference between the two states.
    tickRunEnd(state);
    m_prevState = state;
    // Also refreshes m_followerRunState and m_alarmActive, which the command states, the device
    // checks and the lamps below read. Moved behind them, it would leave those a tick late.
    tickAlarms(state);
    tickCommandChecks();
    tickCommandStates(state);
    tickDeviceChecks();
    tickAxisButtons(syncBits);
    tickHolders(state, coords[1]);
    tickPressCylinders(state, coords[0]);
    tickInputFunctions();
    // The state is read afresh here, because the alarms, the holders or a command fired by an
    // input may have changed it since the tick began.
    tickLamps(m_machine.State());
}

void CTQMainService::tickStartSignal()
{
    // The counter is compared before it is raised and goes on counting afterwards, so the signal
    // goes out on one tick and not on the later ones. Counted from 0, a value of 14 is met on the
    // fifteenth tick, 1.5 s at 100 ms.
    if (m_tickCount++ == SystemStartTick)
        emit SignalSystemStart();
}

// Keeps the B axis's pulse count in the system parameters while the soft limit for rotation is
// enabled. The record is left as it was whenever a condition fails, so it holds the last count
// taken under valid conditions.
void CTQMainService::tickRotationRecord()
{
    const CHardPara &hard = *GetHardPara();
    const int bAxis = m_machine.GetActiveBAxis();
    // The active axis is used as an index into m_axes, so a value outside the slots has to leave
    // before the access below.
    if (bAxis < 0 || bAxis >= AxisSlotCount)
        return;
    const CAxisPara &axis = hard.m_axes[bAxis];
    constexpr int NoSampleSignal = 2;
    if (axis.axisType != 0 || axis.goOriginSampleSignal == NoSampleSignal)
        return;
    // Bit 3 of the homing word must be set before the count is taken; the pulses are read from the
    // same index, 3, where the coordinates hold B.
    if (!(m_machine.GetCardStatusValue(0, CardHomingStatus) & 0x8) || !GetSysPara()->m_enableRotateSoftLimit)
        return;
    GetSysPara()->m_axisBRecordPulse = m_machine.GetAxisPulses(false)[3];
}

// A determination run takes precedence over a planned one, as it does in tickRunEnd. Its encoder
// values are only gathered here and become points once the run has ended.
void CTQMainService::tickRunProgress(int p_state, const CAxisCoord &p_coords)
{
    const bool feeding = p_state == VMStateFifoRunning || p_state == VMStatePlcList;
    if (m_determinationPlanner && feeding) {
        // The values are appended flat, two to a sample: first the B or X count, then the Y count.
        // tickRunEnd walks the list in steps of two, so that order has to be kept.
        QList<int> values;
        if (m_machine.ReadEncoderFifo(values) == 1 && values.size() >= 2)
            m_determinationSamples.insert(m_determinationSamples.end(), values.begin(), values.end());
    } else if (m_planner && feeding && m_graphService) {
        // The card's item id settles within a cycle: the second read counts.
        m_machine.GetCurrentItemIndex();
        QThread::msleep(ItemReadPauseMs);
        const int item = m_machine.GetCurrentItemIndex();
        // An item without a work part leaves the view at the pose it last showed.
        if (const std::shared_ptr<IWorkPart> part = m_planner->FindWorkPart(item))
            showRunPose(*part, item, p_coords);
    }
    // Only a laser run is recorded, on each tick in state 3, 5 or 6. States 1 and 9 also reach
    // this method but save nothing.
    if (m_machine.IsLaserProcess() && StateIn(p_state, {3, 5, 6}) && m_recovery)
        m_recovery->SaveProcessState();
}

// The view shows the run as the card makes it: the tube placed as the
// item's work part placed it and shifted by the section deformation measured
// for the item, the head at the card's position.
void CTQMainService::showRunPose(const IWorkPart &p_part, int p_item, const CAxisCoord &p_coords)
{
    // The graph service is dereferenced unchecked here; tickRunProgress calls this only after
    // testing it and the planner.
    CTubeMachine &presentation = *m_graphService->TubeMachine();
    presentation.SetMachinePosition({p_part.GetOrigin().first, p_part.GetOrigin().second,
                                     m_planner->Document()->GetAxis()});
    const gp_XY deform = m_planner->GetItemDeform(p_item);
    presentation.SetTubeOffset(deform.X(), deform.Y());
    // Without a head marker only the position is skipped; the tube's placement and the current
    // item are still brought up to date.
    if (!presentation.HeadMarker().IsNull())
        presentation.SetCurrentPosition(shownRunPosition(p_item, p_coords), true);
    presentation.SetCurrentItem(p_item);
}

// The card's position as the presentation takes it (X, Y, the third axis,
// B in degrees and in radians, the sixth value).  Over the tube of a cut the
// head is shown on the tube's surface, at the height the cut's coordinate
// function gives for the deformed section, not at the card's third axis.
CAxisCoord CTQMainService::shownRunPosition(int p_item, const CAxisCoord &p_coords) const
{
    // With the follower run by the card the third axis is negated for the view: a reading of 12.5
    // is passed on as -12.5. Otherwise it keeps its sign.
    const double third = GetHardPara()->m_zfConnectType == FollowerInsideCard ? -p_coords[2] : p_coords[2];
    CAxisCoord shown;
    // B goes in twice because the coordinate takes both units: 90 degrees fills the fourth value
    // with 90 and the fifth with about 1.5708.
    shown.values = {p_coords[0], p_coords[1], third, p_coords[3], DegreesToRadians(p_coords[3]), p_coords[5]};
    const NCAlgorithm::TubeCoordFunction *function = m_planner->CoordFunctionForItem(p_item);
    TubeCoord onTube;
    // The conversion both tests the position and fills onTube. If there is no coordinate function,
    // or it returns false, Z keeps the card's third axis from above; otherwise it becomes the
    // function's origin height plus the height of the rotated tube point.
    if (function && function->AxisCoord2TubeCoord(shown, onTube))
        shown[CAxisCoord::Z] = function->GetOrigin()[CAxisCoord::Z] + function->RotatedPoint(onTube).Z();
    return shown;
}

// Writes the axis labels by machine type and ends with the follower, focus and counter texts. The
// meaning of the third coordinate varies: Y2 on the six-axis machine, V on the three-axis
// auto-feed one, Z with the follower inside the card, B2 otherwise.
void CTQMainService::tickLabels(const CAxisCoord &p_coords, int p_syncBits)
{
    const CHardPara &hard = *GetHardPara();
    const int machineType = hard.m_machineType;
    const bool bSync = (p_syncBits & BServosInStep) == BServosInStep;
    SetWidgetText("XPosLabel", tr("X: %1").arg(Value3(p_coords[0])));
    switch (machineType) {
    case MachineThreeChuckCutterMove:
    case MachineThreeChuckMiddleChuckMove:
        SetWidgetText("B1PosLabel", QString("%1: %2").arg(AxisNames[m_machine.GetActiveBAxis()], Value3(p_coords[3])));
        SetWidgetText("YPosLabel", QString("%1: %2").arg(AxisNames[m_machine.GetActiveYAxis()], Value3(p_coords[1])));
        break;
    case MachineOneChuckThreeAxesAutoFeed:
        SetWidgetText("B1PosLabel", tr("B: %1").arg(Value3(p_coords[3])));
        SetWidgetText("YPosLabel", tr("Y: %1").arg(Value3(p_coords[1])));
        break;
    case MachineOneChuckSixAxes:
        SetWidgetText("B1PosLabel", tr("B: %1").arg(Value3(p_coords[3])));
        SetWidgetText("YPosLabel", tr("Y1: %1").arg(Value3(p_coords[1])));
        // The B2 label is blanked here and the chain after the switch leaves this machine type
        // out, so the third coordinate appears once, as Y2.
        SetWidgetText("B2PosLabel", QString());
        SetWidgetText("Y2PosLabel", tr("Y2: %1").arg(Value3(p_coords[2])));
        break;
    default:
        SetWidgetText("B1PosLabel", (hard.m_zfConnectType == FollowerInsideCard ? tr("B: %1") : tr("B1: %1"))
                                        .arg(Value3(p_coords[3])));
        SetWidgetText("YPosLabel", tr("Y: %1").arg(Value3(p_coords[1])));
        break;
    }
    // Tested ahead of the machine types: with the B drives in step, or with the third axis used as
    // Z, there is no separate value for this label, so even the auto-feed machine's V text gives
    // way to an empty one.
    if (bSync || hard.m_zfConnectType == FollowerInsideCard)
        SetWidgetText("B2PosLabel", QString());
    else if (machineType == MachineOneChuckThreeAxesAutoFeed)
        SetWidgetText("B2PosLabel", tr("V: %1").arg(Value3(p_coords[2])));
    else if (machineType != MachineOneChuckSixAxes)
        SetWidgetText("B2PosLabel", tr("B2: %1").arg(Value3(p_coords[2])));
    tickHeadLabels(p_coords);
    const CSysPara &sys = *GetSysPara();
    SetButtonText("ProcessRecordBtn", tr("Process Number: %1").arg(sys.m_totalProcessNumber));
    SetButtonText("CircularProcessRecordBtn", tr("Cycle Index Number: %1").arg(sys.m_completedCycleNumber));
}

// The height follower's, the focus head's and the extension axes' labels.
void CTQMainService::tickHeadLabels(const CAxisCoord &p_coords)
{
    const CHardPara &hard = *GetHardPara();
    // A connect type not listed leaves the label with its last text.
    switch (hard.m_zfConnectType) {
    case 0:
        SetWidgetText("HVTPosLabel", tr("HVT: Disabled"));
        break;
    case ConnectTypeOn:
        // The raw height is scaled by a thousandth and shown with two decimals: 1234 becomes 1.234
        // and reads "1.23".
        SetWidgetText("HVTPosLabel", tr("HVT: %1").arg(m_machine.GetZFStatusValue(0, FollowerHeightValue) * 0.001, 0,
                                                        'f', 2));
        break;
    case FollowerInsideCard:
        SetWidgetText("HVTPosLabel", tr("Z: %1").arg(Value3(p_coords[2])));
        break;
    default:
        break;
    }
    if (hard.m_afConnectType == 0)
        SetWidgetText("ECHPosLabel", tr("ECH: Disabled"));
    else
        SetWidgetText("ECHPosLabel", tr("ECH: %1").arg(m_machine.GetAFPosition(), 0, 'f', 2));
    // The six-axis machine's extension axes.
    if (hard.m_machineType == MachineOneChuckSixAxes && hard.m_extendCardConnectType == ConnectTypeOn) {
        const CAxisCoord extension = m_machine.GetExtAxisCoord(false);
        SetWidgetText("UPosLabel", tr("U: %1").arg(Value3(extension[0])));
        SetWidgetText("VPosLabel", tr("V: %1").arg(Value3(extension[1])));
    }
}

// Acts on one tick only, the one that finds state 0 or 1 right after a tick in 3, 5 or 6. From 5
// to 1 it runs; on the next tick the previous state is 1 and it returns. If a tick sees another
// state in between, the end is not taken up here.
void CTQMainService::tickRunEnd(int p_state)
{
    if (!StateIn(m_prevState, {3, 5, 6}) || !StateIn(p_state, {0, 1}))
        return;
    if (m_determinationPlanner) {
        const CSysPara &sys = *GetSysPara();
        const CHardPara &hard = *GetHardPara();
        const CAxisCoord origin = LastProcessOrigin();
        // The floor of 1 keeps an unset scale of 0 from dividing by zero; it also means that a
        // scale below 1 counts as 1.
        const double yPulses = qMax(1.0, hard.m_axes[m_machine.GetActiveYAxis()].pulsesPerUnit);
        std::vector<gp_Pnt> points;
        constexpr int RoundTubeShape = 2;
        // The bound i + 1 drops an unpaired last value instead of reading past the end.
        for (size_t i = 0; i + 1 < m_determinationSamples.size(); i += 2) {
            // References, so a reversed encoder's sign is flipped in the stored samples
            // themselves. This happens once per value, as the list is cleared after the loop.
            int &first = m_determinationSamples[i];
            int &second = m_determinationSamples[i + 1];
            if (hard.m_axes[AxisSlotY1].encoderReversed)
                second = -second;
            const double y = second / yPulses - origin[1];
            if (sys.m_trajectoryTestShape == RoundTubeShape) {
                if (hard.m_axes[AxisSlotB1].encoderReversed)
                    first = -first;
                const double bPulses = qMax(1.0, hard.m_axes[m_machine.GetActiveBAxis()].pulsesPerUnit);
                // On a round tube the angle from the origin becomes a sideways distance, the
                // negative sine times the radius. With 30000 pulses at 1000 per degree, an origin
                // of 0 and a radius of 50, the angle is 30 degrees and the result -25.
                points.emplace_back(-std::sin(DegreesToRadians(first / bPulses - origin[3])) * sys.m_contourCircleTubeRadius,
                                    y, 0.0);
            } else {
                if (hard.m_axes[AxisSlotX].encoderReversed)
                    first = -first;
                const double xPulses = qMax(1.0, hard.m_axes[AxisSlotX].pulsesPerUnit);
                // For other shapes the first count is a plain X position: 5000 pulses at 1000 per
                // unit with an origin of 2 give 3.
                points.emplace_back(first / xPulses - origin[0], y, 0.0);
            }
        }
        // Only a run whose last seen state was VMStateFifoEnded leaves a trace; after any other
        // ending the points are dropped.
        if (m_prevState == VMStateFifoEnded && m_determinationGraphService)
            m_determinationGraphService->AddTraceContour(points);
        m_determinationSamples.clear();
        // Dropping the planner ends the determination mode: while it is set, tickRunProgress and
        // this method never get to the branch of a planned run.
        m_determinationPlanner.reset();
    } else if (m_planner && m_graphService) {
        m_graphService->TubeMachine()->MarkAllItemsDone();
        CSysMessenger::GetInstance()->OutputMsg(tr("Manu End"), CommandLogColour, 0, 0, false, true);
        if (CGraph3DWidget *widget = view())
            widget->update();
    }
}

// Gathers what the devices report into one value that tickAlarms can compare with the last. It
// also sets m_followerRunState, which tickDeviceChecks uses later in the same tick.
AlarmSources CTQMainService::readAlarmSources()
{
    const CHardPara &hard = *GetHardPara();
    AlarmSources sources;
    sources.card = m_machine.GetWarningState();
    // Cleared first, so that a follower switched off in the parameters does not keep its last run
    // state and leave the follow button checked.
    m_followerRunState = 0;
    if (hard.m_zfConnectType == ConnectTypeOn) {
        sources.follower = m_machine.GetZFStatusValue(0, FollowerWarningValue);
        m_followerRunState = m_machine.GetZFRunState();
        if (m_followerRunState == FollowerRunStateAlarm)
            sources.follower |= FollowerAlarmBit;
    }
    // Applies only when a laser object exists: a machine set up without one raises no alarm for a
    // missing connection.
    if (m_machine.Laser() && !m_machine.IsLaserConnected())
        sources.laser = -1;
    sources.customWarnings = m_machine.FormatInputStates(PortRead::AsPolled);
    sources.inputWarnings = m_machine.FormatOutputStates(PortRead::AsPolled);
    if (hard.m_afConnectType == ConnectTypeOn)
        sources.focus = m_machine.GetAFStateCode();
    if (hard.m_extendCardConnectType == ConnectTypeOn)
        sources.extension = m_machine.GetExtStatusValue(4);
    return sources;
}

// Reacts to changes, not to levels: an alarm that stands unchanged is handled once and not again
// on every tick. A set m_warningCleared forces one more pass with the same sources, so an alarm
// that still stands is listed and acted on again.
void CTQMainService::tickAlarms(int p_state)
{
    const AlarmSources sources = readAlarmSources();
    const bool changed = sources != m_alarmSources;
    // Stored before the early return and before any reaction, so the next tick compares with what
    // was read now.
    m_alarmSources = sources;
    if (!changed && !m_warningCleared)
        return;
    m_warningCleared = false;
    const CHardPara &hard = *GetHardPara();
    AlarmDevices devices;
    devices.follower = hard.m_zfConnectType == ConnectTypeOn;
    devices.focus = hard.m_afConnectType == ConnectTypeOn;
    devices.extension = hard.m_extendCardConnectType == ConnectTypeOn;
    m_alarmList = BuildAlarmList(sources, devices);
    m_alarmActive = sources.AnyActive();
    if (m_alarmActive) {
        // A cycle waiting for its interval leaves the machine idle, where the state tests below
        // would not catch it; without this the next cycle could start during the alarm.
        cancelCycleRestart();
        // A paused run stays paused; a running one pauses, a procedure stops.
        // The alarm's own stop, not the operator's.
        if (StateIn(p_state, {3, 4, 5, 6}))
            Pause();
        else if (StateIn(p_state, {2, 9}))
            stopRun(false);
        // Comes after the pause or stop above and reads the machine's state anew, so a run that
        // has just gone into a pause is not turned into a stop.
        if (cardRunsUnheld(sources.card))
            stopRun(false);
    }
    // Also sent when the last alarm has gone, so that listeners receive the new list and can take
    // the old entries down.
    emit SignalWarningStateChanged(m_alarmList, QString());
}

// Whether the card, answering, reads that it runs while the machine holds no
// pause.  A lost card's run state is the one it gave before it fell silent,
// not its state.  A pause, the operator's, the alarm's or the machine's own,
// stays a pause until the card has taken it, even one that waits for a lost
// card: only the operator's Stop makes it a stop.
bool CTQMainService::cardRunsUnheld(int p_cardWarning) const
{
    // Compared first in the condition, so that for a lost card the stale run word is not consulted
    // at all.
    constexpr int CardLost = -1;
    constexpr int CardRunning = 2;
    return p_cardWarning != CardLost && !StateIn(m_machine.State(), {VMStatePausing, VMStatePaused}) &&
           m_machine.GetCardStatusValue(0, CardRunStatus) == CardRunning;
}

void CTQMainService::tickCommandChecks()
{
    const CGraph3DWidget *widget = view();
    const std::shared_ptr<GraphOperateCommand> command = widget ? widget->GetGraphOperateCmd() : nullptr;
    // Without a view, or with no command in it, the id is EmptyCmdId: the select button is then
    // checked and the five tool buttons are not.
    const int id = command ? command->CommandId() : EmptyCmdId;
    SetButtonChecked("SelectModeBtn", id == EmptyCmdId);
    if (widget)
        SetButtonText("SelectModeBtn",
                      widget->GetContourGroupSelectMode() == WholeGroupSelect ? tr("Select") : tr("Adv Select"));
    SetButtonChecked("MicroLinkBtn", id == MicroLinkCmdId);
    SetButtonChecked("StartPtBtn", id == StartPointCmdId);
    SetButtonChecked("CoolPtBtn", id == ColdPointCmdId);
    SetButtonChecked("BreakContourBtn", id == BreakContourCmdId);
    SetButtonChecked("MeasureBtn", id == RulerCmdId);
    const CSysPara &sys = *GetSysPara();
    SetActionChecked("ShowPathStartBtn", sys.m_showPathStart);
    SetActionChecked("ShowPathDirBtn", sys.m_showPathDirection);
    SetActionChecked("ShowPathIndexBtn", sys.m_showPathIndex);
    SetActionChecked("ShowJumpPathBtn", sys.m_showJumpPath);
    SetActionChecked("ShowCrossSectionBtn", sys.m_showCrossSection);
    SetActionChecked("SortBySurfaceBtn", sys.m_autoSortBySurface);
    SetButtonChecked("ProcessViewBtn", sys.m_processViewMode);
    SetButtonChecked("ContourViewBtn", sys.m_wireViewMode);
    SetButtonChecked("3DViewBtn", sys.m_p3DViewMode);
    // The centre search by follower and the two calibrations exclude each other: with Z on the
    // card the first is hidden and both others are shown, otherwise the reverse.
    const bool zOnCard = GetHardPara()->m_zfConnectType == FollowerInsideCard;
    SetActionVisible("SeekCenterBtn", !zOnCard);
    SetActionVisible("CalibCenterBtn", zOnCard);
    SetActionVisible("VisionCalibBtn", zOnCard);
}

// Enables the commands from the state the tick began with and from m_alarmActive, which tickAlarms
// has just brought up to date. Jogging and homing stay enabled during an alarm, while starting,
// dry cutting and stepping along a paused run do not.
void CTQMainService::tickCommandStates(int p_state)
{
    const bool idle = StateIn(p_state, {0, 1});
    const bool paused = p_state == VMStatePaused;
    const bool motion = idle || paused;
    const bool noAlarm = !m_alarmActive;
    const CCommandHistory &history = *CCommandHistory::Instance();
    SetCommandEnabled("UndoBtn", idle && history.CanUndo());
    SetCommandEnabled("RedoBtn", idle && history.CanRedo());
    SetCommandEnabled("OptionsBtn", idle);
    SetCommandEnabled("AboutBtn", motion);
    for (const char *name : {"AllOriginBtn", "XOriginBtn", "YOriginBtn", "ZOriginBtn", "XSubBtn", "XPlusBtn",
                             "YSubBtn", "YPlusBtn", "ZSubBtn", "ZPlusBtn", "ASubBtn", "APlusBtn"})
        SetCommandEnabled(name, motion);
    SetCommandEnabled("SimBtn", idle);
    SetCommandEnabled("StartBtn", motion && noAlarm);
    SetButtonText("StartBtn", paused ? tr("Resume") : tr("Start"));
    // State 6 is left out here, though an alarm does pause a run in it; a run without the laser
    // process cannot be paused from this button either.
    SetCommandEnabled("PauseBtn", StateIn(p_state, {3, 4, 5}) && m_machine.IsLaserProcess());
    for (const char *name : {"DryCutBtn", "BorderBtn", "DockPtBtn", "RotateCenterBtn"})
        SetCommandEnabled(name, idle && noAlarm);
    SetCommandEnabled("BackBtn", paused && noAlarm);
    SetCommandEnabled("ForwardBtn", paused && noAlarm);
    // A break point whose values are all 0 stands for none; a single value other than 0 is enough
    // to enable the button.
    const bool breakPointSet = std::any_of(m_breakPoint.values.begin(), m_breakPoint.values.end(),
                                           [](double p_value) { return p_value != 0.0; });
    SetCommandEnabled("BreakPtBtn", idle && breakPointSet && noAlarm);
    const bool nested = !m_nestEngine.results.empty();
    SetCommandEnabled("ExportNestResultBtn", nested);
    SetCommandEnabled("ClearNestResultBtn", nested);
}

void CTQMainService::tickDeviceChecks()
{
    const CHardPara &hard = *GetHardPara();
    // The run state is the one readAlarmSources took earlier in this tick, so the button costs no
    // second query to the follower.
    SetButtonChecked("ZFollowBtn", hard.m_zfConnectType == ConnectTypeOn && m_followerRunState == 1);
    SetButtonChecked("LaserGateBtn", m_machine.IsLaserGateOpen());
    SetButtonChecked("LaserBtn", m_machine.IsLaserOn());
    SetButtonChecked("RedLightBtn", m_machine.IsRedLightOn());
    SetButtonChecked("GasBtn", m_machine.IsGasOpen(GetSysPara()->m_manualGasType));
    SetCommandVisible("ExtendCardBtn", hard.m_extendCardConnectType == ConnectTypeOn);
}

// A configured input whose function names a command fires at its edge, once.
// The inputs are read as the kernel's polls keep them: a read of the card's
// own would wait for a card that does not answer, and for the link while
// another thread's exchange waits for one.
void CTQMainService::tickInputFunctions()
{
    const CHardPara &hard = *GetHardPara();
    for (int i = 0; i < CustomListRowCount; ++i) {
        const CustomActionRow &row = hard.m_customActionRows[i];
        // A row without a function or port is skipped before its last state is touched, so the
        // stored state stays as it was until the row is configured.
        if (row.action <= 0 || row.port <= 0)
            continue;
        const bool active = m_machine.GetCardDI(row.port);
        const bool rising = !m_diLastState[i] && active;
        const bool falling = m_diLastState[i] && !active;
        // Recorded before the logic and range tests, so an edge that fires nothing is still used
        // up and cannot fire later.
        m_diLastState[i] = active;
        // Logic 0 fires when the input comes on, any other value when it goes off. The upper bound
        // on the action, 18, keeps the lookup in ManualButtonIds within the known functions.
        if (!(row.logic == 0 ? rising : falling) || row.action >= DIFunctionCount)
            continue;
        const QString command = ManualButtonIds[row.action];
        QThread::msleep(DIFunctionWaitMs);
        CSysMessenger::GetInstance()->OutputMsg(tr("DI function (%1) is triggered").arg(command), CommandLogColour,
                                                0, 0, false, true);
        // The command is found by its name at run time, so it must be a slot or invokable method
        // without parameters; Qt calls nothing if none matches. Renaming such a method without its
        // entry in ManualButtonIds therefore breaks the input without a compile error.
        QMetaObject::invokeMethod(this, command.toLatin1().constData());
    }
}

void CTQMainService::tickLamps(int p_state)
{
    const CHardPara &hard = *GetHardPara();
    const int cardRun = m_machine.GetCardStatusValue(0, CardRunStatus);
    int lamp = LampIdle;
    // Running is tested before the alarm: while the card still moves, the running lamp stays on
    // even with an alarm active, and the alarm lamp follows once the motion has ended.
    if (p_state == VMStateFifoRunning || p_state == VMStatePlcList || StateIn(cardRun, {1, 2, 4}))
        lamp = LampRunning;
    else if (m_alarmActive)
        lamp = LampAlarm;
    // Tested before Set below, which would overwrite the exit's mark with an ordinary lamp state.
    if (m_lamps->Current() == -1) {
        // Only the exit writes -1: the rows that are always on stay lit.
        for (const IndicatorRow &row : hard.m_indicatorRows)
            if (row.alwaysOn && row.port > 0)
                m_machine.SetOutput(row.port, row.logic == 0);
        return;
    }
    m_lamps->Set(lamp);
    // The outputs are written only when the lamp changes. A blink is likewise started once per
    // change, not anew on every tick.
    if (lamp == m_previousLamp)
        return;
    m_previousLamp = lamp;
    for (int i = 0; i < IndicatorRowCount; ++i) {
        const IndicatorRow &row = hard.m_indicatorRows[i];
        if (row.alwaysOn || row.port <= 0)
            continue;
        const bool own = lamp == LampOfRow[i];
        // The row's logic inverts the output: with logic 0 the row's own lamp sets it to true and
        // another lamp to false, with logic 1 the other way round.
        m_machine.SetOutput(row.port, own != (row.logic == 1));
        if (row.enableTwinkle && own)
            StartLampBlink(m_machine, row, lamp, m_lamps);
    }
}

// Which drives the axis buttons act on: the active B record (3 B1, 4 B3) and
// Y record (1 Y1, 5 Y2, 6 Y3), and whether the pairs run in step.
void CTQMainService::tickAxisButtons(int p_syncBits)
{
    const CHardPara &hard = *GetHardPara();
    const int type = hard.m_machineType;
    const bool threeChuck = type == MachineThreeChuckCutterMove || type == MachineThreeChuckMiddleChuckMove;
    const bool sixAxes = type == MachineOneChuckSixAxes;
    const int b = m_machine.GetActiveBAxis();
    const int y = m_machine.GetActiveYAxis();
    const bool bSync = (p_syncBits & BServosInStep) == BServosInStep;
    const bool ySync = (p_syncBits & YServosInStep) == YServosInStep;
    const bool slagAxis = GetSysPara()->m_enableSlagRemoveAxis;
    // A pair can be coupled only if both of its axes have a double driver; one alone leaves the
    // sync button disabled.
    const auto doubled = [&hard](int p_first, int p_second) {
        return hard.m_axes[p_first].doubleDriver && hard.m_axes[p_second].doubleDriver;
    };
    // The B status bits do not say which pair they mean. The active B axis decides: with B1 active
    // they stand for B1 and B2, with B3 active for B2 and B3, so at most one of the two sync
    // buttons is checked.
    SetCommandEnabled("B1B2AxisSyncBtn", b == AxisSlotB1 && doubled(AxisSlotB1, AxisSlotB2ZV));
    SetButtonChecked("B1B2AxisSyncBtn", b == AxisSlotB1 && bSync);
    SetCommandEnabled("B2B3AxisSyncBtn", b == AxisSlotB3 && doubled(AxisSlotB2ZV, AxisSlotB3));
    SetButtonChecked("B2B3AxisSyncBtn", b == AxisSlotB3 && bSync);
    SetButtonChecked("B1AxisEnableBtn", b == AxisSlotB1);
    SetCommandEnabled("B3AxisEnableBtn", threeChuck);
    SetButtonChecked("B3AxisEnableBtn", threeChuck && b == AxisSlotB3);
    SetButtonChecked("Y1AxisEnableBtn", y == AxisSlotY1);
    SetCommandEnabled("Y2AxisEnableBtn", threeChuck || (sixAxes && !ySync));
    SetButtonChecked("Y2AxisEnableBtn", (threeChuck && y == AxisSlotY2) || (sixAxes && slagAxis && !ySync));
    SetCommandEnabled("Y1Y2AxisSyncBtn", sixAxes);
    SetButtonChecked("Y1Y2AxisSyncBtn", ySync);
    SetCommandEnabled("Y3AxisEnableBtn", threeChuck);
    SetButtonChecked("Y3AxisEnableBtn", threeChuck && y == AxisSlotY3);
    // Y2 can be moved by itself when it is the active Y axis, or on the six-axis machine as the
    // slag axis, but there only while it does not run in step with Y1.
    const bool y2Jogs = y == AxisSlotY2 || (sixAxes && slagAxis && !ySync);
    for (const char *suffix : {"OriginBtn", "SubBtn", "PlusBtn"}) {
        SetCommandEnabled(QString("B1Axis") + suffix, b == AxisSlotB1);
        // B2 depends on the coupling and not on the active axis: in step with its partner it must
        // not be moved alone.
        SetCommandEnabled(QString("B2Axis") + suffix, !bSync);
        SetCommandEnabled(QString("B3Axis") + suffix, b == AxisSlotB3);
        SetCommandEnabled(QString("Y1Axis") + suffix, y == AxisSlotY1);
        SetCommandEnabled(QString("Y2Axis") + suffix, y2Jogs);
        SetCommandEnabled(QString("Y3Axis") + suffix, y == AxisSlotY3);
    }
    if (hard.m_zfConnectType == FollowerInsideCard) {
        SetCommandVisible("YAxisChangeBtn", false);
        SetCommandVisible("BAxisChangeBtn", false);
    } else {
        // The slot limits guard the lookup in AxisNames. Machines without three chucks show plain
        // "Y", as they have no choice of Y record to name.
        SetButtonText("YAxisChangeBtn", threeChuck && y >= 0 && y < 10 ? AxisNames[y] : QStringLiteral("Y"));
        if (b >= 0 && b < 10)
            SetButtonText("BAxisChangeBtn", AxisNames[b]);
    }
    const int markPoint = GetSysPara()->m_markPointIndex;
    if (markPoint >= 0 && markPoint < 6)
        SetButtonText("MarkPtIndexBtn", QObject::tr(MarkPointNames[markPoint].toUtf8().constData()));
}

// Holders along the tube: laid down ahead of the cut, lifted behind it; a
// holder that does not lie down in time stops the move or pauses the run.
void CTQMainService::tickHolders(int p_state, double p_y)
{
    const bool running = StateIn(p_state, {3, 4, 5, 6});
    // The holders are worked by Y's position, so bit 1 of the homing word must be set, and either
    // a run or a card motion must be under way. At rest no holder output is switched here.
    if (!(m_machine.GetCardStatusValue(0, CardHomingStatus) & 0x2)
        || !(running || m_machine.GetCardStatusValue(0, CardRunStatus) == 2))
        return;
    const CHardPara &hard = *GetHardPara();
    for (int i = 0; i < HolderCount; ++i) {
        const CHolderPara &holder = hard.m_holders[i];
        // Down means both the done input and the output are active. A holder whose sensor answers
        // while its output is off still counts as not down, so the output is switched on again.
        const auto down = [&] {
            return m_machine.IsInputActive(holder.layDownDoneInput, true, PortRead::AsPolled)
                   && m_machine.IsOutputActive(holder.layDownOutput, true, PortRead::AsPolled);
        };
        if (p_y > holder.autoDownPosition && !down())
            m_machine.ActivateOutput(holder.layDownOutput, false);
        // With an automatic position of 1000 and a warning position of 1200, a Y of 1100 only
        // switches the output on. At 1200 a holder still not down pauses the run or, outside a
        // run, stops axis 1.
        if (p_y >= holder.warningPosition && !down()) {
            if (running) {
                Pause();
                CSysMessenger::GetInstance()->OutputMsg(
                    tr("Holder %1 lay down failed, the process will be paused").arg(i + 1), WarningColour, 0, 0,
                    false, true);
            } else {
                m_machine.AxisStop(1, GetSysPara()->m_jumpAcc);
                CSysMessenger::GetInstance()->OutputMsg(
                    tr("Holder %1 lay down failed, the move will be stopped").arg(i + 1), WarningColour, 0, 0,
                    false, true);
            }
        }
        // The permission input counts only when it has a port and the automatic lift-up option is
        // on; in the other cases lifting is allowed without asking it.
        const bool liftAllowed = hard.m_allowHolderLiftUpInput.port <= 0 || !hard.m_allowHolderAutoLiftUp
                                 || m_machine.IsInputActive(hard.m_allowHolderLiftUpInput, false,
                                                            PortRead::AsPolled);
        if (p_y < holder.autoUpPosition && liftAllowed
            && !(m_machine.IsInputActive(holder.liftUpDoneInput, true, PortRead::AsPolled)
                 && m_machine.IsOutputActive(holder.liftUpOutput, true, PortRead::AsPolled)))
            m_machine.ActivateOutput(holder.liftUpOutput, false);
    }
}

// The tube-press cylinders of the auto-feed machines open where the feed
// axis or the clamped main chuck needs them open.  (The parameters hold no
// press-request input for them to follow otherwise.)
void CTQMainService::tickPressCylinders(int p_state, double p_x)
{
    const CHardPara &hard = *GetHardPara();
    const int type = hard.m_machineType;
    if (type != MachineOneChuckThreeAxesAutoFeed && type != MachineOneChuckSixAxes)
        return;
    if (!(StateIn(p_state, {3, 4, 5, 6}) || m_machine.GetCardStatusValue(0, CardRunStatus) == 2))
        return;
    // The two settings are alternatives: with the position rule on, the clamp of the main chuck is
    // not looked at, even when no cylinder has reached its position.
    if (hard.m_closePressTubeGasOutsideSafePosition) {
        // The three-axis machine feeds with X, the six-axis one with the first extension axis,
        // which is therefore read from the extension card. A cylinder with a safe position of 300
        // is released at 300 and beyond, and not at 299.
        const double position = type == MachineOneChuckThreeAxesAutoFeed ? p_x : m_machine.GetExtAxisCoord(false)[0];
        for (int i = 0; i < PressCylinderCount; ++i)
            if (hard.m_pressCylinders[i].safePosition <= position)
                m_machine.PressCylinderRelease(i, false, PortRead::AsPolled);
    } else if (hard.m_closePressTubeGasOnMainChuckClamp
               && m_machine.IsChuckClamped(ChuckMain, true, PortRead::AsPolled)) {
        for (int i = 0; i < PressCylinderCount; ++i)
            m_machine.PressCylinderRelease(i, false, PortRead::AsPolled);
    }
}
