/*
 * The tests drive a TestMachine's action, PLC and immediate step lists and check the returned
 * result, the list index, the machine state and the console lines. A list is cleared, filled and
 * started, and then each run call stands for one kernel cycle that runs at most one step. Most
 * tests make these calls on their own thread. Two of them call Init() and leave the immediate
 * steps to the kernel thread, so they wait for recorded results before checking.
 */
#include "VMTestSupport.h"

#include "LogTestSupport.h"
#include "vm/VMColors.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class StepLists : public ::testing::Test
{
protected:
    // The console lines written so far.
    QStringList Lines()
    {
        // Lines are waited for before they are read. EXPECT rather than ASSERT, because the
        // function returns a value and a fatal assertion cannot be used in it.
        EXPECT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
        return console.Lines();
    }

    // The test runs the action list itself.
    void RunOnlyImmediateStepsOnTheKernelThread()
    {
        // Both callers replace the loop body before Init(). Without the action list in it, the
        // kernel thread cannot take a step that the test means to run itself. The sleep keeps the
        // loop from spinning.
        machine.SetLoopBody([this] {
            machine.RunImmediateSteps();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }

    void BuildActions(const std::vector<CVMStep> &p_steps)
    {
        // Clearing puts the index at -1 and adding leaves it there, so the steps built here stay
        // idle until a start call.
        machine.ClearActionSteps();
        for (const CVMStep &step : p_steps)
            machine.AddActionStep(step);
    }
    // A PLC list of one step in the PLC state, the run's own list under it.
    void StartPlcListUnderTheRun(const CVMStep &p_step)
    {
        // The run's list is started first because StartActionSteps() sets the action list state;
        // the PLC state has to be set after it to last.
        BuildActions({TestStep(&TestMachine::stepReturn, {0}), TestStep(&TestMachine::stepReturn, {0})});
        machine.StartActionSteps();
        machine.AddPLCStep(p_step);
        machine.StartPLCSteps();
        machine.SetState(VMStatePlcList);
    }

    // Members are destroyed in reverse order, so the machine goes before the console it was built
    // on. Keep the machine last.
    ScopedLiveParameters saved;
    ConsoleRecord console;
    TestMachine machine{console};
};

} // namespace

TEST_F(StepLists, AStepThatIsNotYetDoneRunsAgainAndIsReportedWhenItCompletes)
{
    // The argument 3 makes the step answer "not yet" three times and complete on the fourth call.
    // The index stays at 0 until then and moves to 1 with the single report.
    BuildActions({TestStep(&TestMachine::stepCountDown, {3}, "Counted down"),
                  TestStep(&TestMachine::stepReturn, {0}, "Waiting")});
    machine.StartActionSteps();
    EXPECT_EQ(machine.State(), VMStateActionList);
    for (int call = 1; call <= 3; ++call) {
        EXPECT_EQ(machine.RunActionStep(), StepNotYet) << call;
        EXPECT_EQ(machine.Steps().ActionIndex(), 0);
    }
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(machine.RunActionStep(), StepDone);
    EXPECT_EQ(machine.Steps().ActionIndex(), 1);
    EXPECT_EQ(Lines(), QStringList({"Counted down"}));
    EXPECT_EQ(console.Colors().front(), VMNormalColor());
}

TEST_F(StepLists, AJumpContinuesAtItsStepWithoutAReport)
{
    // A result of 10000 + n continues at index n: 10002 leads to index 2, "Third", and passes over
    // index 1.
    BuildActions({TestStep(&TestMachine::stepReturn, {10002}, "Jumped"),
                  TestStep(&TestMachine::stepReturn, {1}, "Skipped"),
                  TestStep(&TestMachine::stepReturn, {1}, "Third")});
    machine.StartActionSteps();
    EXPECT_EQ(machine.RunActionStep(), 10002);
    EXPECT_EQ(machine.Steps().ActionIndex(), 2);
    EXPECT_EQ(machine.RunActionStep(), StepDone);
    EXPECT_EQ(Lines(), QStringList({"Third"}));
    // Past the last step the list is idle.
    EXPECT_EQ(machine.RunActionStep(), StepNotYet);
    // A list that ran through leaves its index at its length, here 3.
    EXPECT_EQ(machine.Steps().ActionIndex(), 3);
}

TEST_F(StepLists, AJumpOutsideTheListLeavesItIdle)
{
    // 10007 sets the index to 7 in a list of one step. The index is kept as it is, and the next
    // call finds no step there and answers "not yet".
    BuildActions({TestStep(&TestMachine::stepReturn, {10007}, "Out")});
    machine.StartActionSteps();
    EXPECT_EQ(machine.RunActionStep(), 10007);
    EXPECT_EQ(machine.RunActionStep(), StepNotYet);
    EXPECT_EQ(machine.Steps().ActionIndex(), 7);
}

// One row: the state the machine is in, the result the step gives, and what RunActionStep() must
// return and leave behind. The alarm flag counts only when a line is expected, as it selects that
// line's colour.
struct FailureCase
{
    const char *name;
    int state;
    int result;
    int returned;
    int stateAfter;
    const char *line; // empty: no line
    bool alarm;
};

// Each row runs as a test of its own with a fresh fixture, so no state or console line carries
// over from one to the next.
class StepFailures : public StepLists, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(StepFailures, AFailedOrTimedOutActionStepEndsTheList)
{
    const FailureCase c = GetParam();
    BuildActions({TestStep(&TestMachine::stepReturn, {c.result}, "Never reported"),
                  TestStep(&TestMachine::stepReturn, {1}, "Next")});
    machine.StartActionSteps();
    // Set after the start, which would otherwise overwrite it with the action list state.
    machine.SetState(c.state);
    EXPECT_EQ(machine.RunActionStep(), c.returned);
    EXPECT_EQ(machine.State(), c.stateAfter);
    // The whole list is dropped, so "Next" can never run. The index ends at 0 here, not at the -1
    // that clearing a list leaves.
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    EXPECT_EQ(machine.Steps().ActionIndex(), 0);
    const QStringList lines = Lines();
    if (QString(c.line).isEmpty()) {
        EXPECT_TRUE(lines.isEmpty()) << lines.join('|').toStdString();
    } else {
        EXPECT_EQ(lines, QStringList({c.line}));
        EXPECT_EQ(console.Colors().front(), c.alarm ? VMAlarmColor() : VMNormalColor());
    }
}

// The same failure, -2, is treated by state: while halting it is returned as 1, with the machine
// idle and no line; in the action list it is returned as -2 with an alarm line. A timeout, -3,
// also drops the list but keeps the state and reports in the normal colour.
INSTANTIATE_TEST_SUITE_P(
    Results, StepFailures,
    ::testing::Values(FailureCase{"FailWhileHalting", VMStateHalting, -2, 1, VMStateIdle, "", false},
                      FailureCase{"FailInAProcedure", VMStateActionList, -2, -2, VMStateIdle,
                                  "Action Command Process Failed, RtVal Is -2", true},
                      FailureCase{"TimeOut", VMStateActionList, -3, -3, VMStateActionList,
                                  "Interp PLC Command Process Timeout", false}),
    [](const auto &p_case) { return std::string(p_case.param.name); });

TEST_F(StepLists, OtherResultsCountAsNotYet)
{
    BuildActions({TestStep(&TestMachine::stepReturn, {-1}, "Minus one"),
                  TestStep(&TestMachine::stepReturn, {5}, "Five")});
    machine.StartActionSteps();
    // The -1 is handed back unchanged, yet the index stays at 0 and nothing is reported, so the
    // same step is still the current one.
    EXPECT_EQ(machine.RunActionStep(), -1);
    EXPECT_EQ(machine.Steps().ActionIndex(), 0);
    EXPECT_EQ(machine.State(), VMStateActionList);
    EXPECT_TRUE(Lines().isEmpty());
}

TEST_F(StepLists, AnEmptyListOrAnIndexOfMinusOneRunsNothing)
{
    machine.SetState(VMStatePaused);
    // This first call meets an empty list; the later one meets a list that has a step but was
    // never started, its index still -1. Neither changes the paused state.
    EXPECT_EQ(machine.RunActionStep(), StepNotYet);
    BuildActions({TestStep(&TestMachine::stepReturn, {1}, "Never")});
    EXPECT_EQ(machine.Steps().ActionIndex(), -1);
    EXPECT_EQ(machine.RunActionStep(), StepNotYet);
    EXPECT_EQ(machine.State(), VMStatePaused);
    EXPECT_TRUE(Lines().isEmpty());
}

// A list is built step by step on the caller's thread while the kernel runs
// its cycle: nothing of it runs before its start, whatever index the list
// before left (a failed one 0, one that ran through its length), and then it
// runs from its first step.
TEST_F(StepLists, AListBeingBuiltRunsNothingBeforeItsStart)
{
    // The two lists leave different indexes behind: the failed one 0, the one that ran through 2.
    const struct
    {
        const char *name;
        std::vector<CVMStep> before;
    } cases[] = {
        {"after a failed list", {TestStep(&TestMachine::stepReturn, {StepFailed}, "Failed")}},
        {"after a list that ran through",
         {TestStep(&TestMachine::stepReturn, {1}, "Before"), TestStep(&TestMachine::stepReturn, {1}, "Before")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BuildActions(c.before);
        machine.StartActionSteps();
        // The loop ends at the first result other than done: the failure in the first case, "not
        // yet" past the second step in the other.
        while (machine.RunActionStep() == StepDone) {
        }
        // The console keeps the lines of earlier lists and cases, so only those after this count
        // belong to the new list.
        const int linesBefore = Lines().size();
        // Clearing must reset the index. With a stale 0, "First" would run as soon as it was
        // added; with a stale 2, "Third" would run on being added, ahead of the other two.
        machine.ClearActionSteps();
        for (const char *name : {"First", "Second", "Third"}) {
            machine.AddActionStep(TestStep(&TestMachine::stepReturn, {1}, name));
            // The kernel's cycle, meanwhile.
            EXPECT_EQ(machine.RunActionStep(), StepNotYet) << name;
        }
        machine.StartActionSteps();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(machine.RunActionStep(), StepDone);
        EXPECT_EQ(Lines().mid(linesBefore).join(' ').toStdString(), "First Second Third");
    }
}

TEST_F(StepLists, InsertingTwoStepsIntoThreeKeepsTheLastStepLast)
{
    BuildActions({TestStep(&TestMachine::stepReturn, {1}, "A"), TestStep(&TestMachine::stepReturn, {1}, "B"),
                  TestStep(&TestMachine::stepReturn, {1}, "Last")});
    const std::vector<CVMStep> inserted = {TestStep(&TestMachine::stepReturn, {1}, "X"),
                                           TestStep(&TestMachine::stepReturn, {1}, "Y")};
    // The steps go in before the last one, at index 2. The result, 4, equals the last step's new
    // index: A, B, X, Y, Last.
    EXPECT_EQ(machine.InsertActionSteps(inserted.begin(), inserted.end()), 4);
    const std::vector<CVMStep> atFront = {TestStep(&TestMachine::stepReturn, {1}, "First")};
    machine.InsertActionStepsAt(atFront.begin(), atFront.end(), 0);
    machine.StartActionSteps();
    // Six calls: three steps built, two inserted and one put in front.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(machine.RunActionStep(), StepDone);
    EXPECT_EQ(Lines(), QStringList({"First", "A", "B", "X", "Y", "Last"}));
}

TEST_F(StepLists, StartingAProcessListKeepsTheLoopCounterOnlyWhenResuming)
{
    // Each of the two steps counts once, so the counter stands at 2 before the restarts.
    BuildActions({TestStep(&TestMachine::stepCountLoop), TestStep(&TestMachine::stepCountLoop)});
    machine.StartActionSteps();
    machine.RunActionStep();
    machine.RunActionStep();
    ASSERT_EQ(machine.Steps().ActionLoopCounter(), 2);
    // A start from the paused state counts as resuming: the counter stays at 2 while the index
    // goes back to 0. The start from idle below sets the counter to 0.
    machine.SetState(VMStatePaused);
    machine.StartProcessActionSteps();
    EXPECT_EQ(machine.Steps().ActionLoopCounter(), 2);
    EXPECT_EQ(machine.Steps().ActionIndex(), 0);
    EXPECT_EQ(machine.State(), VMStateActionList);
    machine.SetState(VMStateIdle);
    machine.StartProcessActionSteps();
    EXPECT_EQ(machine.Steps().ActionLoopCounter(), 0);
}

TEST_F(StepLists, StartOperationsSetStateIndexAndDryCut)
{
    BuildActions({TestStep(&TestMachine::stepReturn, {0})});
    // The process start has to be checked first, because it keeps the dry cut flag and the plain
    // start after it clears the flag.
    GetRawSysPara()->m_dryCut = true;
    machine.StartProcessActionSteps();
    EXPECT_TRUE(GetRawSysPara()->m_dryCut);
    EXPECT_GT(machine.Steps().StepStartTime(), 0);
    machine.StartActionSteps();
    EXPECT_FALSE(GetRawSysPara()->m_dryCut);
    machine.StartHaltSteps();
    EXPECT_EQ(machine.State(), VMStateHalting);
    EXPECT_EQ(machine.Steps().ActionIndex(), 0);
}

TEST_F(StepLists, ImmediateStepsRunOnceAndReportOnlyADescription)
{
    // The result 0 means "not yet" in the action list, but an immediate step is taken off after
    // one call and its description reported all the same.
    machine.PostImmediateStep(TestStep(&TestMachine::stepReturn, {0}, "Posted"));
    machine.PostImmediateStep(TestStep(&TestMachine::stepReturn, {1}));
    // A step without a callback is dropped without its description being reported.
    machine.PostImmediateStep(CVMStep{nullptr, {}, "Without a callback"});
    machine.RunImmediateSteps();
    // The second run would repeat a step that had stayed in the list, and "Posted" would then
    // appear twice.
    machine.RunImmediateSteps();
    EXPECT_EQ(Lines(), QStringList({"Posted"}));
    EXPECT_EQ(machine.Steps().ImmediateCount(), 0);
}

TEST_F(StepLists, AnActionStepWithAnEmptyDescriptionReportsAnEmptyLine)
{
    BuildActions({TestStep(&TestMachine::stepReturn, {1})});
    machine.StartActionSteps();
    EXPECT_EQ(machine.RunActionStep(), StepDone);
    // One empty line, not an empty list: unlike an immediate step, a completed action step reports
    // even an empty description.
    EXPECT_EQ(Lines(), QStringList({QString()}));
}

TEST_F(StepLists, ThePlcListRunsOnlyWhileTheFifoIsHeld)
{
    machine.AddPLCStep(TestStep(&TestMachine::stepReturn, {1}, "Pierce"));
    machine.AddPLCStep(TestStep(&TestMachine::stepReturn, {1}, "Resume"));
    const std::vector<CVMStep> inserted = {TestStep(&TestMachine::stepReturn, {1}, "Gas")};
    // As in the action list, the insertion goes before the last step: "Gas" takes index 1 and
    // "Resume" moves to 2, the value returned.
    EXPECT_EQ(machine.InsertPLCSteps(inserted.begin(), inserted.end()), 2);
    machine.StartPLCSteps();
    machine.SetState(VMStateFifoRunning);
    // The list is filled and started, so it is the state alone that holds it back here.
    EXPECT_EQ(machine.RunPLCStep(), StepNotYet);
    machine.SetState(VMStatePlcList);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(machine.RunPLCStep(), StepDone);
    EXPECT_EQ(Lines(), QStringList({"Pierce", "Gas", "Resume"}));
}

TEST_F(StepLists, AFailedPlcStepEmptiesBothListsAndLeavesTheState)
{
    StartPlcListUnderTheRun(TestStep(&TestMachine::stepReturn, {-2}, "Pierce"));
    EXPECT_EQ(machine.RunPLCStep(), StepFailed);
    // Unlike a failed action step, which makes the machine idle, a failed PLC step leaves the
    // state alone and empties the run's list as well.
    EXPECT_EQ(machine.State(), VMStatePlcList);
    EXPECT_EQ(machine.Steps().PLCCount(), 0);
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    EXPECT_EQ(machine.Steps().ActionIndex(), 0);
    EXPECT_EQ(Lines(), QStringList({"Interp PLC Command Process Failed, RtVal Is -2"}));
    EXPECT_EQ(console.Colors().front(), VMAlarmColor());
}

// A pause given while a PLC step waits for its device keeps its list when
// the step then fails: the pause, not the run's list, is what the failure
// finds, and the machine stays paused with the list that halts the card.
TEST_F(StepLists, AFailedPlcStepLeavesThePauseGivenWhileItRan)
{
    StartPlcListUnderTheRun(TestStep(&TestMachine::stepPauseAndFail, {}, "Pierce"));
    EXPECT_EQ(machine.RunPLCStep(), StepFailed);
    EXPECT_EQ(machine.State(), VMStatePaused);
    EXPECT_EQ(machine.Steps().PLCCount(), 0);
    // Asserted, because the step at index 0 is read next.
    ASSERT_GT(machine.Steps().ActionCount(), 0);
    EXPECT_EQ(machine.Steps().ActionStepAt(0).description.toStdString(), "Process Stop");
    EXPECT_EQ(machine.Steps().ActionIndex(), 0);
}

TEST_F(StepLists, ATimedOutPlcStepEmptiesThePlcListOnly)
{
    BuildActions({TestStep(&TestMachine::stepReturn, {0})});
    machine.AddPLCStep(TestStep(&TestMachine::stepReturn, {-3}, "Pierce"));
    machine.StartPLCSteps();
    machine.SetState(VMStatePlcList);
    EXPECT_EQ(machine.RunPLCStep(), StepTimedOut);
    EXPECT_EQ(machine.State(), VMStatePlcList);
    EXPECT_EQ(machine.Steps().PLCCount(), 0);
    // The run's list keeps its step after a timeout, whereas a failure would empty it.
    EXPECT_EQ(machine.Steps().ActionCount(), 1);
    EXPECT_EQ(Lines(), QStringList({"Interp PLC Command Process Timeout"}));
}

TEST_F(StepLists, ClearingAllStepsEmptiesTheThreeLists)
{
    machine.PostImmediateStep(TestStep(&TestMachine::stepReturn, {1}, "Posted"));
    // The counting step is run once so that the loop counter is no longer 0, and the check after
    // the clearing proves a reset.
    BuildActions({TestStep(&TestMachine::stepCountLoop)});
    machine.StartActionSteps();
    machine.RunActionStep();
    machine.AddPLCStep(TestStep(&TestMachine::stepReturn, {1}));
    machine.StartPLCSteps();
    machine.ClearAllSteps();
    EXPECT_EQ(machine.Steps().ImmediateCount(), 0);
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    EXPECT_EQ(machine.Steps().ActionIndex(), -1);
    EXPECT_EQ(machine.Steps().ActionLoopCounter(), 0);
    EXPECT_EQ(machine.Steps().PLCCount(), 0);
    EXPECT_EQ(machine.Steps().PLCIndex(), -1);
    machine.RunImmediateSteps();
    // Only the completed action step's (empty) line; the cleared immediate step never ran.
    EXPECT_EQ(Lines(), QStringList({QString()}));
}

// A step that reads past its argument list used to throw on the kernel
// thread and end it; now the step fails with a report and the thread goes on.
TEST_F(StepLists, AShortArgumentListFailsTheStepAndTheKernelThreadGoesOn)
{
    GetHardPara()->m_enableVirtualMode = true;
    RunOnlyImmediateStepsOnTheKernelThread();
    machine.Init();
    // The step reads two arguments and is given one.
    machine.PostImmediateStep(TestStep(&TestMachine::stepRecordPair, {7}, "Short"));
    machine.PostImmediateStep(TestStep(&TestMachine::stepRecordPair, {8, 9}, "Whole"));
    // Immediate steps run in the order posted, so a record from the second one shows that the
    // thread outlived the first.
    ASSERT_TRUE(WaitFor([&] { return !machine.Recorded().empty(); }, VMPatienceMs));
    EXPECT_EQ(machine.Recorded(), (std::vector<std::pair<int, int>>{{8, 9}}));
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "The step \"Short\" needs more arguments than it was given; it failed.");
    EXPECT_EQ(console.Colors()[0], VMAlarmColor());

    // The same rule on the test's own thread: a step that finds no argument fails like one that
    // returned -2, and the machine goes idle.
    BuildActions({TestStep(&TestMachine::stepReturn, {}, "No argument")});
    machine.StartActionSteps();
    EXPECT_EQ(machine.RunActionStep(), StepFailed);
    EXPECT_EQ(machine.State(), VMStateIdle);
}

TEST_F(StepLists, StepsPostedFromSeveralThreadsRunInTheOrderEachPostedThem)
{
    GetHardPara()->m_enableVirtualMode = true;
    RunOnlyImmediateStepsOnTheKernelThread();
    machine.Init();
    constexpr int Threads = 4;
    constexpr int PostsEach = 500;
    std::vector<std::thread> posters;
    // The index t is captured by value because the loop changes it while the threads run. The
    // other captures are references, which the joins below keep valid.
    for (int t = 0; t < Threads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < PostsEach; ++i)
                machine.PostImmediateStep(TestStep(&TestMachine::stepRecordPair, {t, i}));
        });
    for (std::thread &poster : posters)
        poster.join();
    // 4 threads with 500 posts each make 2000 records. A lost step would let the wait run out.
    ASSERT_TRUE(WaitFor([&] { return machine.Recorded().size() == size_t(Threads * PostsEach); }, VMPatienceMs));
    // For each thread, the number its next record must carry. Records of different threads may mix
    // freely, but within one thread a swapped or repeated step breaks the count.
    std::vector<int> next(Threads, 0);
    for (const auto &record : machine.Recorded())
        EXPECT_EQ(record.second, next[size_t(record.first)]++) << "thread " << record.first;
}
