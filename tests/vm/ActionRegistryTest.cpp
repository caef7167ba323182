// The registry of the named actions, their parameters in the catalogue, the
// PLC-command tables, and stored sequences of actions run whole on the
// kernel thread with the simulated card.

#include "VMTestSupport.h"
#include "WaitFor.h"

#include "devices/IMCDevice.h"
#include "params/ParaCatalogue.h"
#include "vm/PLCCommandTables.h"
#include "vm/VMColors.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the table of named actions, its parameters and the PLC-command tables against expected
// rows, then runs stored sequences on a machine with an opened card. The fixture sets the hard
// parameters, initialises the machine and opens its card before a test body starts, and closes the
// card afterwards. The table tests read the registry directly by index and by name. The sequence
// tests turn stored values into steps, hand them to the machine as one list and then wait on the
// console record or a signal's counter, because the list runs on another thread.
class ActionRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The parameters are filled in before Init and Open, so that both run with virtual mode
        // and the one-chuck machine type already in place.
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = true;
        hard.m_machineType = MachineOneChuck;
        machine.Init();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // card that did not open; TearDown still runs.
        ASSERT_EQ(machine.Card()->Open(CDeviceSettings()), 1);
    }
    void TearDown() override { machine.Card()->Close(); }

    // The step a custom sequence makes of a stored action.
    CVMStep StoredStep(const QString &p_name, const QList<StoredActionValue> &p_values)
    {
        // The lookup is checked with EXPECT because the ASSERT macros return without a value and
        // cannot be used in a function that returns a step. An unknown name is recorded as a
        // failure and yields a default step.
        const CVMActionInfo *info = machine.GetActionInfo(p_name);
        EXPECT_NE(info, nullptr) << p_name.toStdString();
        if (!info)
            return CVMStep();
        // The arguments keep the order in which the values were stored, so a test must list them
        // in the order the action takes them. The description goes along because it is the text
        // printed when the step completes.
        return CVMStep{info->callback, ActionArgumentsFromStored(p_values), info->description};
    }
    void RunList(const std::vector<CVMStep> &p_steps) { RunActionList(machine, p_steps); }

    // Members are built in the order of declaration and destroyed in reverse, so this one exists
    // before SetUp changes the parameters and outlives both the machine and the console record.
    ScopedLiveParameters saved;
    ConsoleRecord console;
    // The machine is constructed with the console record, which must therefore be declared before
    // it and be destroyed after it.
    TestMachine machine{console};
};

// Searches the manual table from the front and returns the address of the table's own entry, not
// of a copy, since the loop variable is a reference. A GUID without an entry gives null, which the
// caller must check before it reads a field.
const CParaDataInfo *ManualEntry(const QString &p_guid)
{
    for (const CParaDataInfo &entry : ManualParaTable)
        if (entry.guid == p_guid)
            return &entry;
    return nullptr;
}

// One expected catalogue entry, found by its GUID and compared field by field with the entry's
// type code, default text and range.
struct ParameterCase
{
    const char *guid;
    // The code decides what a stored text turns into: in the conversion test below a value of type
    // 10 becomes an int and one of type 3 a double.
    int type;
    // Compared as text, not as a number, so "5.0" and "5" would count as different defaults.
    const char *defaultText;
    // The bounds are compared for exact equality, which holds up because they are whole numbers
    // that a double stores exactly, 1e8 included.
    double minimum;
    double maximum;
};

// The rows may stand in any order, as they are looked up by GUID, but a GUID may appear just once:
// the number of rows is compared with the number of distinct GUIDs the actions use.
const ParameterCase ParameterCases[] = {
    {"{F9F257C7-1FAB-467F-BDF4-CC71878CBA0A}", 10, "0", 0, 6},
    {"{B98A0754-ED4E-49A4-90AC-FE5708F6BD5D}", 10, "0", 0, 3},
    {"{C39A705A-28B8-45D5-965A-396946ABD73B}", 3, "10", -1e7, 1e7},
    {"{A0EC1D5E-3438-488B-8497-12807D5AF579}", 3, "0", -1e7, 1e7},
    {"{F8ED980D-92D7-4120-8463-EECE24EB836E}", 3, "100", 0, 1e7},
    {"{22FA1436-4898-400C-BC91-14478D760C73}", 10, "0", 0, 6},
    {"{1D59F556-8D2E-41A5-BEB9-EA3BBC946C35}", 3, "1", 0, 1e7},
    {"{0B26612F-E514-4AF6-8260-4B564660D3F5}", 3, "30", 0, 1e7},
    {"{3AE0E057-BF9B-43F1-B517-879D1548B24A}", 3, "0", 0, 1e7},
    {"{E77AB31A-7C0D-412B-891C-00532453451D}", 9, "0", 0, 5},
    {"{BD343D4C-1286-4916-B1BB-3DE74EC8EF0A}", 3, "5.0", 0, 1e8},
    {"{5D7D8EED-47C9-4B4E-9E57-70A191D1A0DA}", 10, "0", 0, 15},
    {"{A353266F-3A1B-4391-9530-8EE8E6337F6E}", 10, "0", 0, 15},
    {"{8D88ADA5-8BEC-46CD-87AD-65F935FB6115}", 1, "5000", 0, 1e7},
    {"{3AC39F56-0716-4926-B422-2CB57E4C236C}", 9, "0", 0, 2},
    {"{C3E15275-3859-4BE2-885D-FFFF998A7C84}", 10, "0", 0, 1},
    {"{01E6358B-C269-4C4E-A068-60CCEFEF57E4}", 3, "5.0", 0, 1e7},
    {"{AEA8FF16-FFEA-40A8-AC37-7FD6F6345EBD}", 1, "1000", 0, 1e7},
    {"{ACDF8F93-E271-4021-935B-25D56C2AC1F4}", 1, "1", -1, 1e7},
    {"{6E1A4365-3B1D-4388-9A57-2D0B5519EEE9}", 1, "0", 0, 1e7},
    {"{0C1D8A93-C974-47CC-90C8-83BE4A095B9F}", 1, "50", 0, 100},
    {"{938B75DD-280A-462B-A08B-47A96F1AC984}", 1, "100", 0, 100},
    {"{83AAB205-B4DB-4B6C-8903-EF12BA7F5CC6}", 1, "5000", 0, 1e8},
    {"{DF023FA5-52AE-4C83-843F-BCD031FBE75D}", 10, "0", 0, 4},
    {"{3BB523F2-B210-4848-8FEA-C0A9B432F614}", 10, "0", 0, 3},
};

struct ActionCase
{
    const char *name;
    // The number is also the position of the group's name in the list of TheGroupNamesAreFourteen:
    // 8 is "DO" and 12 is "Logic".
    int group;
    // The number of parameter GUIDs the action declares; the GUIDs themselves are checked through
    // ParameterCases.
    int parameters;
    // Neither label nor description identifies an action. "Relative Move" and "Axis Relative Move"
    // both occur in group 1 and again in group 4, so lookups go by name.
    const char *label;
    const char *description;
};

// The order is part of what is tested, because row i is compared with the action at index i. An
// action added in the middle of the registry needs its row at the same place here, or the rows
// after it fail too.
const ActionCase ActionCases[] = {
    {"actAxisMoveRel", 1, 3, "Relative Move", "Axis Relative Move"},
    {"actAxisMoveAbs", 1, 3, "Absolute Move", "Axis Absolute Move"},
    {"actAxisSingleGoOrigin", 1, 1, "Go Origin", "Axis Go Origin"},
    {"actAxisWaitMotionDone", 1, 0, "Wait Move Done", "Axis Wait Move Done"},
    {"actAxisReturnCenter", 1, 0, "Return Center", "Return Center"},
    {"actAxisReturnMarkPt", 1, 1, "Return Mark Pt", "Return Mark Pt"},
    {"actAxisChange", 1, 1, "Change Axis", "Change Enable Axis"},
    {"actDOOpen", 8, 1, "Open DO", "Open DO"},
    {"actDOClose", 8, 1, "Close DO", "Close DO"},
    {"actDIWaitOn", 7, 3, "Wait DI On", "Wait DI On"},
    {"actDAOpen", 9, 2, "Open DA", "Open DA"},
    {"actDAClose", 9, 1, "Close DA", "Close DA"},
    {"actGasOpen", 6, 2, "Open Gas", "Open Gas"},
    {"actGasClose", 6, 0, "Close Gas", "Close Gas"},
    {"actZFCustomFollow", 2, 1, "Follow to", "ZF Follow to"},
    {"actZFWaitCustomFollowDone", 2, 0, "Wait Follow Done", "Wait ZF Follow Done"},
    {"actZFMoveUp", 2, 1, "Move Up", "ZF Move Up"},
    {"actZFAbsoluteMove", 2, 1, "Absolute Move", "ZF Absolute Move"},
    {"actZFWaitZFMoveDone", 2, 0, "Wait Move Done", "Wait ZF Move Done"},
    {"actLaserGateOpen", 5, 0, "Open Laser Gate", "Open Laser Gate"},
    {"actLaserGateClose", 5, 0, "Close Laser Gate", "Close Laser Gate"},
    {"actLaserSetPeakPower", 5, 1, "Set Peak Power", "Set Peak Power"},
    {"actLaserEmissionOn", 5, 2, "Set Laser On", "Set Laser On"},
    {"actLaserEmissionOff", 5, 0, "Set Laser Off", "Set Laser Off"},
    {"actChuckClampOn", 10, 1, "Clamp On", "Chuck Clamp On"},
    {"actChuckWaitClampOn", 10, 1, "Wait Clamp Done", "Wait Chuck Clamp Done"},
    {"actChuckLooseOff", 10, 1, "Loose Off", "Chuck Loose Off"},
    {"actChuckWaitLooseOff", 10, 1, "Wait Loose Done", "Wait Chuck Loose Done"},
    {"actHolderLiftUp", 11, 1, "Lift Up", "Holder Lift Up"},
    {"actHolderWaitLiftUpDone", 11, 1, "Wait Up Done", "Wait Holder Lift Up Done"},
    {"actHolderLayDown", 11, 1, "Lay Down", "Holder Lay Down"},
    {"actHolderWaitLayDownDone", 11, 1, "Wait Down Done", "Wait Holder Lay Down Done"},
    {"actLogicDelay", 12, 1, "Delay", "Delay"},
    {"actLogicLoop", 12, 2, "Loop", "Start Loop"},
    {"actLogicResumeProcess", 12, 0, "Resume Process", "Resume Process"},
    {"actAuxiliaryFunctionSeekTubeHead", 13, 0, "Seek Tube Head", "Seek Tube Head"},
    {"actECAxisMoveRel", 4, 3, "Relative Move", "Axis Relative Move"},
    {"actECAxisMoveAbs", 4, 3, "Absolute Move", "Axis Absolute Move"},
    {"actECAxisGoOrigin", 4, 1, "Go Origin", "Axis Go Origin"},
    {"actECAxisWaitMoveDone", 4, 1, "Wait Move Done", "Axis Wait Move Done"},
};

} // namespace

TEST_F(ActionRegistry, InitRegistersTheFortyActionsOnceInTheirOrder)
{
    // Fatal on a mismatch, because the loop below indexes ActionCases by the registry's count and
    // would otherwise run past its end.
    ASSERT_EQ(machine.ActionCount(), int(std::size(ActionCases)));
    EXPECT_EQ(machine.registrarCalls.load(), 1);
    for (int i = 0; i < machine.ActionCount(); ++i) {
        const ActionCase &expected = ActionCases[i];
        const CVMActionInfo *info = machine.ActionInfoAt(i);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->name, expected.name) << i;
        EXPECT_EQ(info->group, expected.group) << expected.name;
        EXPECT_EQ(int(info->parameterGuids.size()), expected.parameters) << expected.name;
        EXPECT_EQ(info->label, expected.label) << expected.name;
        EXPECT_EQ(info->description, expected.description) << expected.name;
        EXPECT_NE(info->callback, nullptr) << expected.name;
        EXPECT_NE(info->group, int(ActionGroupVM)) << expected.name;
        EXPECT_NE(info->group, int(ActionGroupAutoFocus)) << expected.name;
        // The lookup by name must return the very entry found by index. Two actions sharing a name
        // would fail here, since one name can lead to just one of them.
        EXPECT_EQ(machine.GetActionInfo(info->name), info) << expected.name;
    }
    EXPECT_EQ(machine.ActionInfoAt(0)->name, "actAxisMoveRel");
    EXPECT_EQ(machine.ActionInfoAt(39)->name, "actECAxisWaitMoveDone");
    // The valid indexes run from 0 to 39; the first one past the end and a negative one both give
    // null.
    EXPECT_EQ(machine.ActionInfoAt(40), nullptr);
    EXPECT_EQ(machine.ActionInfoAt(-1), nullptr);
    EXPECT_EQ(machine.GetActionInfo("actAxisMoveRel"), machine.ActionInfoAt(0));
    // Names are matched with their case, so a spelling that differs in a single capital is not
    // found.
    EXPECT_EQ(machine.GetActionInfo("actaxismoverel"), nullptr);
    EXPECT_EQ(machine.GetActionInfo("ActAxisMoveRel"), nullptr);
}

TEST_F(ActionRegistry, EveryParameterIsACatalogueEntryWithItsTypeDefaultAndRange)
{
    // A set, because several actions share a parameter. Equal sizes, together with the check that
    // each expected GUID is in the set, prove that both sides hold the same GUIDs, with none left
    // over in either.
    std::set<QString> used;
    for (int i = 0; i < machine.ActionCount(); ++i)
        for (const QString &guid : machine.ActionInfoAt(i)->parameterGuids)
            used.insert(guid);
    EXPECT_EQ(used.size(), std::size(ParameterCases));
    for (const ParameterCase &expected : ParameterCases) {
        EXPECT_EQ(used.count(expected.guid), 1u) << expected.guid;
        const CParaDataInfo *entry = ManualEntry(expected.guid);
        ASSERT_NE(entry, nullptr) << expected.guid;
        EXPECT_EQ(entry->typeCode, expected.type) << expected.guid;
        EXPECT_EQ(entry->defaultText, expected.defaultText) << expected.guid;
        EXPECT_EQ(entry->minValue, expected.minimum) << expected.guid;
        EXPECT_EQ(entry->maxValue, expected.maximum) << expected.guid;
        // The entry is bound to no variable; the value an action works with comes from its stored
        // step.
        EXPECT_EQ(entry->valuePtr, nullptr) << expected.guid;
        EXPECT_EQ(entry->accessLevel, 1) << expected.guid;
    }
}

TEST_F(ActionRegistry, TheGroupNamesAreFourteen)
{
    // The comparison covers the order as well, since a group's number is its index here. "VM" and
    // "Auto Focus" keep their places although no registered action belongs to them; removing
    // either would shift the names after it.
    EXPECT_EQ(VMActionGroupNames(),
              (QStringList{"VM", "Axis Motion", "Z-Follower", "Auto Focus", "Extend Card", "Laser", "Gas", "DI", "DO",
                           "DA", "Chuck", "Holder", "Logic", "Auxiliary Function"}));
}

TEST_F(ActionRegistry, ThePlcCommandTablesHoldNineProcessAndEightWorkPartCommands)
{
    const char *const processNames[] = {"StandardCut",    "Pierce",       "StandardClose",
                                        "FindFollowPos",  "FindAdjustZPos", "ZMoveToSafePos",
                                        "ResumeInterp",   "EdgeCut",      "ZeroTailModeStart"};
    const char *const workPartNames[] = {"StandardEnd",      "FeedInit",         "FeedTube",
                                         "TubeCutForward",   "TailAxisChange",   "NormalAxisChange",
                                         "TubeFlipActionStart", "TubeFlipActionEnd"};
    // Fatal on a wrong size, because the loops below index both tables up to these counts.
    ASSERT_EQ(PLCProcessCommandTable.size(), 9u);
    ASSERT_EQ(PLCWorkPartCommandTable.size(), 8u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(PLCProcessCommandTable[size_t(i)].code, 4 + i);
        EXPECT_EQ(PLCProcessCommandTable[size_t(i)].name, processNames[i]);
        EXPECT_FALSE(PLCProcessCommandTable[size_t(i)].label.isEmpty());
        // Compares addresses, so the lookup has to return the table's own row. Process commands
        // are found by their first argument, 4 to 12, with 0 as the second.
        EXPECT_EQ(FindPLCCommand(4 + i, 0), &PLCProcessCommandTable[size_t(i)]);
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(PLCWorkPartCommandTable[size_t(i)].code, i);
        EXPECT_EQ(PLCWorkPartCommandTable[size_t(i)].name, workPartNames[i]);
        // Work-part commands share one first argument and are told apart by the second, 0 to 7.
        EXPECT_EQ(FindPLCCommand(CInterpItem::WorkPartPlc, i), &PLCWorkPartCommandTable[size_t(i)]);
    }
    EXPECT_EQ(PLCProcessCommandTable[0].label, "Standard Cut");
    EXPECT_EQ(PLCWorkPartCommandTable[7].label, "Tube Flip Action End");
    // The nearest misses: 8 is one past the last work-part command, and 3 is one below the first
    // process command.
    EXPECT_EQ(FindPLCCommand(CInterpItem::WorkPartPlc, 8), nullptr);
    EXPECT_EQ(FindPLCCommand(3, 0), nullptr);
}

// Stored values become arguments by their catalogue type, in stored order;
// a value whose GUID the catalogue lacks is left out.
TEST_F(ActionRegistry, StoredValuesBecomeArgumentsByTheirCatalogueType)
{
    // Five values go in and four arguments come out. Leaving out the second closes the gap, so
    // "-12.5" ends up at index 1 and the values after it also move down by one.
    const std::vector<QVariant> arguments = ActionArgumentsFromStored({
        {"{F9F257C7-1FAB-467F-BDF4-CC71878CBA0A}", "5"},
        {"{00000000-0000-0000-0000-000000000000}", "7"},
        {"{C39A705A-28B8-45D5-965A-396946ABD73B}", "-12.5"},
        {"{3AC39F56-0716-4926-B422-2CB57E4C236C}", "2"},
        {"{ACDF8F93-E271-4021-935B-25D56C2AC1F4}", "-1"},
    });
    ASSERT_EQ(arguments.size(), 4u);
    EXPECT_EQ(arguments[0].userType(), QMetaType::Int);
    EXPECT_EQ(arguments[0].toInt(), 5);
    EXPECT_EQ(arguments[1].userType(), QMetaType::Double);
    EXPECT_EQ(arguments[1].toDouble(), -12.5);
    EXPECT_EQ(arguments[2].toInt(), 2);
    EXPECT_EQ(arguments[3].toInt(), -1);
}

// DO open, a delay, an input wait that times out into "Continue", and a loop
// back to the delay once: each step's description on completion, in order.
TEST_F(ActionRegistry, AStoredSequenceRunsInOrderOnTheKernelThread)
{
    const QString DOPort = "{5D7D8EED-47C9-4B4E-9E57-70A191D1A0DA}";
    const QString Time = "{AEA8FF16-FFEA-40A8-AC37-7FD6F6345EBD}";
    const QString DIPort = "{A353266F-3A1B-4391-9530-8EE8E6337F6E}";
    const QString Timeout = "{8D88ADA5-8BEC-46CD-87AD-65F935FB6115}";
    const QString TimeoutProcess = "{3AC39F56-0716-4926-B422-2CB57E4C236C}";
    const QString LoopTimes = "{ACDF8F93-E271-4021-935B-25D56C2AC1F4}";
    const QString LoopJump = "{6E1A4365-3B1D-4388-9A57-2D0B5519EEE9}";
    // The loop's jump target 1 is a zero-based step index, the delay. Its one repeat gives the run
    // open, delay, wait, loop, delay, wait, loop.
    RunList({StoredStep("actDOOpen", {{DOPort, "2"}}), StoredStep("actLogicDelay", {{Time, "5"}}),
             StoredStep("actDIWaitOn", {{DIPort, "3"}, {Timeout, "2"}, {TimeoutProcess, "0"}}),
             StoredStep("actLogicLoop", {{LoopTimes, "1"}, {LoopJump, "1"}})});
    // Eight lines are expected: "Open DO 3" and "Start Loop 1 / 1" come from the actions
    // themselves, the other six are descriptions of completed steps. The pass on which the loop
    // jumps back prints no description, so "Start Loop" appears once, at the end.
    ASSERT_TRUE(WaitFor([&] { return console.Lines().size() >= 8; }, VMPatienceMs));
    EXPECT_EQ(console.Lines(), (QStringList{"Open DO 3", "Open DO", "Delay", "Wait DI On", "Start Loop 1 / 1", "Delay",
                                            "Wait DI On", "Start Loop"}));
    // The stored port "2" counts from zero and the output bits from one, hence bit 3.
    EXPECT_TRUE(machine.GetOutputBit(3));
    EXPECT_EQ(machine.LoopLimit(), 1);
    EXPECT_EQ(machine.Steps().ActionLoopCounter(), 0);
}

// The resume request crosses from the kernel thread to a receiver of the
// GUI thread.
TEST_F(ActionRegistry, TheResumeActionReachesAReceiverOnTheGuiThread)
{
    QObject receiver;
    std::atomic<int> calls{0};
    Qt::HANDLE receivedOn = nullptr;
    // With the receiver as context, Qt queues a call emitted on another thread and runs the lambda
    // on the receiver's thread, when that thread handles its events. That is why receivedOn can be
    // a plain variable.
    QObject::connect(&machine, &CVirtualMachine::SignalResumeProcess, &receiver, [&] {
        receivedOn = QThread::currentThreadId();
        ++calls;
    });
    RunList({StoredStep("actLogicResumeProcess", {})});
    ASSERT_TRUE(WaitFor([&] { return calls.load() == 1; }, VMPatienceMs));
    EXPECT_EQ(receivedOn, QThread::currentThreadId());
    // The signal may arrive before the step's completion line is written, so the console needs a
    // wait of its own.
    ASSERT_TRUE(WaitFor([&] { return !console.Lines().isEmpty(); }, VMPatienceMs));
    EXPECT_EQ(console.Lines(), QStringList{"Resume Process"});
}
