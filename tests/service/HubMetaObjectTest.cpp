// The command hub's meta-object: the command vocabulary that buttons, the
// digital-input functions, the joystick's custom function and the remote
// peers name.  Its signals, its slot and its invokable commands, in their
// order, with their results and parameter names; the clone of the warning
// signal; the argument types it hands out; and the one-line jogs defined
// with the class, on the queued steps and on the simulated card.

#include "HubFixture.h"

#include "devices/CardRegisterMap.h"
#include "devices/IMCDevice.h"
#include "geometry/AxisCoord.h"
#include "view/GraphService.h"
#include "vm/CVMState.h"
#include "vm/VMStepAliases.h"

#include <QAbstractNativeEventFilter>
#include <QMetaMethod>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// The signals, the slot and the invokable commands in their order, written
// as declared: result, name, parameter types with names.
const char *const HubSignals[] = {
    "void SignalStartOpenFile(QString p_fileName)",
    "void SignalWarningStateChanged(std::vector<int> p_warningList, QString AlertgStr)",
    "void SignalWarningStateChanged(std::vector<int> p_warningList)",
    "void SignalUpdateOpenFileList(QStringList p_fileList)",
    "void SignalSystemStart()",
    "void SignalAllProcessDone()",
    "void SignalNestPartChanged()",
    "void SignalNestResultChanged()",
    "void SignalReconnectDone()",
};
// Sits between the signals and the commands, so its own index is 9, right after the nine signals 0
// to 8. Its parameter has no name, which makes it the one row whose name list holds an empty
// entry.
const char *const HubSlot = "void SlotSignalCorrection(bool)";
const char *const HubCommands[] = {
    "void NullCmd()", "void SendWndID()", "void Undo()", "void Redo()", "void Options()", "void About()",
    "void MinWnd()", "void ExitSys()",
    "bool confirmExitSys()",
    "void closeSys()", "void PRXStatus()", "void HVTStatus()", "void ECHStatus()", "void ChuckHolderTest()",
    "void EXTStatus()", "void ProcessRecord()", "void CircularProcessRecord()", "void AllGoOrigin()",
    "void XYGoOrigin()", "void XBGoOrigin()", "void XGoOrigin()", "void YGoOrigin()", "void BGoOrigin()",
    "void HVTGoOrigin()", "void GoOriginSetting()", "void JoystickCustomFn()", "void XSub()", "void XPlus()",
    "void XStop()", "void YSub()", "void YPlus()", "void YStop()", "void Y1Sub()", "void Y1Plus()",
    "void Y1GoOrigin()", "void Y1Stop()", "void Y2Sub()", "void Y2Plus()", "void Y2GoOrigin()",
    "void Y2Stop()", "void Y1Y2AxisSync()", "void Y1ChangeEnable()", "void Y2ChangeEnable()",
    "void Y3ChangeEnable()", "void SlagRemoveAxisEnable()", "void ASub()", "void APlus()", "void AStop()",
    "void ZSub()", "void ZPlus()", "void ZSubDebug()", "void ZPlusDebug()", "void ZStop()", "void B1Sub()",
    "void B1Plus()", "void B1GoOrigin()", "void B1Stop()", "void B2Sub()", "void B2Plus()",
    "void B2GoOrigin()", "void B2Stop()", "void B3Sub()", "void B3Plus()", "void B3GoOrigin()",
    "void B3Stop()", "void USub()", "void UPlus()", "void UStop()", "void UGoOrigin()", "void VSub()",
    "void VPlus()", "void VStop()", "void VGoOrigin()", "void ExtAxisStop()", "void B1B2AxisSync()",
    "void B2B3AxisSync()", "void B1ChangeEnable()", "void B3ChangeEnable()", "void SaveMarkPt()",
    "void ReturnMarkPt()", "void MarkPtIndexSet()", "void ZCalib()", "void ZServoCalib()",
    "void ZFactoryReset()", "void ZFollow()", "void LaserGate()", "void RedLight()", "void Laser()",
    "void LaserOff()", "void Gas()", "void QuickStandbyParam()", "void QuickWorkDebugParam()", "void AFSub()",
    "void AFPlus()", "void AFStop()", "void AFGoOrigin()", "void AFRestart()",
    "void startProcess(bool p_isDryCut)",
    "void resumeProcess()", "void Start()", "void CuttingOff()", "void Pause()", "void Stop()",
    "void StopDetermination()", "void EStop()", "void Recovery()", "void stopManuDone()",
    "void moveToBreakPtDone()",
    "bool recoveryProcess(RecoveryInfo p_recoveryInfo)",
    "void drawStopPt(bool p_toShow)",
    "void drawPlaneStopPt(bool p_toShow)",
    "void DryCut()", "void Border()", "void Sim()", "void Backward()", "void Forward()",
    "void ReturnDockPt()", "void BreakPt()", "void ReturnRotateCenter()", "void ReturnRotateCenterEx()",
    "void Reconnect()", "void ClearWarning()", "void ExtCardClearWarning()", "void StartFunc()",
    "void DrawFunc()", "void CraftFunc()", "void AdvFunc()", "void DynamicsFunc()", "void NestFunc()",
    "void New()", "void WrapDxf()", "void Open()", "void OpenRecent()", "void Import()", "void Save()",
    "void SaveAs()", "void SelectAll()", "void SelectInvert()", "void SelectUnclosed()",
    "void ShowPathStart()", "void ShowPathDir()", "void ShowPathIndex()", "void ShowJumpPath()",
    "void ShowCrossSection()", "void Measure()", "void MainChuckClamp()", "void MainChuckLoose()",
    "void MainChuckSwitch()", "void MidChuckClamp()", "void MidChuckLoose()", "void MidChuckSwitch()",
    "void TailChuckClamp()", "void TailChuckLoose()", "void TailChuckSwitch()", "void AuxClutchClamp()",
    "void AuxClutchLoose()", "void FlipClutchClamp()", "void FlipClutchLoose()", "void SwitchNormalMode()",
    "void SwitchTailMode()", "void Holder1Lift()", "void Holder1Down()", "void Holder1Switch()",
    "void Holder2Lift()", "void Holder2Down()", "void Holder2Switch()", "void Holder3Lift()",
    "void Holder3Down()", "void Holder3Switch()", "void Holder4Lift()", "void Holder4Down()",
    "void Holder4Switch()", "void TubeOffloaderLift()", "void TubeOffloaderDown()", "void AllHolderLift()",
    "void AllHolderDown()", "void AllHolderSwitch()", "void AddContour()", "void AddWrap()", "void Array()",
    "void Intersect()", "void ClearIntersect()", "void CutDown()", "void FixedLengthCutDown()",
    "void ReplacePt()", "void setReplacePt()", "void ClearReplacePt()", "void SectionInfo()",
    "void CombineContour()", "void StraightLineFlyCut()", "void CircleFlyCut()", "void ClearFlyCut()",
    "void setLUPath()", "void setHPath()", "void LUHPath()", "void ClearLUPath()", "void setInnerContour()",
    "void ClearInnerContour()", "void GuideLine()", "void ClearGuideLine()", "void ManualMicroLink()",
    "void AutoMicroLink()", "void MicroLinkSettings()", "void ClearMicroLink()", "void DockPt()",
    "void ReverseDir()", "void ReverseInOut()", "void FlipTube()", "void ContourMove()",
    "void setContourMove()", "void setGap()", "void Gap()", "void ClearGap()", "void setOffset()",
    "void Offset()", "void ClearOffset()",
    "void clearProperty(int p_type)",
    "void SelectMode()", "void AdvSelectMode()", "void NodePt()", "void StartPt()", "void BreakContour()",
    "void CombineLinkContour()", "void CoolPt()", "void ClearCoolPt()", "void SortByAscendY()",
    "void SortByDescendY()", "void SortBySurface()", "void ManualPureCustomSort()",
    "void ManualSortForwardOneStep()", "void ManualSortBackwardOneStep()", "void ManualSortSetFirstStep()",
    "void ManualSortSetLastStep()", "void ManualSortSetCustom()", "void WeldCompensation()",
    "void ClearWeldCompensation()", "void AdjustFlat()", "void startAdjustFlat()", "void adjustFlatDone()",
    "void SeekCenter()", "void SeekCenterEx()", "void SingleSidedCenter()", "void startSeekCenter()",
    "void rotateMechCenter()", "void seekCenterDone()", "void seekRotateMechCenterDone()",
    "void SeekSettings()", "void MultiPtSeekCenter()", "void FourPtSeekCenterEx()",
    "void FivePtSeekCenterEx()", "void multiPtSeekCenterDone()", "void fourPtSeekCenterExDone()",
    "void fivePtSeekCenterExDone()", "void clearSeekCenterResult()", "void startSeekTubeHead()",
    "void seekTubeHeadDone()", "void startBasicLoadTube()", "void startSeekWeldSeam()", "void PLCConfig()",
    "void CustomPLC()", "void JoystickMatch()", "void IPSet()", "void StandardRotateCenter()",
    "void SeekRotateMechCenter()", "void CalibCenter()", "void VisionCalib()", "void SeekTubeHead()",
    "void TrajectoryErrorDetermination()", "void HVTMonitoring()",
    "void StartDetermination(CGraphService* graphService)",
    "void SeekWeldSeam()", "void NetTest()", "void manualCenterSeek()", "void startCustomPLCProcess()",
    "void startCustomPLCProcessEx(int p_plcType)",
    "void PRXHardwareUpate()", "void PRXHardwareRestart()", "void HVTHardwareUpate()",
    "void FrameConfigSave()", "void ShortTail()", "void HolderMainValve()", "void LayerParams()",
    "void SetLayer()", "void HidJogStop()", "void ProcessViewMode()", "void WireViewMode()",
    "void P3DViewMode()", "void TopView()", "void BottomView()", "void FrontView()", "void BackView()",
    "void LeftView()", "void RightView()", "void SouthWestView()", "void SouthEastView()",
    "void NorthWestView()", "void NorthEastView()", "void ViewCenter()", "void setMotionBound()",
    "void MotionBound()", "void ClearMotionBound()",
    "void ProcessPathPlanError(QString p_str)",
    "double AxisGetPos(int p_axisID)",
    "CAxisCoord AxisGetCoord()",
    "void AxisMoveTo(CAxisCoord p_axisCoord, double p_speed)",
    "int AxisGetRunState()",
    "void MarkCross(CAxisCoord p_centerAxisCoord, double p_crossWidth, double p_markSpeed, int p_markLaserPower, double p_camOffsetX, double p_camOffsetY, double p_camOffsetZ)",
    "void SetRotateCenterAxisBPos(double p_axisBPos)",
    "void SetDO(int p_doIndex, bool p_doIsOn)",
    "bool GetDO(int p_doIndex)",
    "bool GetDI(int p_diIndex)",
    "void SlotAllProcessDone()",
};
// Nine signals, one slot and 312 commands. The last own index is therefore 321, and adding a
// command means changing this number along with the list.
constexpr int HubMethodCount = 322;

// One method as the list writes it, split into what the meta-object stores.
struct ListedMethod
{
    QMetaMethod::MethodType type;
    QByteArray result;
    QByteArray name;
    // Name and parameter types in Qt's normalized spelling, without result or parameter names,
    // such as "SetDO(int,bool)".
    QByteArray signature;
    // One entry for each parameter, empty where the declaration gives no name, so its size is also
    // the parameter count.
    QList<QByteArray> parameterNames;
};

// Splits by plain text search, so a declaration must keep to a simple form: a result type without
// blanks, exactly one blank before the name, no comma inside a parameter type and the closing
// parenthesis as the last character. "void SetDO(int p_doIndex, bool p_doIsOn)" gives result
// "void", name "SetDO", signature "SetDO(int,bool)" and the names "p_doIndex" and "p_doIsOn".
ListedMethod ParseListed(QMetaMethod::MethodType p_type, const char *p_declaration)
{
    const QByteArray text(p_declaration);
    const int blank = text.indexOf(' ');
    const int open = text.indexOf('(');
    ListedMethod listed{p_type, text.left(blank), text.mid(blank + 1, open - blank - 1), {}, {}};
    // The 2 takes off both parentheses. For "void Undo()" the size is 11 and the parenthesis is at
    // 9, so the length is 0 and the text between is empty.
    const QByteArray inside = text.mid(open + 1, text.size() - open - 2);
    QList<QByteArray> types;
    for (const QByteArray &parameter : inside.split(',')) {
        const QByteArray trimmed = parameter.trimmed();
        // Splitting an empty text still yields one empty piece. Without this skip a method with no
        // parameters would be listed with one nameless parameter.
        if (trimmed.isEmpty())
            continue;
        // The name follows the last blank; a lone type has none.
        const int last = trimmed.lastIndexOf(' ');
        // For "bool" alone lastIndexOf gives -1, so the whole text is the type. After trimming, a
        // blank can't be at position 0.
        const bool named = last > 0;
        types << (named ? trimmed.left(last + 1).trimmed() : trimmed);
        listed.parameterNames << (named ? trimmed.mid(last + 1) : QByteArray());
    }
    const QByteArray signature = listed.name + "(" + types.join(',') + ")";
    // The meta-object stores signatures in normalized form, so the listed text has to pass through
    // the same normalization before the two can be compared as strings.
    listed.signature = QMetaObject::normalizedSignature(signature.constData());
    return listed;
}

// Puts the rows in the order in which moc numbers methods: signals, then slots, then invokable
// methods. A row's position in the vector is thereby the method's own index, which the order test
// relies on.
std::vector<ListedMethod> ListedMethods()
{
    std::vector<ListedMethod> listed;
    for (const char *signal : HubSignals)
        listed.push_back(ParseListed(QMetaMethod::Signal, signal));
    listed.push_back(ParseListed(QMetaMethod::Slot, HubSlot));
    for (const char *command : HubCommands)
        listed.push_back(ParseListed(QMetaMethod::Method, command));
    return listed;
}

// Takes an index counted from the first method of the class itself. Adding the offset steps over
// the methods inherited from QObject, so a change in their number does not move the indices used
// here.
QMetaMethod OwnMethod(int p_index)
{
    const QMetaObject &meta = CTQMainService::staticMetaObject;
    return meta.method(meta.methodOffset() + p_index);
}

// The reverse of OwnMethod. The search covers the base classes too, and an inherited method comes
// out negative after the subtraction, just as an unknown one does. A result of 0 or more thus
// means the class itself declares the method.
int OwnIndexOf(const char *p_signature)
{
    const QMetaObject &meta = CTQMainService::staticMetaObject;
    const int index = meta.indexOfMethod(QMetaObject::normalizedSignature(p_signature).constData());
    return index < 0 ? index : index - meta.methodOffset();
}

// The meta-object's answer to "which type is argument n of method i", as a
// queued call asks it.
int ArgumentTypeOf(int p_ownIndex, int p_argument)
{
    // Starting from a value that is not -1 tells "answered: none" from "never answered". A call
    // that left the result untouched would return -2 and fail a comparison with -1.
    int result = -2; // moc writes -1 for "none"
    // The layout moc's code expects for this query: entry 0 points to where the answer goes, entry
    // 1 to the number of the argument asked about.
    void *arguments[] = {&result, &p_argument};
    // This kind of query concerns the class alone, so no object is needed. The function takes the
    // index relative to the class, hence an own index without the method offset.
    CTQMainService::staticMetaObject.d.static_metacall(nullptr, QMetaObject::RegisterMethodArgumentMetaType,
                                                       p_ownIndex, arguments);
    return result;
}

} // namespace

TEST(HubMetaObject, TheListHasItsSizeAndTheClassItsNameAndBases)
{
    // Checks the hand-written list against the constant first, without the meta-object. A slip in
    // the list shows up here rather than as a puzzling mismatch in the order test.
    EXPECT_EQ(int(std::size(HubSignals)) + 1 + int(std::size(HubCommands)), HubMethodCount);
    const QMetaObject &meta = CTQMainService::staticMetaObject;
    EXPECT_STREQ(meta.className(), "CTQMainService");
    EXPECT_EQ(meta.superClass(), &QObject::staticMetaObject);
    // The plain counts include what QObject brings along. Subtracting the offset leaves the
    // entries of the class itself, and of these there must be none.
    EXPECT_EQ(meta.classInfoCount() - meta.classInfoOffset(), 0);
    EXPECT_EQ(meta.propertyCount() - meta.propertyOffset(), 0);
    EXPECT_EQ(meta.enumeratorCount() - meta.enumeratorOffset(), 0);
    EXPECT_EQ(meta.constructorCount(), 0);
    // QObject first: the object's address is the QObject's.
    CVirtualMachine machine;
    // The hub is built on the machine, so the machine is declared first and is destroyed after it.
    CTQMainService hub(machine);
    EXPECT_EQ(static_cast<void *>(static_cast<QObject *>(&hub)), static_cast<void *>(&hub));
    // A cross-cast from one base to the other: it succeeds only if the complete object also
    // derives publicly from the native event filter.
    EXPECT_NE(dynamic_cast<QAbstractNativeEventFilter *>(static_cast<QObject *>(&hub)), nullptr);
}

// Every method the meta-object holds is the next one of the list: type,
// access, signature, result and parameter names; each name sits at the
// index of the list.
TEST(HubMetaObject, TheMethodsFollowTheListInOrder)
{
    const std::vector<ListedMethod> expected = ListedMethods();
    const QMetaObject &meta = CTQMainService::staticMetaObject;
    const int own = meta.methodCount() - meta.methodOffset();
    EXPECT_EQ(own, HubMethodCount);
    int signalCount = 0;
    // The count check above does not end the test, so the loop stops at the shorter of the two. A
    // surplus or missing method then still gets a comparison of all rows both sides have.
    for (int i = 0; i < std::min<int>(own, int(expected.size())); ++i) {
        const QMetaMethod method = OwnMethod(i);
        const ListedMethod &row = expected[size_t(i)];
        SCOPED_TRACE(row.signature.constData());
        // Ends the test at the first difference, because one inserted or removed method shifts all
        // later rows and would otherwise report each of them.
        ASSERT_EQ(method.methodSignature().toStdString(), row.signature.toStdString()) << "at own index " << i;
        EXPECT_EQ(method.methodType(), row.type);
        EXPECT_EQ(method.access(), QMetaMethod::Public);
        EXPECT_EQ(std::string(method.typeName()), row.result.toStdString());
        // The joined names alone can't tell no parameter from one nameless parameter, as both join
        // to an empty text. The size separates them, which matters for the slot with its unnamed
        // bool.
        EXPECT_EQ(method.parameterNames().size(), row.parameterNames.size());
        EXPECT_EQ(method.parameterNames().join(',').toStdString(), row.parameterNames.join(',').toStdString());
        signalCount += method.methodType() == QMetaMethod::Signal;
    }
    // Nine includes the short form of the warning signal, which has an index of its own.
    EXPECT_EQ(signalCount, 9);
    // Ten methods come before the commands, and XStop is at position 28 among them counted from 0,
    // so 10 + 28 = 38.
    EXPECT_EQ(OwnIndexOf("XStop()"), 38);
    EXPECT_EQ(OwnIndexOf("SlotAllProcessDone()"), 321);
}

TEST(HubMetaObject, TheShortWarningSignalIsTheCloneOfTheLongOne)
{
    // Own indices 1 and 2 are the long and the short warning signal in HubSignals. moc adds the
    // short one, marked as cloned, for a parameter that has a default value.
    const QMetaMethod clone = OwnMethod(2);
    EXPECT_TRUE(clone.attributes() & QMetaMethod::Cloned);
    EXPECT_FALSE(OwnMethod(1).attributes() & QMetaMethod::Cloned);

    CVirtualMachine machine;
    CTQMainService hub(machine);
    std::vector<std::pair<std::vector<int>, QString>> delivered;
    QObject receiver;
    // Connects to the two-parameter form only. Whatever reaches the receiver after the clone is
    // invoked has therefore gone through the long signal.
    QObject::connect(&hub,
                     static_cast<void (CTQMainService::*)(std::vector<int>, QString)>(
                         &CTQMainService::SignalWarningStateChanged),
                     &receiver, [&delivered](std::vector<int> p_codes, QString p_message) {
                         delivered.emplace_back(p_codes, p_message);
                     });
    const std::vector<int> codes{0, 33, 64};
    // With a direct connection the receiver runs inside the call, so the delivery can be checked
    // at once and without an event loop.
    ASSERT_TRUE(clone.invoke(&hub, Qt::DirectConnection, Q_ARG(std::vector<int>, codes)));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].first, codes);
    // Asks for a null string, which is stricter than an empty one: the message left out has to
    // arrive as a default-constructed QString.
    EXPECT_TRUE(delivered[0].second.isNull());

    // The counterpart: invoked with both arguments, the long form has to pass the message on
    // unchanged.
    ASSERT_TRUE(OwnMethod(1).invoke(&hub, Qt::DirectConnection, Q_ARG(std::vector<int>, codes),
                                    Q_ARG(QString, QString("Z axis alarm"))));
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].second, "Z axis alarm");
}

// The index of a signal by its emitting member; a member that is no signal
// has none.
TEST(HubMetaObject, EachSignalIsFoundByItsMember)
{
    const struct
    {
        QMetaMethod method;
        // Own index as in HubSignals. Index 2 does not appear because the clone has no member
        // function of its own to look it up by.
        int index;
    } cases[] = {
        {QMetaMethod::fromSignal(&CTQMainService::SignalStartOpenFile), 0},
        {QMetaMethod::fromSignal(static_cast<void (CTQMainService::*)(std::vector<int>, QString)>(
             &CTQMainService::SignalWarningStateChanged)),
         1},
        {QMetaMethod::fromSignal(&CTQMainService::SignalUpdateOpenFileList), 3},
        {QMetaMethod::fromSignal(&CTQMainService::SignalSystemStart), 4},
        {QMetaMethod::fromSignal(&CTQMainService::SignalAllProcessDone), 5},
        {QMetaMethod::fromSignal(&CTQMainService::SignalNestPartChanged), 6},
        {QMetaMethod::fromSignal(&CTQMainService::SignalNestResultChanged), 7},
        {QMetaMethod::fromSignal(&CTQMainService::SignalReconnectDone), 8},
    };
    for (const auto &c : cases) {
        // Checked before the index is used: an invalid method reports index -1, and the
        // subtraction would turn that into a meaningless number.
        ASSERT_TRUE(c.method.isValid()) << c.index;
        EXPECT_EQ(c.method.methodIndex() - CTQMainService::staticMetaObject.methodOffset(), c.index);
    }
    // Start is invokable but not a signal. fromSignal accepts the member pointer at compile time
    // and answers with an invalid method at run time.
    EXPECT_FALSE(QMetaMethod::fromSignal(&CTQMainService::Start).isValid());
}

// The argument types the meta-object hands out: the graph service of the
// determination and the coordinate of the move and of the cross; none for
// any other argument of any method.
TEST(HubMetaObject, OnlyTheDeterminationTheMoveAndTheCrossHandOutArgumentTypes)
{
    const int determination = OwnIndexOf("StartDetermination(CGraphService*)");
    const int move = OwnIndexOf("AxisMoveTo(CAxisCoord,double)");
    const int cross = OwnIndexOf("MarkCross(CAxisCoord,double,double,int,double,double,double)");
    // The indices go straight into the metacall below, so a signature that was not found has to
    // end the test here, before it is used as an index.
    ASSERT_GE(determination, 0);
    ASSERT_GE(move, 0);
    ASSERT_GE(cross, 0);
    EXPECT_EQ(ArgumentTypeOf(determination, 0), qMetaTypeId<CGraphService *>());
    EXPECT_EQ(ArgumentTypeOf(move, 0), qMetaTypeId<CAxisCoord>());
    EXPECT_EQ(ArgumentTypeOf(cross, 0), qMetaTypeId<CAxisCoord>());
    // Asks again through QMetaMethod, which finds a type by its registered name. The qMetaTypeId
    // calls above have registered CAxisCoord by then, and both ways must give the same id.
    EXPECT_EQ(OwnMethod(move).parameterType(0), qMetaTypeId<CAxisCoord>());
    EXPECT_EQ(OwnMethod(cross).parameterType(0), qMetaTypeId<CAxisCoord>());

    const QMetaObject &meta = CTQMainService::staticMetaObject;
    for (int i = 0; i < meta.methodCount() - meta.methodOffset(); ++i) {
        // Goes one past the last argument, and tries at least two numbers. A method without
        // parameters is asked about 0 and 1, MarkCross with its seven parameters about 0 to 7.
        for (int argument = 0; argument < std::max(1, OwnMethod(i).parameterCount()) + 1; ++argument) {
            // Leaves out only argument 0 of the three methods checked above. Their other
            // arguments, such as the speed of AxisMoveTo, must still answer -1.
            if (argument == 0 && (i == determination || i == move || i == cross))
                continue;
            EXPECT_EQ(ArgumentTypeOf(i, argument), -1) << OwnMethod(i).methodSignature().constData() << " argument "
                                                       << argument;
        }
    }
}

namespace {

// One pulse a unit on every axis, a travel of 100 from 0, held (not step)
// jogs and the rotation's jog speed.
void SetHeldJogAxes()
{
    for (CAxisPara &axis : GetHardPara()->m_axes) {
        // With one pulse a unit, a distance has the same number in pulses as in machine units.
        axis.pulsesPerUnit = 1.0;
        axis.maxLength = 100.0;
        axis.startPosition = 0.0;
    }
    // Stops are tested on jogs that stay held until a stop command, so step-wise jogging has to be
    // off.
    GetSysPara()->m_stepMove = false;
    GetSysPara()->m_rotateSpeed = 30.0;
}

// The hub on the card peer (steps stay queued for the case to read), one
// pulse a unit on every axis, no soft limit, held jogs.
class HubMetaJogs : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the setup would carry on with a fixture that is half built.
        if (HasFatalFailure())
            return;
        SetHeldJogAxes();
        CSysPara &sys = *GetSysPara();
        sys.m_jogSpeed = 50.0;
        sys.m_enableSoftLimit = false;
        sys.m_enableRotateSoftLimit = false;
        machine.SetState(VMStateIdle);
    }

    // Reads what the hub has queued on the machine. The cases clear the steps before the command
    // under test, so the result belongs to that command alone.
    std::vector<CVMStep> Posted() { return machine.Steps().ImmediateSteps(); }

    // The axes a posted move changes, with the sign of the change.
    std::vector<std::pair<int, int>> MovedAxes()
    {
        // The reference for every comparison below: a move carries a complete target coordinate,
        // so which axis it moves shows only in the difference from the current position.
        const CAxisCoord current = machine.GetAxisCoord(true);
        std::vector<std::pair<int, int>> moved;
        for (const CVMStep &step : Posted()) {
            // Steps other than coordinate moves are passed over, since only a move has a
            // coordinate as its first argument.
            if (step.callback != StepAlias::stepAxisMoveToCoord)
                continue;
            const CAxisCoord target = step.arguments.at(0).value<CAxisCoord>();
            // Values are compared exactly, so an axis counts as unmoved only if the target repeats
            // its current value. A target that lowers index 3 alone gives the single pair (3, -1).
            for (int axis = 0; axis < 6; ++axis)
                if (target[axis] != current[axis])
                    moved.emplace_back(axis, target[axis] > current[axis] ? 1 : -1);
        }
        return moved;
    }
};

} // namespace

// The fourteen one-line jogs and stops: each moves, or stops, the fixed
// index of the machine coordinate; the B2 jogs keep their direction when
// the Y jogs are reversed.
TEST_F(HubMetaJogs, EachOneLineJogMovesAndEachStopStopsItsFixedIndex)
{
    const struct
    {
        const char *command;
        // Index in the machine coordinate, not a separate number for each name: B1, B3 and A share
        // 3, and B2 and Y2 share 2.
        int axis;
        int direction; // 0: a stop
    } cases[] = {
        {"B1Sub", 3, -1}, {"B1Plus", 3, 1}, {"B3Sub", 3, -1}, {"B3Plus", 3, 1},
        {"B2Sub", 2, -1}, {"B2Plus", 2, 1}, {"XStop", 0, 0},  {"YStop", 1, 0},
        {"Y1Stop", 1, 0}, {"Y2Stop", 2, 0}, {"B2Stop", 2, 0}, {"AStop", 3, 0},
        {"B1Stop", 3, 0}, {"B3Stop", 3, 0},
    };
    // On for the whole table, yet B2Sub is still expected at -1 and B2Plus at 1, although they
    // move index 2.
    GetHardPara()->m_yManualJogReverse = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        machine.ClearAllSteps();
        if (c.direction == 0) {
            // A stop acts on a held jog only.
            hub->XPlus();
            // Drops the step XPlus queued but leaves the hub with its held jog. What is queued
            // afterwards comes from the stop alone.
            machine.ClearAllSteps();
        }
        // Called by name, the way the command vocabulary is used. The result is false if the
        // meta-object has no such command.
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), c.command));
        if (c.direction != 0) {
            // Comparing the whole list also rules out a second axis or a second move: B1Sub must
            // yield exactly one pair, (3, -1).
            EXPECT_EQ(MovedAxes(), (std::vector<std::pair<int, int>>{{c.axis, c.direction}}));
            EXPECT_EQ(hub->JogKind(), 1);
            // Ends the held jog so that it does not carry over into the next case. The step this
            // queues is removed by the clearing at the top of the loop.
            hub->XStop();
        } else {
            // Must hold before the first element is read below, and also shows that the stop
            // queued nothing besides itself.
            ASSERT_EQ(Posted().size(), 1u);
            EXPECT_EQ(Posted()[0].callback, &CVirtualMachine::stepAxisStop);
            // The axis is the one fixed in the command, not the one being jogged: XPlus jogs index
            // 0, yet YStop has to stop index 1.
            EXPECT_EQ(Posted()[0].arguments.at(0).toInt(), c.axis);
        }
    }
}

TEST_F(HubMetaJogs, AStopWithoutAHeldJogDoesNothing)
{
    // No jog is started first, unlike in the table above. The choice covers stops of index 0 and
    // of index 3, the latter under two names.
    for (const char *stop : {"XStop", "AStop", "B3Stop"}) {
        SCOPED_TRACE(stop);
        machine.ClearAllSteps();
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), stop));
        EXPECT_TRUE(Posted().empty());
    }
}

namespace {

// The hub on a machine of its own in virtual mode: the simulated card,
// opened by the machine's connection step on its running kernel thread.
class HubMetaSimulatedCard : public HubTest
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        // Set before the devices are connected, because the connection step is what opens the
        // simulated card.
        hard.m_enableVirtualMode = true;
        hard.m_zfConnectType = 0;
        SetHeldJogAxes();
        GetSysPara()->m_enableRotateSoftLimit = false;
        machine.Init();
        machine.ConnectDevices();
        // The connection is made on the kernel thread, so it has to be waited for. The pointer is
        // tested first, as there may be no card yet on the early tries.
        ASSERT_TRUE(WaitFor([this] { return machine.Card() && machine.Card()->IsConnected() == 1; },
                            HubPatienceMs));
        machine.SetState(VMStateIdle);
        HubTest::SetUp();
    }
    void TearDown() override
    {
        // Takes down in the reverse order of SetUp: the hub's part first, then the devices. The
        // disconnection is waited for before the kernel thread is stopped.
        HubTest::TearDown();
        machine.DisconnectDevices();
        machine.WaitDevicesDisconnected(HubPatienceMs);
        machine.StopKernelThread(HubPatienceMs);
    }
};

} // namespace

// B3Sub starts the jog of index 3 on the card; AStop, and B3Stop as well,
// end it there: the card's stop position is where the jog went.  (The card's
// own counts: the machine coordinate of the rotation is within one turn.)
TEST_F(HubMetaSimulatedCard, B3SubThenAStopStartsAndEndsTheJogOfIndexThree)
{
    // SetUp has already waited for a connected card, so the pointer can be dereferenced here.
    IMCDevice &card = *machine.Card();
    for (const char *stop : {"AStop", "B3Stop"}) {
        SCOPED_TRACE(stop);
        // Read anew in each round, because the second jog sets out from where the first one ended
        // and not from 0.
        const int start = card.GetAxisPulses(true)[3];
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "B3Sub"));
        EXPECT_EQ(hub->JogKind(), 1);
        // The jog travels through the kernel thread to the card, so its effect is polled for.
        // B3Sub goes in the negative direction, which is why the count must fall below the start.
        ASSERT_TRUE(WaitFor([&card, start] { return card.GetAxisPulses(true)[3] < start; }, HubPatienceMs))
            << "the jog did not reach the card";
        // Kept as the position the stop has to report later. The other three indices must still be
        // 0, in the second round too, since only index 3 is ever jogged.
        const CAxisPulse jogged = card.GetAxisPulses(true);
        EXPECT_EQ(jogged[0], 0);
        EXPECT_EQ(jogged[1], 0);
        EXPECT_EQ(jogged[2], 0);
        // Makes the final check meaningful: if the stop position already equalled the jogged one,
        // the wait below would succeed without any stop. In the second round the register comes in
        // with the first round's position, which the new jog has left behind.
        EXPECT_NE(card.GetStatusValue(0, CardStatus::XAxisStopPulse + 3), jogged[3]);
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), stop));
        // The stop also takes effect on another thread, hence the polling. The snapshot is
        // captured by value, so the comparison is with the position before the stop and not with a
        // fresh reading.
        EXPECT_TRUE(WaitFor(
            [&card, jogged] { return card.GetStatusValue(0, CardStatus::XAxisStopPulse + 3) == jogged[3]; },
            HubPatienceMs))
            << "the card was not stopped";
    }
}
