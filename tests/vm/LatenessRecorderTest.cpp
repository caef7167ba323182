/*
 * Checks the lateness figures on samples fed by hand, where the expected values can be worked out,
 * then on a machine whose own kernel loop supplies them.
 */
#include "VMTestSupport.h"

#include "LogTestSupport.h"
#include "vm/CCycleLatenessRecorder.h"

#include <gtest/gtest.h>

TEST(CycleLateness, FiguresAreNearestRankPercentilesOfTheKeptSamples)
{
    CCycleLatenessRecorder recorder;
    EXPECT_EQ(recorder.Read().p99Us, 0);
    // Fed in descending order, so arrival order cannot pass for rank; with samples 1 to 1000 each
    // rank equals its value, p99 being the 990th smallest.
    for (int sample = 1000; sample >= 1; --sample)
        recorder.Record(sample);
    const CCycleLatenessRecorder::Figures figures = recorder.Read();
    EXPECT_EQ(figures.count, 1000);
    EXPECT_EQ(figures.p50Us, 500);
    EXPECT_EQ(figures.p99Us, 990);
    EXPECT_EQ(figures.p999Us, 999);
    EXPECT_EQ(figures.maxUs, 1000);
}

TEST(CycleLateness, OnlyTheLatestSamplesAreKeptButTheMaximumCoversAll)
{
    CCycleLatenessRecorder recorder;
    recorder.Record(5000);
    // A full Capacity of 7s pushes the 5000 out of the percentiles, while count and maximum still
    // include it.
    for (int i = 0; i < CCycleLatenessRecorder::Capacity; ++i)
        recorder.Record(7);
    const CCycleLatenessRecorder::Figures figures = recorder.Read();
    EXPECT_EQ(figures.count, CCycleLatenessRecorder::Capacity + 1);
    EXPECT_EQ(figures.p999Us, 7);
    EXPECT_EQ(figures.maxUs, 5000);
    recorder.Clear();
    EXPECT_EQ(recorder.Read().count, 0);
}

TEST(CycleLateness, TheKernelLoopRecordsTheLatenessOfItsSleeps)
{
    ScopedLiveParameters saved;
    GetHardPara()->m_enableVirtualMode = true;
    ConsoleRecord console;
    TestMachine machine(console);
    machine.Init();
    ASSERT_TRUE(WaitFor([&] { return machine.Lateness().Count() >= 2; }, VMPatienceMs));
    // Real sleeps vary from run to run, so only the sign can be checked.
    EXPECT_GE(machine.Lateness().Read().maxUs, 0);
}
