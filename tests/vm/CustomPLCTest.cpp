// The operator's PLC action groups read from a hostile "ParaCustomPLC.ini"
// text: only registered actions with their own parameters, each value inside
// its parameter's range, make steps; a group with any other entry is refused
// whole and reported, good groups run.

#include "ModbusRtuPeer.h"
#include "PeerMachine.h"
#include "ProcedureMachine.h"

#include "devices/IAFDevice.h"
#include "params/LiveValueParsers.h"
#include "params/ParaCatalogue.h"
#include "vm/VMStepAliases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Parameters = QList<QPair<QString, QString>>;

// Builds one step of a group in the JSON shape the custom PLC text uses. The parameters are a list
// of pairs rather than a map, so a case can give them in the wrong order, leave them out or add
// too many, and the text keeps exactly that.
QJsonObject Entry(const QString &p_action, const Parameters &p_parameters)
{
    QJsonArray parameters;
    // The order of the pairs carries over to the array, and the refusal lines name a parameter by
    // that position, counted from 1.
    for (const auto &parameter : p_parameters)
        parameters.append(QJsonObject{{"ParaID", parameter.first}, {"ParaValStr", parameter.second}});
    return QJsonObject{{"ActionCmd", p_action}, {"PLCParaDataList", parameters}};
}

// The place of an entry in p_entries is the entry number of the refusal line, counted from 1.
QJsonObject Group(const QString &p_name, const QJsonArray &p_entries)
{
    return QJsonObject{{"groupName", p_name}, {"isButton", false}, {"dataList", p_entries}};
}

// Returns the id of the first catalogue entry of the text type, which gives a real parameter that
// an action such as actDOOpen does not take. Without such an entry the result is empty, so the
// caller has to check it before building a case on it.
QString TextParameterGuid()
{
    for (const CParaDataInfo &entry : ManualParaTable)
        if (entry.typeCode == ParaTypeText)
            return entry.guid;
    return QString();
}

// Runs the groups on the peer machine, where a test drives the kernel cycles itself and can read
// the card's output writes. Groups have to be loaded before StartCustomPLCProcess is called with
// their index.
class CustomPLC : public PeerMachine
{
protected:
    void BeforeInit() override
    {
        PeerMachine::BeforeInit();
        // No group of the cases is the straddle chuck's, which would add its Y extension.
        GetHardPara()->m_straddleChuckAction = 99;
        // On for the tests of this fixture; the last of them turns it off again after the setup to
        // start a group without it.
        GetRawSysPara()->m_enableCustomPLC = true;
    }
    // The groups as the custom PLC file's text holds them, parsed as a load does.
    void LoadGroups(const QJsonArray &p_groups)
    {
        // Going through the text, instead of filling m_customPLCGroups directly, puts the parser
        // under test together with the checks at the start of a group.
        GetRawSysPara()->m_customPLCText = QString::fromUtf8(QJsonDocument(p_groups).toJson());
        ParseCustomPLCGroups();
    }
    // Parameter ids are looked up in the action table, so the cases follow the table when an id
    // changes. Position 0 is the parameter that the refusal lines call parameter 1.
    QString DOPort() { return machine.GetActionInfo("actDOOpen")->parameterGuids.at(0); }
    QString DelayTime() { return machine.GetActionInfo("actLogicDelay")->parameterGuids.at(0); }
    // Waits up to VMPatienceMs for the line, so a line that reaches the console a little after the
    // start still counts. A line that never comes costs the whole wait before the test fails.
    bool Written(const QString &p_line)
    {
        return WaitFor([&] { return console.Lines().contains(p_line); }, VMPatienceMs);
    }
};

} // namespace

TEST_F(CustomPLC, OnlyRegisteredActionsWithTheirOwnParametersRunAndABadEntryRefusesItsGroup)
{
    const QString port = DOPort();
    const QString delay = DelayTime();
    const QString text = TextParameterGuid();
    ASSERT_FALSE(text.isEmpty());
    // The position in this array is the index a group is started with, from 0 to 11, and the
    // refusal table below relies on it: a new group belongs at the end, or the numbers there must
    // move too. Each bad group breaks one rule. NearMiss differs from a registered name only in
    // case, Padded only in a trailing blank, and AuxiliaryLike only in the "Now" behind a name
    // that is registered, so a match has to be of the whole name.
    const QJsonArray groups{
        Group("Disabled", {Entry("actDOOpen", {{port, "3"}})}),
        Group("Good", {Entry("actDOOpen", {{port, "4"}}), Entry("actLogicDelay", {{delay, "1"}})}),
        Group("Unregistered", {Entry("actDOOpen", {{port, "5"}}), Entry("actFormatDisk", {})}),
        Group("NearMiss", {Entry("actdoopen", {{port, "5"}})}),
        Group("Padded", {Entry("actDOOpen ", {{port, "5"}})}),
        Group("AuxiliaryLike", {Entry("actAuxiliaryFunctionSeekTubeHeadNow", {})}),
        Group("UnknownGuid", {Entry("actDOOpen", {{"{00000000-0000-0000-0000-000000000000}", "5"}})}),
        Group("TextType", {Entry("actDOOpen", {{text, "5"}})}),
        Group("Missing", {Entry("actDOOpen", {})}),
        Group("Empty", {Entry("actDOOpen", {{port, ""}})}),
        Group("Extra", {Entry("actDOOpen", {{port, "5"}, {delay, "7"}})}),
        Group("Shifted", {Entry("actDOOpen", {{delay, "5"}})}),
    };
    LoadGroups(groups);
    // Bad groups stay in the parsed list as well. If the parser dropped them, the groups behind
    // would move up and an index would start a different group.
    ASSERT_EQ(GetRawSysPara()->m_customPLCGroups.size(), groups.size());
    // Starts a group and reads the list straight away, with no kernel cycle between, so the
    // descriptions show what was built and not what was carried out.
    const auto run = [&](int p_index) {
        machine.StartCustomPLCProcess(p_index, true);
        return ActionDescriptions(machine);
    };
    // Group 0 stands for none, as do indexes beyond the groups.
    for (const int index : {0, -1, 12, 1 << 30})
        EXPECT_EQ(run(index), (QStringList{"", ""})) << index;
    // The steps of the two entries stand in entry order between the opening and the closing step.
    EXPECT_EQ(run(1), (QStringList{"", "Open DO", "Delay", ""}));
    // The group is the array index counted from 0, while entries and parameters in the lines count
    // from 1. "Extra" is reported by its number of parameters although its first one is right, and
    // "Shifted" names an id that is valid, but for another action.
    const struct Refusal
    {
        int group;
        QString line;
    } refusals[] = {
        {2, "PLC group \"Unregistered\" refused, nothing of it runs: entry 2 \"actFormatDisk\" is no registered action"},
        {3, "PLC group \"NearMiss\" refused, nothing of it runs: entry 1 \"actdoopen\" is no registered action"},
        {4, "PLC group \"Padded\" refused, nothing of it runs: entry 1 \"actDOOpen \" is no registered action"},
        {5, "PLC group \"AuxiliaryLike\" refused, nothing of it runs: entry 1 "
            "\"actAuxiliaryFunctionSeekTubeHeadNow\" is no registered action"},
        {6, "PLC group \"UnknownGuid\" refused, nothing of it runs: entry 1 \"actDOOpen\" names parameter 1 "
            "{00000000-0000-0000-0000-000000000000}, which the action does not take there"},
        {7, QString("PLC group \"TextType\" refused, nothing of it runs: entry 1 \"actDOOpen\" names parameter 1 %1, "
                    "which the action does not take there")
                .arg(text)},
        {8, "PLC group \"Missing\" refused, nothing of it runs: entry 1 \"actDOOpen\" has 0 parameters where the "
            "action takes 1"},
        {9, "PLC group \"Empty\" refused, nothing of it runs: entry 1 \"actDOOpen\" gives parameter 1 the value \"\", "
            "which is no number"},
        {10, "PLC group \"Extra\" refused, nothing of it runs: entry 1 \"actDOOpen\" has 2 parameters where the "
             "action takes 1"},
        {11, QString("PLC group \"Shifted\" refused, nothing of it runs: entry 1 \"actDOOpen\" names parameter 1 %1, "
                     "which the action does not take there")
                 .arg(delay)},
    };
    for (const Refusal &refusal : refusals) {
        // In group 2 the first entry is good and the second is not; the list without "Open DO"
        // shows that no step of the good entry is left behind.
        EXPECT_EQ(run(refusal.group), (QStringList{"", ""})) << refusal.group;
        EXPECT_TRUE(Written(refusal.line)) << refusal.line.toStdString();
    }
}

// The good group runs to its end on the card; the refused one writes nothing.
TEST_F(CustomPLC, AGoodGroupRunsAndARefusedOneSwitchesNothing)
{
    const QString port = DOPort();
    // The bad value "x" comes second on purpose: were entries carried out as they are checked, the
    // first one would already have switched the output for port 6.
    LoadGroups({Group("Disabled", {}), Group("Good", {Entry("actDOOpen", {{port, "4"}})}),
                Group("Bad", {Entry("actDOOpen", {{port, "6"}}), Entry("actDOOpen", {{port, "x"}})})});
    // Runs a group by hand and returns the output writes it caused. Requests are cleared before
    // the start so that writes of the setup or of an earlier run do not count. The run is over at
    // VMStateBusy, and the limit of 100 cycles keeps a list that never gets there from hanging the
    // test.
    const auto runToEnd = [&](int p_index) {
        cardPeer.clearRequests();
        machine.StartCustomPLCProcess(p_index, true);
        for (int cycle = 0; cycle < 100 && machine.State() != VMStateBusy; ++cycle)
            machine.RunKernelCycle();
        return OutputWrites();
    };
    // The value "4" arrives at the card as output 5: the parameter counts from 0, the output from
    // 1.
    EXPECT_EQ(runToEnd(1), (std::vector<std::pair<int, bool>>{{5, true}}));
    EXPECT_TRUE(runToEnd(2).empty());
    // Shows that the refused start also came to its end, so the empty writes above are not those
    // of a run cut off by the cycle limit.
    EXPECT_EQ(machine.State(), VMStateBusy);
}

// An auxiliary function fills the list being built: the action list in a
// group run by hand, in front of the step its entry follows.
TEST_F(CustomPLC, TheTubeHeadSeekOfAGroupGoesIntoTheListBeingBuilt)
{
    const QString delay = DelayTime();
    // The delay is the first entry and the seek the second, yet the checks below expect the seek's
    // steps ahead of "Delay".
    LoadGroups({Group("Disabled", {}), Group("Seek", {Entry("actLogicDelay", {{delay, "1"}}),
                                                      Entry("actAuxiliaryFunctionSeekTubeHead", {})})});
    machine.StartCustomPLCProcess(1, true);
    const QStringList list = ActionDescriptions(machine);
    // The opening step, at least one seek step, the delay and the closing step make four. The
    // check also guards the index size() - 2 used below.
    ASSERT_GE(list.size(), 4);
    EXPECT_EQ(list.first(), "");
    EXPECT_EQ(list.last(), "");
    EXPECT_EQ(list[list.size() - 2], "Delay");
    EXPECT_TRUE(list.contains("Seek Tube Head Done"));
    EXPECT_LT(list.indexOf("Seek Tube Head Done"), list.indexOf("Delay"));
}

TEST_F(CustomPLC, TheFixedPointsNeedTheCustomPLCSwitchAndTheStraddleGroupExtendsY)
{
    GetRawSysPara()->m_enableCustomPLC = false;
    // Matches the index started below, unlike the 99 of the setup, which matches no group in these
    // tests. The Y extension is then the only described step, and it is built although the custom
    // PLC switch is off.
    GetHardPara()->m_straddleChuckAction = 3;
    machine.StartCustomPLCProcess(3, false);
    EXPECT_EQ(ActionDescriptions(machine), (QStringList{"", "Extend Y Axis Distance Length", ""}));
    // The start alone leaves the machine with a list to run; no cycle has been run here.
    EXPECT_EQ(machine.State(), VMStateActionList);
}

namespace {

// The groups run on the simulated card, by the kernel thread, as the custom
// PLC buttons run them.
class CustomPLCOnTheSimulatedCard : public ::testing::Test
{
protected:
    // The hardware parameters are written before Init, so that the machine is set up from them,
    // and the card is opened last. Open answers 1 on success; on any other answer the test body is
    // skipped, but TearDown still runs.
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = true;
        hard.m_machineType = MachineOneChuck;
        hard.m_straddleChuckAction = 99;
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(CDeviceSettings()), 1);
    }
    void TearDown() override { machine.Card()->Close(); }

    // p_parameter counts from 0, so Guid(action, 1) is what a refusal line calls parameter 2.
    QString Guid(const char *p_action, int p_parameter)
    {
        return machine.GetActionInfo(p_action)->parameterGuids.at(size_t(p_parameter));
    }
    // Group 1 is p_group (group 0 stands for none): started, and its list as
    // built once the run is through.
    QStringList RunGroup(const QJsonObject &p_group)
    {
        // Each call replaces the whole text and parses it anew, so no group of an earlier case is
        // left for the next one.
        GetRawSysPara()->m_customPLCText =
            QString::fromUtf8(QJsonDocument(QJsonArray{Group("Disabled", {}), p_group}).toJson());
        ParseCustomPLCGroups();
        machine.StartCustomPLCProcess(1, true);
        // Waiting for the end before reading the list keeps the read apart from the kernel
        // thread's work on it. This is an EXPECT because an ASSERT cannot be used in a function
        // that returns a value; after a timeout the list is still returned and the failure stays
        // recorded.
        EXPECT_TRUE(WaitFor([&] { return machine.State() == VMStateBusy; }, VMPatienceMs));
        return ActionDescriptions(machine);
    }
    bool Written(const QString &p_line)
    {
        return WaitFor([&] { return console.Lines().contains(p_line); }, VMPatienceMs);
    }

    // The order of these members matters: they are destroyed in reverse, so the machine goes
    // first, then the console it holds a reference to, and the saved parameters last.
    ScopedLiveParameters saved;
    ConsoleRecord console;
    TestMachine machine{console};
};

} // namespace

// A value runs only as a plain number of its parameter's type inside the
// parameter's range; any other refuses the group whole, with the entry's
// texts quoted at most 200 characters each.
TEST_F(CustomPLCOnTheSimulatedCard, AGroupRunsOnlyWithValuesItsParametersAllow)
{
    const QString axis = Guid("actAxisMoveRel", 0);
    const QString length = Guid("actAxisMoveRel", 1);
    const QString speed = Guid("actAxisMoveRel", 2);
    const QString port = Guid("actDOOpen", 0);
    const QString chuck = Guid("actChuckClampOn", 0);
    const QString loopTimes = Guid("actLogicLoop", 0);
    const QString loopJump = Guid("actLogicLoop", 1);
    const QString peak = Guid("actLaserSetPeakPower", 0);
    const QString gasType = Guid("actGasOpen", 0);
    const QString pressure = Guid("actGasOpen", 1);
    const QString time = Guid("actLogicDelay", 0);
    // 300 characters are over the limit of 200, so a quoted text becomes its first 200 characters
    // and "...", 203 in all.
    const QString longText(300, QLatin1Char('x'));
    const QString quoted = QString(200, QLatin1Char('x')) + "...";
    // Digits only, so it reads as a number but fits no 32 bits; it tests the reason given and the
    // shortened quote at once.
    const QString hugeText(500000, QLatin1Char('9'));
    // The gas type stays at a valid "0", which leaves the pressure, parameter 2, as the only value
    // that can cause a refusal.
    const auto gas = [&](const QString &p_pressure) {
        return Entry("actGasOpen", {{gasType, "0"}, {pressure, p_pressure}});
    };
    // The four texts go into one arg() call, which fills all places at once; chained calls would
    // search the inserted texts for place markers again.
    const auto refused = [](const QString &p_group, int p_entry, const QString &p_action, const QString &p_reason) {
        return QString("PLC group \"%1\" refused, nothing of it runs: entry %2 \"%3\" %4")
            .arg(p_group, QString::number(p_entry), p_action, p_reason);
    };
    const auto value = [](const QString &p_value, const QString &p_why) {
        return QString("gives parameter 1 the value \"%1\", %2").arg(p_value, p_why);
    };
    const auto second = [](const QString &p_value, const QString &p_why) {
        return QString("gives parameter 2 the value \"%1\", %2").arg(p_value, p_why);
    };
    // A case fills either runs or refusal, and an empty refusal marks a group that has to run.
    // Limits are tested from both sides: port 15 runs and 16 does not, peak power 100 runs and 101
    // does not. The reasons differ by how far a value gets: " 5" and "nan" are no number,
    // 4294967296 (2^32) is a number too large for 32 bits, and 1e308 is read but lies above 1e+08.
    // No two refusal lines are alike, so the line of one case cannot pass for that of another.
    const struct Case
    {
        const char *name;
        QJsonObject group;
        QStringList runs;     // the list built when the group runs
        QString refusal;      // the console line when it is refused
    } cases[] = {
        {"axis 7", Group("G", {Entry("actAxisMoveRel", {{axis, "7"}, {length, "1"}, {speed, "1"}})}), {},
         refused("G", 1, "actAxisMoveRel", value("7", "which lies outside its range 0 to 6"))},
        {"axis -1", Group("G", {Entry("actAxisMoveRel", {{axis, "-1"}, {length, "1"}, {speed, "1"}})}), {},
         refused("G", 1, "actAxisMoveRel", value("-1", "which lies outside its range 0 to 6"))},
        {"DO port 16", Group("G", {Entry("actDOOpen", {{port, "16"}})}), {},
         refused("G", 1, "actDOOpen", value("16", "which lies outside its range 0 to 15"))},
        {"DO port 15", Group("G", {Entry("actDOOpen", {{port, "15"}})}), {"", "Open DO", ""}, {}},
        {"chuck 5 after a good entry", Group("G", {Entry("actDOOpen", {{port, "3"}}), Entry("actChuckClampOn", {{chuck, "5"}})}),
         {}, refused("G", 2, "actChuckClampOn", value("5", "which lies outside its range 0 to 4"))},
        {"loop times -2", Group("G", {Entry("actLogicLoop", {{loopTimes, "-2"}, {loopJump, "0"}})}), {},
         refused("G", 1, "actLogicLoop", value("-2", "which lies outside its range -1 to 1e+07"))},
        {"peak power 101", Group("G", {Entry("actLaserSetPeakPower", {{peak, "101"}})}), {},
         refused("G", 1, "actLaserSetPeakPower", value("101", "which lies outside its range 0 to 100"))},
        {"peak power 100", Group("G", {Entry("actLaserSetPeakPower", {{peak, "100"}})}), {"", "Set Peak Power", ""}, {}},
        {"nan", Group("G", {gas("nan")}), {}, refused("G", 1, "actGasOpen", second("nan", "which is no number"))},
        {"inf", Group("G", {gas("inf")}), {}, refused("G", 1, "actGasOpen", second("inf", "which is no number"))},
        {"-inf", Group("G", {gas("-inf")}), {}, refused("G", 1, "actGasOpen", second("-inf", "which is no number"))},
        {"+Inf", Group("G", {gas("+Inf")}), {}, refused("G", 1, "actGasOpen", second("+Inf", "which is no number"))},
        {"1e308", Group("G", {gas("1e308")}), {},
         refused("G", 1, "actGasOpen", second("1e308", "which lies outside its range 0 to 1e+08"))},
        {"padded", Group("G", {gas(" 5")}), {}, refused("G", 1, "actGasOpen", second(" 5", "which is no number"))},
        {"pressure 1e8", Group("G", {gas("1e8")}), {"", "Open Gas", ""}, {}},
        {"2^32", Group("G", {Entry("actLogicDelay", {{time, "4294967296"}})}), {},
         refused("G", 1, "actLogicDelay", value("4294967296", "which is no whole number of 32 bits"))},
        {"plus sign", Group("G", {Entry("actLogicDelay", {{time, "+5"}})}), {},
         refused("G", 1, "actLogicDelay", value("+5", "which is no number"))},
        {"fraction for an integer", Group("G", {Entry("actLogicDelay", {{time, "5.0"}})}), {},
         refused("G", 1, "actLogicDelay", value("5.0", "which is no number"))},
        {"delay 0", Group("G", {Entry("actLogicDelay", {{time, "0"}})}), {"", "Delay", ""}, {}},
        {"long group name", Group(longText, {Entry("actDOOpen", {{port, "99"}})}), {},
         refused(quoted, 1, "actDOOpen", value("99", "which lies outside its range 0 to 15"))},
        {"long action name", Group("G", {Entry(longText, {})}), {},
         refused("G", 1, quoted, "is no registered action")},
        {"long parameter id", Group("G", {Entry("actDOOpen", {{longText, "1"}})}), {},
         refused("G", 1, "actDOOpen",
                 QString("names parameter 1 %1, which the action does not take there").arg(quoted))},
        {"huge value", Group("G", {Entry("actLogicDelay", {{time, hugeText}})}), {},
         refused("G", 1, "actLogicDelay",
                 value(QString(200, QLatin1Char('9')) + "...", "which is no whole number of 32 bits"))},
    };
    for (const Case &c : cases) {
        // Puts the case name into each failure message, since most of the groups are simply called
        // "G".
        SCOPED_TRACE(c.name);
        const QStringList list = RunGroup(c.group);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(list, c.runs);
            continue;
        }
        EXPECT_EQ(list, (QStringList{"", ""}));
        // The long cases repeat texts of 200 characters, so the message of a failure is kept to
        // 400.
        EXPECT_TRUE(Written(c.refusal)) << c.refusal.left(400).toStdString();
    }
}

namespace {

using CutHead = ProcedureMachine;
using VM = CVirtualMachine;

} // namespace

// The head cut-off takes every value as it is when built, the cut's from
// process layer 0, and appends behind what the list holds.
TEST_F(CutHead, TheCutOffIsSixteenStepsWithTheValuesOfLayerZero)
{
    // The values set here and in the layer below all differ, so a step that takes the wrong field
    // shows up in the comparison.
    CSysPara &sys = *GetRawSysPara();
    sys.m_autoCutTubeHeadStartPosition = 120.5;
    sys.m_autoCutTubeHeadRotateAngle = 360.0;
    sys.m_jumpSpeed = 300.0;
    sys.m_jumpAcc = 1000.0;
    sys.m_hvtFollowSpeed = 7.0;
    CLayerStage &cut = GetLayerPara(0)->m_stages[LayerStageCut];
    cut.followHeight = 1.5;
    cut.gasType = 2;
    cut.gasPressure = 8.5;
    cut.peakCurrent = 90;
    cut.pwm = 80;
    cut.frequency = 6000;
    cut.dwellDelay = 150;
    cut.curveMaxRotateSpeed = 45.0;
    cut.liftHeight = 30.0;
    GetLayerPara(1)->m_stages[LayerStageCut].followHeight = 9.0; // another layer's, unused
    machine.ClearActionSteps();
    // A step that is already in the list; it has to stay first, which shows that the cut-off is
    // appended and does not replace the list.
    machine.AddActionStep(Step(&VM::stepSetState, {2}));
    machine.AppendCutHeadSteps();
    cut.followHeight = 2.5; // read when built
    // One earlier step and the sixteen of the cut-off. The head follows at 1.5 and the gas is on
    // before the gate opens and emission starts; after the dwell of 150 comes the turn by 360, and
    // its wait stands before emission off, as the cut would otherwise end with the turn
    // unfinished. The turn takes curveMaxRotateSpeed, 45, and ten times that, 450, as its last
    // value. The follow height stays 1.5 although the layer now holds 2.5.
    ExpectSameSteps(ActionList(),
                    {Step(&VM::stepSetState, {2}),
                     Step(&VM::actAxisMoveAbs, {1, 120.5, 300.0, 1000.0}, "Cut Head Start"),
                     Step(StepAlias::stepWaitAxisMoveDone),
                     Step(&VM::stepZFFollow, {4, 7.0, 1.5}),
                     Step(StepAlias::stepZFWaitFollowDone),
                     Step(&VM::stepGasOn, {4, 2, 8.5}),
                     Step(&VM::actLaserGateOpen),
                     Step(&VM::actLaserSetPeakPower, {90}),
                     Step(&VM::actLaserEmissionOn, {80, 6000}),
                     Step(&VM::stepDelay, {150}),
                     Step(&VM::actAxisMoveRel, {3, 360.0, 45.0, 450.0}),
                     Step(StepAlias::stepWaitAxisMoveDone),
                     Step(&VM::actLaserEmissionOff),
                     Step(&VM::actLaserGateClose),
                     Step(StepAlias::stepGasOff),
                     Step(&VM::actZFMoveUp, {30.0}),
                     Step(StepAlias::stepZFWaitMoveDone, {}, "Cut Head End")});
}

// The follower's and the auto-focus head's links close, the card's stays,
// and a device the machine does not have (here the laser) is passed over.
TEST_F(CutHead, ClosingTheDeviceLinksClosesThoseThereAre)
{
    ModbusRtuPeer focusPeer;
    // CreateAutoFocus makes the device that AutoFocus() returns further down. It needs a link that
    // is really open, as the check after the step would otherwise hold without anything being
    // closed.
    ASSERT_EQ(machine.CreateAutoFocus()->Open(loopbackSettings(focusPeer.start(), 3, 300)), 1);
    // The follower has to be connected and the laser absent before the step runs, or the results
    // below would prove nothing.
    ASSERT_EQ(machine.Follower()->IsConnected(), 1);
    ASSERT_EQ(machine.Laser(), nullptr);
    // Done at the first run, with the missing laser neither stopping the step nor making it fail.
    EXPECT_EQ(Run(&VM::stepCloseDeviceLinks), StepDone);
    // Only 1 means connected, so the check is for any other answer and not for a particular one.
    EXPECT_NE(machine.Follower()->IsConnected(), 1);
    EXPECT_NE(machine.AutoFocus()->IsConnected(), 1);
    EXPECT_EQ(machine.Card()->IsConnected(), 1);
}
