// The one-step device commands: the step each posts, the kernel running them
// in posting order with and without the card, and the firmware downloads as
// the update dialog watches them.

#include "MachineWithPeers.h"
#include "StepListCheck.h"

#include "vm/VMMetaTypes.h"
#include "vm/VMStepAliases.h"

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace {

using Command = std::function<void(CVirtualMachine &)>;

// One command and the steps it has to leave in the queue. An expected step is written as its
// callback, its arguments and its description, in that order.
struct PostCase
{
    const char *name;
    Command command;
    std::vector<CVMStep> expected;
};

CAxisCoord Target()
{
    CAxisCoord target;
    target.values = {10, 20, 3, 45, 0, 0};
    return target;
}

using VM = CVirtualMachine;
const QByteArray Image("\x01\x02\x03", 3);

// A step's argument order is not always the command's: ZFMoveAbs(10.0, 50.0) posts {50.0, 10.0},
// and StartZFFollow(1.5, 80.0) posts {4, 80.0, 1.5}. The arguments in these rows differ from each
// other, so an exchange would show. Three commands post two steps, whose order counts:
// SetZFSignalCompensation, StartManualLaser and SetLaserEmission.
std::vector<PostCase> PostCases()
{
    // The last member of a step is the text the kernel prints once the step has run; an empty one
    // prints nothing. The text therefore belongs to what a command posts as much as the arguments
    // do.
    return {
        {"RestartCard", [](VM &m) { m.RestartCard(); }, {{&VM::stepRestartCard, {}, ""}}},
        {"ClearWarning", [](VM &m) { m.ClearWarning(); }, {{StepAlias::stepClearCardWarning, {}, ""}}},
        {"WriteCardFirmware", [](VM &m) { m.WriteCardFirmware(Image); }, {{&VM::stepWriteCardFirmware, {Image}, ""}}},
        {"AxisMoveRel", [](VM &m) { m.AxisMoveRel(1, 2.5, 30.0, 300.0); },
         {{&VM::stepAxisMoveRel, {1, 2.5, 30.0, 300.0}, ""}}},
        {"AxisMoveTo", [](VM &m) { m.AxisMoveTo(Target(), 40.0, 400.0); },
         {{StepAlias::stepAxisMoveToCoord, {QVariant::fromValue(Target()), 40.0, 400.0, false}, ""}}},
        {"AxisStop", [](VM &m) { m.AxisStop(3, 500.0); }, {{&VM::stepAxisStop, {3, 500.0}, ""}}},
        {"AxisGoOrigin", [](VM &m) { m.AxisGoOrigin(0x5); }, {{StepAlias::stepAxisGoOrigin, {0x5}, ""}}},
        {"ZeroAxisPositions", [](VM &m) { m.ZeroAxisPositions(); }, {{StepAlias::stepZeroAxisPositions, {}, ""}}},
        {"SetOutput", [](VM &m) { m.SetOutput(17, true); }, {{&VM::stepSetOutput, {17, true}, ""}}},
        {"SetDA", [](VM &m) { m.SetDA(2, 4.5); }, {{&VM::stepSetDA, {2, 4.5}, ""}}},
        {"SetPWM", [](VM &m) { m.SetPWM(5000, 60); }, {{&VM::stepSetPWM, {5000, 60}, ""}}},
        {"EnableSoftLimit", [](VM &m) { m.EnableSoftLimit(); }, {{StepAlias::stepEnableSoftLimit, {}, ""}}},
        {"DisableSoftLimit", [](VM &m) { m.DisableSoftLimit(); }, {{StepAlias::stepDisableSoftLimit, {}, ""}}},
        {"SetAxisSync", [](VM &m) { m.SetAxisSync(); }, {{StepAlias::stepEnableBDoubleDriver, {}, ""}}},
        {"ClearAxisSync", [](VM &m) { m.ClearAxisSync(); }, {{StepAlias::stepDisableBDoubleDriver, {}, ""}}},
        {"SetY1Y2AxisSync", [](VM &m) { m.SetY1Y2AxisSync(); }, {{StepAlias::stepEnableY1Y2DoubleDriver, {}, ""}}},
        {"ClearY1Y2AxisSync", [](VM &m) { m.ClearY1Y2AxisSync(); }, {{StepAlias::stepDisableY1Y2DoubleDriver, {}, ""}}},
        {"SendCardCommand6", [](VM &m) { m.SendCardCommand6(); }, {{StepAlias::stepCardCommand6, {-1}, ""}}},
        {"StartZFFollow", [](VM &m) { m.StartZFFollow(1.5, 80.0); }, {{&VM::stepZFFollow, {4, 80.0, 1.5}, ""}}},
        {"ZFMoveAbs", [](VM &m) { m.ZFMoveAbs(10.0, 50.0); }, {{&VM::stepZFMoveAbs, {50.0, 10.0}, ""}}},
        {"ZFJog", [](VM &m) { m.ZFJog(1000.0, 5.0); }, {{StepAlias::stepZFMoveUp, {4, 5.0, 1000.0}, ""}}},
        {"ZFJogDebug", [](VM &m) { m.ZFJogDebug(-20.0); }, {{&VM::stepZFJogDebug, {-20.0}, ""}}},
        {"ZFStop", [](VM &m) { m.ZFStop(); }, {{StepAlias::stepZFStop, {}, ""}}},
        {"SetZFMode2", [](VM &m) { m.SetZFMode2(3); }, {{&VM::stepZFSetMode2, {3}, ""}}},
        {"SetZFRealTimeMonitor", [](VM &m) { m.SetZFRealTimeMonitor(true); },
         {{StepAlias::stepZFSetRealTimeMonitor, {true}, ""}}},
        {"SetZFCurveSampling", [](VM &m) { m.SetZFCurveSampling(1, 500); },
         {{StepAlias::stepZFSetCurveSampling, {1, 500}, ""}}},
        {"RefreshZFStatus", [](VM &m) { m.RefreshZFStatus(); }, {{StepAlias::stepZFUpdateStatus, {}, ""}}},
        {"RefreshZFParams", [](VM &m) { m.RefreshZFParams(); }, {{StepAlias::stepZFUpdateParams, {}, ""}}},
        {"WriteZFParam", [](VM &m) { m.WriteZFParam(39, 1); }, {{&VM::stepZFWriteParam, {39, 1}, ""}}},
        {"SaveZFParams", [](VM &m) { m.SaveZFParams(); }, {{&VM::stepZFSaveParams, {}, ""}}},
        {"RestartZF", [](VM &m) { m.RestartZF(); }, {{&VM::stepZFRestart, {}, ""}}},
        {"SetZFSignalCompensation", [](VM &m) { m.SetZFSignalCompensation(true); },
         {{StepAlias::stepZFSetSignalCompensation, {true}, "HVT set signal compensation"},
          {&VM::stepZFSaveParams, {}, "HVT save parameters"}}},
        {"StartZFServoCalibration", [](VM &m) { m.StartZFServoCalibration(); },
         {{&VM::stepZFServoCalibration, {}, "HVT start servo calibration"}}},
        {"ResetZFFactorySettings", [](VM &m) { m.ResetZFFactorySettings(); },
         {{&VM::stepZFFactoryReset, {}, "HVT factory reset"}}},
        {"WriteZFFirmware", [](VM &m) { m.WriteZFFirmware(Image); }, {{StepAlias::stepWriteZFFirmware, {Image}, ""}}},
        {"SetGas", [](VM &m) { m.SetGas(4, 1.2); }, {{&VM::stepGasOn, {4, 4, 1.2}, ""}}},
        {"GasOff", [](VM &m) { m.GasOff(); }, {{StepAlias::stepGasOff, {}, ""}}},
        {"StartManualLaser", [](VM &m) { m.StartManualLaser(70, 40, 3000); },
         {{StepAlias::stepSetCutPeakCurrent, {4, 70}, ""}, {&VM::stepLaserOn, {4, 3000, 40}, ""}}},
        {"SetLaserEmission", [](VM &m) { m.SetLaserEmission(); },
         {{StepAlias::stepSetPeakCurrent, {4}, ""}, {&VM::stepLaserOff, {4}, ""}}},
        {"LaserGateOn", [](VM &m) { m.LaserGateOn(); }, {{&VM::stepLaserGateOn, {}, ""}}},
        {"LaserGateOff", [](VM &m) { m.LaserGateOff(); }, {{&VM::stepLaserGateOff, {}, ""}}},
        {"RedLightOn", [](VM &m) { m.RedLightOn(); }, {{&VM::stepRedLightOn, {}, ""}}},
        {"RedLightOff", [](VM &m) { m.RedLightOff(); }, {{&VM::stepRedLightOff, {}, ""}}},
        {"AFJog", [](VM &m) { m.AFJog(-0.5, 2.0); }, {{&VM::stepAFJog, {2.0, -0.5}, ""}}},
        {"AFStop", [](VM &m) { m.AFStop(); }, {{&VM::stepAFStop, {}, ""}}},
        {"AFGoOrigin", [](VM &m) { m.AFGoOrigin(); }, {{&VM::stepAFGoOrigin, {}, ""}}},
        {"WriteAFParam", [](VM &m) { m.WriteAFParam(12, -3); }, {{&VM::stepAFWriteParam, {12, -3}, ""}}},
        {"RefreshAFParams", [](VM &m) { m.RefreshAFParams(); }, {{StepAlias::stepAFUpdateParams, {}, ""}}},
        {"SaveAFParams", [](VM &m) { m.SaveAFParams(); }, {{&VM::stepAFSaveParams, {}, ""}}},
        {"RestartAF", [](VM &m) { m.RestartAF(); }, {{&VM::stepAFRestart, {}, ""}}},
        {"ExtAxisJog", [](VM &m) { m.ExtAxisJog(1, -25.0, 8.0); }, {{&VM::actECAxisMoveRel, {1, -25.0, 8.0}, ""}}},
        {"ExtAxisMoveTo", [](VM &m) { m.ExtAxisMoveTo(0, 120.0, 15.0); },
         {{&VM::actECAxisMoveAbs, {0, 120.0, 15.0}, ""}}},
        {"ExtAxisStop", [](VM &m) { m.ExtAxisStop(1, 900); }, {{&VM::stepExtAxisStop, {1, 900}, ""}}},
    };
}

} // namespace

// Without Init there is no kernel thread: what a command posts stays queued.
TEST(ImmediateCommands, EachCommandPostsItsStepsWithTheirArgumentsInOrder)
{
    ScopedLiveParameters saved;
    // With the correction on, StartZFFollow posts a second step in front of its own, and its row
    // in the table would not match.
    GetRawSysPara()->m_enableSignalCorrection = false;
    for (const PostCase &row : PostCases()) {
        SCOPED_TRACE(row.name);
        ConsoleRecord console;
        // A new machine for each row starts with an empty queue, so the steps found are those of
        // this command alone.
        TestMachine machine{console};
        row.command(machine);
        ExpectSameSteps(machine.Steps().ImmediateSteps(), row.expected);
    }
}

TEST(ImmediateCommands, TheFollowWithSignalCorrectionCorrectsFirst)
{
    ScopedLiveParameters saved;
    const bool correction = GetRawSysPara()->m_enableSignalCorrection;
    // The command looks at the flag while it posts, so the flag can go back to its old value
    // before the comparison, and a failed comparison cannot leave it changed for later tests.
    GetRawSysPara()->m_enableSignalCorrection = true;
    ConsoleRecord console;
    TestMachine machine{console};
    machine.StartZFFollow(0.8, 60.0);
    GetRawSysPara()->m_enableSignalCorrection = correction;
    ExpectSameSteps(machine.Steps().ImmediateSteps(), {{StepAlias::stepZFCorrectSignal, {}, "ZF Correct Signal"},
                                                       {&VM::stepZFFollow, {4, 60.0, 0.8}, ""}});
}

namespace {

// The real kernel cycle on the kernel thread, the follower open and the card
// open or not.
class KernelWithPeers : public ::testing::Test
{
protected:
    // The parameters are set before Init, and the connections are opened after it. A failed ASSERT
    // leaves only this method, but as it is called from SetUp, GoogleTest then skips the test body
    // and still runs TearDown.
    void Start(bool p_withCard)
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_zfModel = 1;
        hard.m_zfConnectType = 1;
        machine.Init();
        ASSERT_EQ(machine.Follower()->Open(loopbackSettings(followerPeer.start())), 1);
        if (p_withCard) {
            ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.start())), 1);
        }
    }
    void TearDown() override
    {
        // The kernel thread uses both connections in its cycle, so it has to stop before they are
        // closed.
        machine.StopKernelThread(VMPatienceMs);
        machine.Card()->Close();
        machine.Follower()->Close();
    }

    // Members are destroyed from the last to the first: the machine goes while the console and the
    // peers still exist, and this one goes last, when no machine is left to use the parameters.
    ScopedLiveParameters saved;
    CardPeer cardPeer{4};
    CardPeer followerPeer{2, false};
    ConsoleRecord console;
    TestMachine machine{console};
};

// The parameter says whether the card is connected. The posted steps concern only the follower, so
// the expectations are the same in both runs.
class ImmediateCommandsRun : public KernelWithPeers, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override { Start(GetParam()); }
};

} // namespace

TEST_P(ImmediateCommandsRun, PostedStepsRunOnceInPostingOrder)
{
    // These two commands post three steps: compensation, save and monitor. The monitor step has no
    // description and adds no line, while each of the other two accounts for two lines, hence the
    // four.
    machine.SetZFSignalCompensation(true);
    machine.SetZFRealTimeMonitor(false);
    ASSERT_TRUE(WaitFor([&] { return console.Lines().size() >= 4 && machine.Steps().ImmediateCount() == 0; },
                        VMPatienceMs));
    // The save step writes its own line before the kernel writes its description.
    EXPECT_EQ(console.Lines(), (QStringList{"Signal Compenstation enabled", "HVT set signal compensation",
                                            "HVT save parameters", "HVT save parameters"}));
    // The compensation register, then the save code, then the monitor's write: each once.
    ASSERT_TRUE(WaitFor([&] { return followerPeer.writes().size() >= 3; }, VMPatienceMs));
    // An empty step queue does not yet mean that the last write has reached the peer, so the
    // writes are waited for apart from the console. The copy is then checked for exactly three,
    // since a step run twice would add to them.
    const auto writes = followerPeer.writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0], (std::pair<int, std::vector<int32_t>>{2078, {1}}));
    EXPECT_EQ(writes[1].first, 100);
}

INSTANTIATE_TEST_SUITE_P(CardConnectedOrNot, ImmediateCommandsRun, ::testing::Bool());

namespace {

// The card's download and the follower's (on its own controller), each
// against its peer.
class FirmwareProgress : public KernelWithPeers, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override { Start(true); }
    bool Follower() const { return GetParam(); }
    CardPeer &Peer() { return Follower() ? followerPeer : cardPeer; }
    void Download(const QByteArray &p_image)
    {
        if (Follower())
            machine.WriteZFFirmware(p_image);
        else
            machine.WriteCardFirmware(p_image);
    }
    // The update dialog: a reader on this thread every 100 ms until the
    // download is complete or no longer goes on; p_onRead sees each value.
    std::vector<int> WatchDownload(const QByteArray &p_image, const std::function<void(int)> &p_onRead = {})
    {
        CSysPara &sys = *GetRawSysPara();
        // Both values are set before the download is posted. Set later, they could overwrite what
        // the kernel thread has already reported, and without them the reader could take a 100
        // from an earlier download for the end of this one.
        sys.m_firmwareProgress = 0;
        sys.m_firmwareContinue = true;
        std::vector<int> seen;
        QEventLoop loop;
        QTimer reader;
        reader.setInterval(100);
        QObject::connect(&reader, &QTimer::timeout, [&] {
            const int progress = sys.m_firmwareProgress;
            seen.push_back(progress);
            // The callback runs before the test for the end, so a cancel made in it ends the loop
            // in the same tick, and the value that led to it is the last one seen.
            if (p_onRead)
                p_onRead(progress);
            // A failed download shows -1 and does not reach 100, so the cleared flag is what ends
            // the reading then.
            if (progress == 100 || !sys.m_firmwareContinue)
                loop.quit();
        });
        // Bounds the wait: if a download neither completes nor gives up, the loop still ends and
        // the test goes on to its checks.
        QTimer::singleShot(VMPatienceMs, &loop, &QEventLoop::quit);
        Download(p_image);
        reader.start();
        loop.exec();
        return seen;
    }
    int BlocksWritten()
    {
        int blocks = 0;
        for (const CardPeer::Request &request : Peer().exchanges())
            blocks += request.function == 0x26;
        return blocks;
    }
    // A block is 1000 bytes for the follower and 1400 for the card, so 40 blocks are 40000 or
    // 56000 bytes, with no part block at the end.
    QByteArray ImageOfBlocks(int p_blocks) const { return QByteArray((Follower() ? 1000 : 1400) * p_blocks, '\x5a'); }
};

// Equal neighbours are allowed, as the reader may come round twice before the progress changes. An
// empty list passes too, so the caller has to check for that first.
bool NonDecreasing(const std::vector<int> &p_values)
{
    return std::is_sorted(p_values.begin(), p_values.end());
}

} // namespace

TEST_P(FirmwareProgress, RisesToAHundredForACompleteDownload)
{
    const std::vector<int> seen = WatchDownload(ImageOfBlocks(40));
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(NonDecreasing(seen));
    EXPECT_EQ(seen.back(), 100);
    EXPECT_EQ(BlocksWritten(), 40);
}

TEST_P(FirmwareProgress, EndsAtMinusOneAfterAFailedBlock)
{
    for (int i = 0; i < 10; ++i) // every try of the first block
        Peer().pushFault({CardPeer::Fault::Exception, 0, 4});
    // The image has five blocks, but the faults use up the tries of the first one: the download
    // gives up there, reports -1 and clears the flag that keeps the dialog waiting.
    const std::vector<int> seen = WatchDownload(ImageOfBlocks(5));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), -1);
    EXPECT_FALSE(GetRawSysPara()->m_firmwareContinue);
}

TEST_P(FirmwareProgress, EndsAtZeroAfterACancel)
{
    constexpr int Blocks = 200;
    // Slow blocks, so that the reader's cancel lands well inside the download.
    for (int i = 0; i < Blocks; ++i)
        Peer().pushFault({CardPeer::Fault::Delay, 40, 0});
    const std::vector<int> seen = WatchDownload(ImageOfBlocks(Blocks), [](int p_progress) {
        // The progress starts at 0 as well, so the cancel waits for a positive value; otherwise
        // the 0 expected at the end could be the one from before the first block.
        if (p_progress > 0)
            GetRawSysPara()->m_firmwareContinue = false; // the dialog's Cancel
    });
    // The loop ended with the cancel, while the kernel thread may still be within a block. It sets
    // the 0 later, so that value is waited for here and is not among the values seen.
    ASSERT_TRUE(WaitFor([&] { return GetRawSysPara()->m_firmwareProgress.load() == 0; }, VMPatienceMs));
    EXPECT_LT(BlocksWritten(), Blocks);
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(seen.back(), 0);
}

INSTANTIATE_TEST_SUITE_P(CardOrFollower, FirmwareProgress, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &p_info) {
                             return p_info.param ? "Follower" : "Card";
                         });

namespace {

// The parameter is the machine state in which a download has to be refused.
class FirmwareWhileBusy : public MachineWithPeers, public ::testing::WithParamInterface<int>
{
};

} // namespace

// A download holds the kernel cycle: in a procedure or a cut it does not
// start, and the dialog waiting on the progress sees -1 and ends.
TEST_P(FirmwareWhileBusy, TheDownloadsRefuseToStart)
{
    machine.SetState(GetParam());
    for (CVMStep::Callback download : {&VM::stepWriteCardFirmware, StepAlias::stepWriteZFFirmware}) {
        // Neither value is what a refusal leaves behind, so the -1 and the false found afterwards
        // must come from the step itself.
        GetRawSysPara()->m_firmwareProgress = 50;
        GetRawSysPara()->m_firmwareContinue = true;
        EXPECT_EQ(Run(download, {QByteArray(2800, char(7))}), -2);
        EXPECT_EQ(GetRawSysPara()->m_firmwareProgress.load(), -1);
        EXPECT_FALSE(GetRawSysPara()->m_firmwareContinue);
    }
    // The refusal has to come before the first block: no request with function 0x26 may reach
    // either controller.
    for (const CardPeer::Request &request : cardPeer.requests())
        EXPECT_NE(request.function, 0x26);
    for (const CardPeer::Request &request : followerPeer.requests())
        EXPECT_NE(request.function, 0x26);
    machine.SetState(VMStateIdle);
}

INSTANTIATE_TEST_SUITE_P(States, FirmwareWhileBusy,
                         ::testing::Values(int(VMStateActionList), int(VMStateFifoRunning), int(VMStatePaused)));
