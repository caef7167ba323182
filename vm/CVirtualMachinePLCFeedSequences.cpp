// The PLC sequences that move the tube between cuts: the feed-in of a new
// tube, the feed to the next cutting position, the move on after a cut, the
// flip clutch around a flip, and the hand-over of the tail to the Y3/B3
// drives and back.  Kernel thread, while the card's FIFO is held.
//
// The positions these moves go to are what the plan recorded per contour:
// one that was never recorded would read 0 and drive Y to 0, so such a
// builder adds no move and pauses the run with a message instead.

#include "vm/CVirtualMachine.h"

#include "nc/RecoveryItemProperties.h"
#include "params/ParaLiveValues.h"
#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

#include <QObject>

#include <cmath>
#include <functional>

namespace {

// Goes to stepResumeFifo as the last step of a list. A builder that returns early adds no such
// step, so it must have paused the run first.
constexpr int ResumeNow = -1;
// The card has one Y channel, and Y1, Y2 and Y3 are switched onto it in turn. A move on CardY
// therefore goes to whichever drive was enabled last, so EnableDrive has to come before the moves
// meant for another drive.
constexpr int CardY = 1;
constexpr int CardB = 3;
constexpr int CardX = 0;
// Homing masks carry one bit per card axis: 1 << CardY is 2, adding 1 << CardB gives 10, and
// adding the third axis (1 << 2) gives 14.
constexpr int YHomingMask = 2;
constexpr int YAndBHomingMask = 10;
constexpr int YThirdAndBHomingMask = 14;
constexpr int DisabledAxisType = 1;

bool HasTailChuck(int p_machineType)
{
    return p_machineType == MachineThreeChuckCutterMove || p_machineType == MachineThreeChuckMiddleChuckMove;
}

QString Millimetres(double p_value)
{
    return QString::number(p_value, 'f', 3);
}

// Appends to the machine's PLC-command list.
class PLCList
{
public:
    explicit PLCList(CVirtualMachine &p_machine)
        : m_machine(p_machine)
    {
    }
    void Add(CVMStep::Callback p_callback, std::vector<QVariant> p_arguments = {},
             const QString &p_description = QString())
    {
        m_machine.AddPLCStep(CVMStep{p_callback, std::move(p_arguments), p_description});
    }
    void Chuck(int p_chuck, bool p_clamp, const QString &p_action, const QString &p_wait)
    {
        // The command and its wait are two steps, so the list does not go on until the chuck
        // reports the action done. Where other motion may overlap the chuck, the builders add the
        // two steps separately instead of calling this.
        Add(p_clamp ? &CVirtualMachine::stepChuckClamp : &CVirtualMachine::stepChuckLoose, {p_chuck}, p_action);
        Add(p_clamp ? &CVirtualMachine::stepWaitChuckClamped : &CVirtualMachine::stepWaitChuckLoose, {p_chuck}, p_wait);
    }
    void MoveAndWait(int p_axis, double p_position, double p_speed, double p_acceleration, const QString &p_move,
                     const QString &p_wait)
    {
        // The position is absolute. The wait takes no axis argument, so a move still pending from
        // an earlier step is best waited for before a new one is added.
        Add(StepAlias::stepAxisMoveTo, {p_axis, p_position, p_speed, p_acceleration}, p_move);
        Add(StepAlias::stepWaitAxisMoveDone, {}, p_wait);
    }
    void EnableDrive(int p_record, const QString &p_name)
    {
        Add(&CVirtualMachine::stepEnableAxis, {p_record}, QObject::tr("Enable %1 Axis").arg(p_name));
        Add(&CVirtualMachine::stepWaitAxisEnabled, {p_record}, QObject::tr("Wait Enable %1 Axis Done").arg(p_name));
    }
    // The standing move of the switched Y channel, then its homing.
    void HomeY(int p_mask, bool p_always, const QString &p_names)
    {
        const CSysPara &sys = *GetRawSysPara();
        // A relative move of length 0.0 leaves Y where it is. It has its own wait, so the homing
        // step starts after it is done.
        Add(&CVirtualMachine::stepAxisMoveRel, {CardY, 0.0, sys.m_jumpSpeed, sys.m_jumpAcc});
        Add(StepAlias::stepWaitAxisMoveDone);
        Add(StepAlias::stepAxisGoOrigin, {p_mask, p_always}, QObject::tr("%1 Axis Go Origin").arg(p_names));
        Add(StepAlias::stepWaitAxisMoveDone, {}, QObject::tr("Wait %1 Axis Go Origin Done").arg(p_names));
    }
    void Resume(const char *p_builder)
    {
        Add(&CVirtualMachine::stepResumeFifo, {ResumeNow}, QObject::tr("Resume Fifo(%1)").arg(p_builder));
    }

private:
    CVirtualMachine &m_machine;
};

// The feed values every feed list takes while it is built.
struct FeedValues
{
    // A snapshot taken once, while the list is built. y0 and b0 are the positions before any step
    // of the list has run, which is what makes b0 usable as the place B returns to at the end.
    double y0, b0, auxOffset, speed, acceleration, bSpeed, bAcceleration, rotateCentreB;
    int dustPort, dustDelay;
    bool bReturn, flipAssist, tailChuck;
};

// p_position is indexed by card axis, 1 for Y and 3 for B.
FeedValues FeedValuesNow(const CAxisCoord &p_position)
{
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    const CAxisLimit &b = sys.m_axisLimits[AxisLimitB].first;
    // The values are matched to the fields by position. The doubles stand side by side, so
    // swapping two of them or reordering the struct would still compile and would send an axis to
    // the wrong place or at the wrong speed.
    return {p_position[1],
            p_position[3],
            hard.m_auxiliaryClampOffset,
            hard.m_y1FeedTubeMaxSpeed,
            hard.m_y1FeedTubeMaxAcc,
            b.speed,
            b.acc,
            sys.m_processOriginB + hard.m_returnRotateCenterBDeviationAngle,
            hard.m_dustExtractionOutput.port,
            hard.m_dustExtractionOutput.pulseTime,
            hard.m_enableReturnRotateCenterB,
            hard.m_enableTubeFlipClutchAssistFeed,
            HasTailChuck(hard.m_machineType)};
}

// Dust extraction off, Y forward by the auxiliary clamp offset, B to the rotation centre.
void AppendFeedOpening(PLCList &p_list, const FeedValues &p_feed)
{
    p_list.Add(&CVirtualMachine::stepSetOutput, {p_feed.dustPort, false}, QObject::tr("Close DO"));
    p_list.Add(&CVirtualMachine::stepDelay, {p_feed.dustDelay}, QObject::tr("Delay"));
    // The target is absolute: with Y at 500 and a clamp offset of 20, Y goes to 520. This runs
    // before the chucks change over, and its wait keeps B from turning while Y still moves.
    p_list.MoveAndWait(CardY, p_feed.y0 + p_feed.auxOffset, p_feed.speed, p_feed.acceleration,
                       QObject::tr("Afer Main Chuck Loose, Y1 Axis Move To Feed Tube Offset Position %1")
                           .arg(Millimetres(p_feed.auxOffset)),
                       QObject::tr("Wait Y1 Axis Move Done"));
    if (p_feed.bReturn)
        p_list.MoveAndWait(CardB, p_feed.rotateCentreB, p_feed.bSpeed, p_feed.bAcceleration,
                           QObject::tr("Return to Rotate Center B "), QObject::tr("Return to Rotate Center B Done"));
}

// Dust extraction on again and B back where it was.
void AppendFeedClosing(PLCList &p_list, const FeedValues &p_feed)
{
    // Mirrors AppendFeedOpening. The same bReturn flag decides both B moves, so B is turned back
    // exactly when the opening turned it away.
    p_list.Add(&CVirtualMachine::stepSetOutput, {p_feed.dustPort, true}, QObject::tr("Open DO"));
    p_list.Add(&CVirtualMachine::stepDelay, {p_feed.dustDelay}, QObject::tr("Delay"));
    if (p_feed.bReturn)
        p_list.MoveAndWait(CardB, p_feed.b0, p_feed.bSpeed, p_feed.bAcceleration,
                           QObject::tr("Return to Axis B Position Before Feed Tube "),
                           QObject::tr("Return to Axis B Position Before Feed Tube Done"));
}

void AppendMainLooseAndY1(PLCList &p_list)
{
    // The callers add the clamping of the other chucks in use before this, so those hold the tube
    // once the main chuck lets go. The main chuck must report loose before Y1 is switched in and
    // moved, or Y1 would drag the tube along.
    p_list.Chuck(ChuckMain, false, QObject::tr("Main Chuck Loose"), QObject::tr("Wait Main Chuck Loose Done"));
    p_list.EnableDrive(AxisSlotY1, "Y1");
}

// The end of a feed once Y1 has brought the tube: the main chuck clamps it,
// the chucks that held it meanwhile let go (the flip clutch through
// p_looseFlipClutch, which records its state), Y1 moves to p_target when
// p_move says so, and the closing steps follow.  The texts keep the machine's
// translation context.
void AppendMainClampAndRelease(PLCList &p_list, const FeedValues &p_feed, bool p_auxClutch, bool p_move,
                               double p_target, const std::function<void()> &p_looseFlipClutch)
{
    // The main chuck has to report clamped before another chuck lets go. With the order turned
    // round, nothing would hold the tube during the change.
    p_list.Chuck(ChuckMain, true, CVirtualMachine::tr("Main Chuck Clamp"),
                 CVirtualMachine::tr("Wait Main Chuck Clamp Done"));
    if (p_feed.flipAssist)
        p_looseFlipClutch();
    if (p_auxClutch)
        p_list.Chuck(ChuckAuxClutch, false, CVirtualMachine::tr("Aux Clutch Loose"),
                     CVirtualMachine::tr("Wait Aux Clutch Loose Done"));
    if (p_feed.tailChuck)
        p_list.Chuck(ChuckTail, false, CVirtualMachine::tr("Tail Chuck Loose"),
                     CVirtualMachine::tr("Wait Tail Chuck Loose Done"));
    // Runs after the releases, since the tube now has to travel with the main chuck. The closing
    // steps come last, so B turns back when Y1 has stopped.
    if (p_move)
        p_list.MoveAndWait(CardY, p_target, p_feed.speed, p_feed.acceleration,
                           CVirtualMachine::tr("Afer Main Chuck Loose, Y1 Axis Move To Position %1")
                               .arg(Millimetres(p_target)),
                           CVirtualMachine::tr("Wait Y1 Axis Move Done"));
    AppendFeedClosing(p_list, p_feed);
}

} // namespace

bool CVirtualMachine::recordedPosition(int p_contour, const char *p_name, double &p_position)
{
    // On success p_position holds the recorded value. On false the run is already paused, so the
    // caller must return at once; the builders call this before they add their first step, which
    // leaves no half-built list behind.
    if (NCAlgorithm::FindItemProperty(unsigned(p_contour), p_name, p_position))
        return true;
    ReportLine(tr("Contour %1 has no recorded \"%2\": the run is paused instead of moving Y to 0.")
                   .arg(p_contour)
                   .arg(p_name),
               VMAlarmColor());
    pauseRunItself();
    return false;
}

void CVirtualMachine::appendFlipClutch(bool p_clamp)
{
    // Adds steps to the machine's list through a PLCList of its own. A caller with a list open
    // gets them in the right place, because both append to the same machine.
    PLCList list(*this);
    if (p_clamp)
        list.Chuck(ChuckFlipClutch, true, tr("Tube Flip Clutch Clamp"), tr("Wait Tube Flip Clutch Clamp Done"));
    else
        list.Chuck(ChuckFlipClutch, false, tr("Tube Flip Clutch Loose"), tr("Wait Tube Flip Clutch Loose Done"));
    // Stored while the list is built, not when the chuck has moved. It tells the next builder how
    // this list will leave the clutch: a feed with flip assist stores true and then false, so a
    // flip start after it finds nothing to loosen.
    m_flipClutchClamped.store(p_clamp);
}

void CVirtualMachine::plcWorkPartFeedInit()
{
    // The contour is reported but its number is not needed, as the targets here come from the
    // machine parameters and not from a recorded position.
    reportHaltContour(0);
    // While the feed-in counts as running, PauseProcess turns a pause into a stop.
    SetFeedInitRunning(true);
    const CHardPara &hard = *GetHardPara();
    const FeedValues feed = FeedValuesNow(GetAxisCoord(true));
    const bool auxClutch = hard.m_enableAuxClutchAtProcessStart;
    const double cutStart = hard.m_y1CutStartPosition;
    const double minLength = hard.m_advancedDynamicFeedMinLength;
    const bool dynamic = hard.m_enableAdvancedDynamicFeed;
    // With cut start 100, cut end 900, minimum length 300 and clamp offset 20, the dynamic feed
    // sends Y1 to 900 - 300 + 20 = 620, and the plain feed to 120. With a minimum length of 850
    // the sum would be 70, and the cut start of 100 is taken instead.
    const double startTarget =
        dynamic ? std::max(cutStart, hard.m_y1CutEndPosition - minLength + feed.auxOffset) : cutStart + feed.auxOffset;
    // The same place without the clamp offset, 600 or 100 in that example. Y1 goes there after the
    // main chuck has taken the tube.
    const double releaseTarget = dynamic ? hard.m_y1CutEndPosition - minLength : cutStart;
    PLCList list(*this);
    AppendFeedOpening(list, feed);
    // The chucks that hold the tube meanwhile clamp here, before the main chuck is loosened.
    // auxClutch is passed on to the release below, so the clutch is let go only if it was clamped.
    if (auxClutch)
        list.Chuck(ChuckAuxClutch, true, tr("Aux Clutch Clamp"), tr("Wait Aux Clutch Clamp Done"));
    if (feed.tailChuck)
        list.Chuck(ChuckTail, true, tr("Tail Chuck Clamp"), tr("Wait Tail Chuck Clamp Done"));
    if (feed.flipAssist)
        appendFlipClutch(true);
    AppendMainLooseAndY1(list);
    // Y1 is homed before its absolute move. The later feeds in plcWorkPartFeedTube go without this
    // homing.
    list.HomeY(YHomingMask, false, "Y1");
    list.MoveAndWait(CardY, startTarget, feed.speed, feed.acceleration,
                     tr("Y1 Axis Move To Cut Start Position %1").arg(Millimetres(cutStart)), tr("Wait Y1 Axis Move Done"));
    // With a clamp offset of 0 the plain feed's two targets are the same position, so the second
    // move is left out.
    AppendMainClampAndRelease(list, feed, auxClutch, feed.auxOffset != 0.0, releaseTarget,
                              [this] { appendFlipClutch(false); });
    list.Resume("plcWorkPartFeedInit");
}

void CVirtualMachine::plcWorkPartFeedTube()
{
    const int contour = reportHaltContour(0);
    double movePos = 0.0;
    // Returning here leaves the list without a resume step; the run has been paused by
    // recordedPosition.
    if (!recordedPosition(contour, "MovePos", movePos))
        return;
    const CHardPara &hard = *GetHardPara();
    const FeedValues feed = FeedValuesNow(GetAxisCoord(true));
    // With a recorded position of 800, a clamp offset of 20 and a feed offset of 5, Y1 goes to
    // 815, the main chuck clamps there, and Y1 then moves to 800 with the tube.
    const double target = movePos + feed.auxOffset - hard.m_y1FeedTubeOffset;
    PLCList list(*this);
    AppendFeedOpening(list, feed);
    // Clamped without asking a setting, unlike the feed-in. The release below therefore gets a
    // fixed true; the two must be changed together.
    list.Chuck(ChuckAuxClutch, true, tr("Aux Clutch Clamp"), tr("Wait Aux Clutch Clamp Done"));
    // The feed ends with the tail chuck loose: it is clamped again here, as
    // the feed-in does, or its wait would hold the run at the first feed.
    if (feed.tailChuck)
        list.Chuck(ChuckTail, true, tr("Tail Chuck Clamp"), tr("Wait Tail Chuck Clamp Done"));
    if (feed.flipAssist)
        appendFlipClutch(true);
    AppendMainLooseAndY1(list);
    list.MoveAndWait(CardY, target, feed.speed, feed.acceleration,
                     tr("Afer Main Chuck Loose, Y1 Axis Move To Position %1").arg(Millimetres(movePos)),
                     tr("Wait Y1 Axis Move Done"));
    // Counts the way from the position before the feed to the clamping target: from 300 to 815
    // adds 515. It is added as the list is built, before the moves have run, and abs makes a feed
    // in either direction count as positive.
    GetRawSysPara()->m_fedLength += std::abs(feed.y0 - target);
    AppendMainClampAndRelease(list, feed, true, movePos != feed.y0, movePos, [this] { appendFlipClutch(false); });
    list.Resume("plcWorkPartFeedTube");
}

void CVirtualMachine::plcWorkPartTubeCutForward()
{
    const int contour = reportHaltContour(0);
    double movePos = 0.0;
    // The position is needed before a list exists, so a missing one leaves nothing behind but the
    // pause.
    if (!recordedPosition(contour, "MovePos", movePos))
        return;
    const CHardPara &hard = *GetHardPara();
    PLCList list(*this);
    // Adds no chuck steps and no homing: the chucks stay as they are, and Y1 goes straight to the
    // recorded position at the feed's speed.
    list.EnableDrive(AxisSlotY1, "Y1");
    list.MoveAndWait(CardY, movePos, hard.m_y1FeedTubeMaxSpeed, hard.m_y1FeedTubeMaxAcc,
                     tr("Y1 Axis Move To Position %1").arg(Millimetres(movePos)), tr("Wait Y1 Axis Move Done"));
    list.Resume("plcWorkPartTubeCutForward");
}

void CVirtualMachine::plcWorkPartTubeFlipActionStart()
{
    reportHaltContour(0);
    // Skips the chuck steps when the flag says the clutch is already loose. The resume is added
    // either way, because the FIFO is held and would otherwise stay so.
    if (m_flipClutchClamped.load())
        appendFlipClutch(false);
    PLCList(*this).Resume("plcWorkPartTubeFlipActionStart");
}

void CVirtualMachine::plcWorkPartTubeFlipActionEnd()
{
    reportHaltContour(0);
    // The counterpart of the flip start: the clutch takes the tube again unless the flag already
    // says clamped.
    if (!m_flipClutchClamped.load())
        appendFlipClutch(true);
    PLCList(*this).Resume("plcWorkPartTubeFlipActionEnd");
}

// Only the three-chuck machines report their switched drives; elsewhere a
// wait for Y2, Y3 or B3 would never end unless the drive is "Disabled".
bool CVirtualMachine::tailDrivesReported()
{
    const CHardPara &hard = *GetHardPara();
    if (HasTailChuck(hard.m_machineType))
        return true;
    // Each of the three drives must be disabled for the change to be allowed on these machines.
    // The first that is not ends the check, so there is one message and one pause.
    for (const int record : {int(AxisSlotY2), int(AxisSlotY3), int(AxisSlotB3)})
        if (hard.m_axes[record].axisType != DisabledAxisType) {
            ReportLine(tr("This machine type never reports the Y2, Y3 and B3 drives switched in: the tail axis "
                          "change would wait for ever, the run is paused."),
                       VMAlarmColor());
            pauseRunItself();
            return false;
        }
    return true;
}

void CVirtualMachine::plcWorkPartTailAxisChange()
{
    const int contour = reportHaltContour(0);
    double y1 = 0.0;
    double y3 = 0.0;
    // The order matters: the first check that fails has paused the run, and the || then skips the
    // rest, so no second message or pause follows.
    if (!tailDrivesReported() || !recordedPosition(contour, "Y1Pos", y1) || !recordedPosition(contour, "Y3Pos", y3))
        return;
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    const double speed = sys.m_jumpSpeed;
    const double acceleration = sys.m_jumpAcc;
    const bool avoidX = hard.m_enableXAvoid;
    PLCList list(*this);
    list.Add(StepAlias::stepZFMoveToSafePos, {}, tr("ZF Move To Safe Position"));
    // X starts without a wait so that it, the Z rise and the tail chuck can overlap. Their waits
    // are gathered below, and Y1 is not switched in before the last of them.
    if (avoidX)
        list.Add(StepAlias::stepAxisMoveTo, {CardX, hard.m_xAvoidPosition, speed, acceleration},
                 tr("X Axis Move To Avoid Position"));
    list.Add(&CVirtualMachine::stepChuckLoose, {int(ChuckTail)}, tr("Tail Chuck Loose"));
    list.Add(StepAlias::stepZFWaitMoveDone, {}, tr("ZF Wait Move Done"));
    if (sys.m_enableSignalCorrection)
        list.Add(StepAlias::stepZFCorrectSignal, {}, tr("ZF Correct Signal"));
    if (avoidX)
        list.Add(StepAlias::stepWaitAxisMoveDone, {}, tr("Wait X Axis Move Done"));
    list.Add(&CVirtualMachine::stepWaitChuckLoose, {int(ChuckTail)}, tr("Wait Tail Chuck Loose Done"));
    // The Y channel now passes from Y1 to Y2 to Y3. At each switch the channel stands for another
    // drive, so it is homed before an absolute position is used.
    list.EnableDrive(AxisSlotY1, "Y1");
    list.HomeY(YHomingMask, false, "Y1");
    list.MoveAndWait(CardY, y1, speed, acceleration, tr("Y1 Axis Move To Axis Change Position %1").arg(Millimetres(y1)),
                     tr("Wait Y1 Axis Move Done"));
    list.EnableDrive(AxisSlotY2, "Y2");
    list.HomeY(YHomingMask, false, "Y2");
    list.MoveAndWait(CardY, hard.m_y2TailModeDockPosition, speed, acceleration,
                     tr("Y2 Axis Move To Tail Mode Start Position"), tr("Wait Y2 Axis Move Done"));
    // The double drive is off while B3 is switched in, homed and moved, and on again once that
    // move is done. The same pair of steps serves whichever two B drives are coupled; only the
    // texts differ.
    list.Add(StepAlias::stepDisableBDoubleDriver, {}, tr("B1/B2 double driver disabled"));
    list.EnableDrive(AxisSlotY3, "Y3");
    list.EnableDrive(AxisSlotB3, "B3");
    list.HomeY(YAndBHomingMask, false, "B3, Y3");
    // X, the third axis and B go back to where the FIFO halted while Y3
    // goes to its recorded position.
    CAxisPulse target = GetAxisPulses(true);
    // The floor of 1.0 keeps a scale left at 0 from turning the target and the speed into 0.
    const double y3Pulses = std::max(1.0, hard.m_axes[AxisSlotY3].pulsesPerUnit);
    const double b3Pulses = std::max(1.0, hard.m_axes[AxisSlotB3].pulsesPerUnit);
    // The pulse position read above is from the time the list is built; only its Y entry is
    // replaced. The cast drops the fraction: 123.4567 at 1000 pulses per unit becomes 123456.
    target[1] = int(y3 * y3Pulses);
    // One speed in pulses serves axes of different scale, so the smaller scale is taken: with 1000
    // for Y3, 500 for B3 and a speed of 200 it is 100000, which is above neither axis's own 200
    // units.
    const int k = int(std::min(b3Pulses, y3Pulses));
    list.Add(&CVirtualMachine::stepAxisMoveToPulses,
             {QVariant::fromValue(target), int(k * speed), int(k * acceleration), false},
             tr("Y3 Axis Move To Position %1").arg(Millimetres(y3)));
    list.Add(StepAlias::stepWaitAxisMoveDone, {}, tr("Wait X, B3 and Y3 Axis Move Done"));
    list.Add(StepAlias::stepEnableBDoubleDriver, {}, tr("B2/B3 double driver enabled"));
    // The tail chuck takes the tube before the main chuck lets go, and the aux clutch helps to
    // hold it during the change. The aux clutch opens last, when the main chuck has reported
    // loose.
    list.Chuck(ChuckTail, true, tr("Tail Chuck Clamp"), tr("Wait Tail Chuck Clamp Done"));
    list.Chuck(ChuckAuxClutch, true, tr("Aux Clutch Clamp"), tr("Wait Aux Clutch Clamp Done"));
    list.Chuck(ChuckMain, false, tr("Main Chuck Loose"), tr("Wait Main Chuck Loose Done"));
    list.Chuck(ChuckAuxClutch, false, tr("Aux Clutch Loose"), tr("Wait Aux Clutch Loose Done"));
    list.Resume("plcWorkPartTailAxisChange");
    // Read by plcWorkPartNormalAxisChange, which takes its long way back when this is set. It is
    // set once the list is built, so a return for a missing position leaves it untouched.
    m_tailAxisChanged.store(true);
}

void CVirtualMachine::plcWorkPartNormalAxisChange()
{
    reportHaltContour(0);
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    const double speed = sys.m_jumpSpeed;
    const double acceleration = sys.m_jumpAcc;
    const bool avoidX = hard.m_enableXAvoid;
    PLCList list(*this);
    // After a tail change the Y and B drives have to be switched back, which needs the head up and
    // both chucks loose. Without one, loosening the main chuck is enough before Y moves.
    if (m_tailAxisChanged.load()) {
        list.Add(StepAlias::stepZFMoveToSafePos, {}, tr("ZF Move To Safe Position"));
        if (avoidX)
            list.Add(StepAlias::stepAxisMoveTo, {CardX, hard.m_xAvoidPosition, speed, acceleration},
                     tr("X Axis Move To Avoid Position"));
        // Both chucks are told to open while Z rises and X moves away. Their waits come further
        // down, ahead of the first Y drive being switched in.
        list.Add(&CVirtualMachine::stepChuckLoose, {int(ChuckMain)}, tr("Main Chuck Loose"));
        list.Add(&CVirtualMachine::stepChuckLoose, {int(ChuckTail)}, tr("Tail Chuck Loose"));
        list.Add(StepAlias::stepZFWaitMoveDone, {}, tr("ZF Wait Move Done"));
        if (sys.m_enableSignalCorrection)
            list.Add(StepAlias::stepZFCorrectSignal, {}, tr("ZF Correct Signal"));
        if (avoidX)
            list.Add(StepAlias::stepWaitAxisMoveDone, {}, tr("Wait X Axis Move Done"));
        list.Add(&CVirtualMachine::stepWaitChuckLoose, {int(ChuckMain)}, tr("Wait Main Chuck Loose Done"));
        list.Add(&CVirtualMachine::stepWaitChuckLoose, {int(ChuckTail)}, tr("Wait Tail Chuck Loose Done"));
        // Y2 is moved to its normal place first, while the channel can still be given to it; after
        // that the channel goes to Y1.
        list.EnableDrive(AxisSlotY2, "Y2");
        list.HomeY(YHomingMask, false, "Y2");
        list.MoveAndWait(CardY, hard.m_y2NormalModeDockPosition, speed, acceleration,
                         tr("Y2 Axis Move To Normal Mode Position"), tr("Wait Y2 Axis Move Done"));
        list.EnableDrive(AxisSlotY1, "Y1");
        list.EnableDrive(AxisSlotB1, "B1");
        list.Add(StepAlias::stepDisableBDoubleDriver, {}, tr("B1/B2 double driver disabled"));
        // Homes three card axes in one step, so Y1 and B1 are both switched in beforehand. The
        // double drive is off meanwhile, so that B1 and B2 can each find their own origin, and is
        // coupled again after the wait.
        list.Add(StepAlias::stepAxisGoOrigin, {YThirdAndBHomingMask, true}, tr("B1, B2, Y1 Axis Go Origin"));
        list.Add(StepAlias::stepWaitAxisMoveDone, {}, tr("Wait B1, B2, Y1 Axis Go Origin Done"));
        list.Add(StepAlias::stepEnableBDoubleDriver, {}, tr("B1/B2 double driver enabled"));
        if (avoidX)
            list.MoveAndWait(CardX, hard.m_xCutPosition, speed, acceleration, tr("X Axis Move To Cut Position"),
                             tr("Wait X Axis Move Done"));
    } else {
        list.Chuck(ChuckMain, false, tr("Main Chuck Loose"), tr("Wait Main Chuck Loose Done"));
    }
    // Done on both ways through the function, so Y3 is docked even when no tail change came
    // before.
    if (HasTailChuck(hard.m_machineType)) {
        list.EnableDrive(AxisSlotY3, "Y3");
        list.HomeY(YHomingMask, false, "Y3");
        list.MoveAndWait(CardY, hard.m_y3DockPositionInNormalMode, speed, acceleration,
                         tr("Y3 Axis Move To Dock Position %1").arg(Millimetres(hard.m_y3DockPositionInNormalMode)),
                         tr("Wait Y3 Axis Move Done"));
    }
    // Y1 is switched in last, again if need be, because the Y3 block may have taken the channel.
    // This leaves Y1 on it when the FIFO resumes and Y moves are meant for Y1.
    list.EnableDrive(AxisSlotY1, "Y1");
    list.HomeY(YHomingMask, false, "Y1");
    list.MoveAndWait(CardY, hard.m_y1CutStartPosition, speed, acceleration, tr("Y1 Axis Move To Cut Start Position"),
                     tr("Wait Y1 Axis Move Done"));
    list.Resume("plcWorkPartNormalAxisChange");
}
