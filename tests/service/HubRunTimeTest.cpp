// The commands around a run (dock point, break point, border, reconnect) and
// the firmware updates, their progress followed against the card peer.

#include "HubFixture.h"

#include "Graph/TubeContour.h"
#include "Tools/AppDirs.h"
#include "Tools/SysLogger.h"
#include "VMTestSupport.h"
#include "vm/CVMState.h"

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <limits>
#include <thread>

namespace {

// The function code by which FirmwareBlocks tells firmware writes from the other requests the card
// peer records.
constexpr int FirmwareBlockFunction = 0x26;

// The hub on the view's tube with its contours, the main window active.
class HubRunTimeTest : public HubWithPeersAndPart
{
protected:
    void SetUp() override
    {
        HubWithPeersAndPart::SetUp();
        // A fatal assertion in the base set-up only returns from that call, so without this check
        // the case would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        machine.SetState(VMStateIdle);
    }

    // Writes p_bytes bytes to one fixed file name and returns its path. A second call truncates
    // the first file. The QFile closes as the function returns, so the hub opens a file that is
    // fully written.
    QString WriteFile(int p_bytes)
    {
        const QString path = folder.filePath("update.tqb");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray image(p_bytes, '\0');
        // The values climb by 7 and wrap at 256: byte 37 is 259, stored as 3. As 7 is odd, the
        // pattern repeats only after 256 bytes.
        for (int i = 0; i < p_bytes; ++i)
            image[i] = char(i * 7);
        file.write(image);
        return path;
    }

    // Counts over everything the peer has recorded so far, so a call made while a write is still
    // running gives only the blocks received up to then.
    int FirmwareBlocks()
    {
        int blocks = 0;
        for (const CardPeer::Request &request : cardPeer.exchanges())
            blocks += request.function == FirmwareBlockFunction;
        return blocks;
    }

    // Looks for the restart among the queued immediate steps by its callback. It proves that the
    // hub asked for a restart, not that the card carried one out.
    bool RestartPosted()
    {
        for (const CVMStep &step : machine.Steps().ImmediateSteps())
            if (step.callback == &CVirtualMachine::stepRestartCard)
                return true;
        return false;
    }

    // Finds the hub's progress dialog among the application's top-level windows, as the hub hands
    // out no pointer to it. A hidden dialog counts as none, which the checks after an update rely
    // on. Widgets may be touched on the GUI thread only, so the cases call this from the test body
    // or a timer, never from the writer thread.
    static QProgressDialog *ShownProgress()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<QProgressDialog *>(widget); progress && progress->isVisible())
                return progress;
        return nullptr;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(HubRunTimeTest, TheDockPointNeverSetRefusesTheReturn)
{
    RecordedBoxes boxes;
    CSysPara &sys = *GetSysPara();
    // The largest double in both coordinates stands for a dock point that was never set.
    sys.m_processDockX = std::numeric_limits<double>::max();
    sys.m_processDockY = std::numeric_limits<double>::max();
    hub->ReturnDockPt();
    EXPECT_EQ(boxes.Texts(), QStringList{"The zero point has not been initialized, system can not move"});
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    // One real coordinate is enough: X still holds the maximum, yet the second call adds no box
    // and queues the move.
    sys.m_processDockY = 10.0;
    hub->ReturnDockPt();
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_GT(machine.Steps().ActionCount(), 0);
}

TEST_F(HubRunTimeTest, ABreakPointOfZerosIsInvalid)
{
    RecordedBoxes boxes;
    hub->BreakPt();
    EXPECT_EQ(boxes.Texts(), QStringList{"Break point is invalid"});
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    // The refusal comes before any change of state, so the machine stays ready for the next
    // command.
    EXPECT_EQ(machine.State(), VMStateIdle);
}

TEST_F(HubRunTimeTest, TheBorderOfNothingToProcessSaysSo)
{
    // With all three contours of the part on layer 6, Border finds none to process.
    for (CTubeContour *contour : {parent, child, single})
        contour->SetLayer(6);
    hub->Border();
    EXPECT_EQ(MessagesWith("No contour to process").size(), 1u);
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
}

// A stop of a simulation moves no axis and runs no stop list of the
// machine, yet it ends as a run's stop does: "All Stop Done" on the console
// and in the day's log.
TEST_F(HubRunTimeTest, AStopDuringASimulationSaysAllStopDoneOnTheConsoleAndInTheLog)
{
    QTemporaryDir logFolder;
    ASSERT_TRUE(logFolder.isValid());
    // The log goes to a folder of this case's own, so that the count of lines below cannot include
    // those of another case.
    CSysLogger::Init(logFolder.path(), "day.log");
    // Reads the file anew at each call, because the line may arrive after Stop has returned, and
    // keeps only the lines that contain the text.
    const auto loggedLines = [] {
        QFile log(CSysLogger::GetLogFilePath());
        log.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(log.readAll()).split("\r\n").filter("All Stop Done");
    };
    hub->Sim();
    // Both conditions must hold before the stop; otherwise the checks after it would pass without
    // a simulation ever having run.
    ASSERT_EQ(machine.State(), VMStateSimulation);
    ASSERT_TRUE(hub->GetGraphService()->Simulator().IsAnimating());

    hub->Stop();
    EXPECT_EQ(machine.State(), VMStateIdle);
    EXPECT_FALSE(hub->GetGraphService()->Simulator().IsAnimating());
    EXPECT_TRUE(WaitFor([&] { return !MessagesWith("All Stop Done").empty() && !loggedLines().isEmpty(); },
                        HubPatienceMs));
    // The wait above ends at the first message and the first line, so the exact counts are checked
    // separately to catch a stop that is announced twice.
    EXPECT_EQ(MessagesWith("All Stop Done").size(), 1u);
    const QStringList logged = loggedLines();
    ASSERT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
    // Only the end is compared, since the logger puts its own prefix before the text.
    EXPECT_TRUE(logged.first().endsWith("  All Stop Done")) << logged.first().toStdString();
    // Closed before logFolder goes out of scope and deletes the directory, which on some platforms
    // fails while the file is open.
    CSysLogger::Close();
}

TEST_F(HubRunTimeTest, StepsAlongARunNeedAPausedPlanner)
{
    hub->Backward();
    hub->Forward();
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    EXPECT_EQ(machine.Steps().ImmediateCount(), 0);
}

TEST_F(HubRunTimeTest, AReconnectStartsTheTickCountAgainAndAsksForHomingOnlyWhenSet)
{
    QSignalSpy done(hub.get(), &CTQMainService::SignalReconnectDone);
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    // The count must have left 0 first, or the reset checked below would prove nothing.
    ASSERT_EQ(hub->TickCount(), 5);
    GetHardPara()->m_enableReconnectAllGoOrigin = false;
    hub->Reconnect();
    EXPECT_EQ(hub->TickCount(), 0);
    EXPECT_EQ(done.count(), 0);
    GetHardPara()->m_enableReconnectAllGoOrigin = true;
    hub->Reconnect();
    EXPECT_EQ(done.count(), 1);
    // While a run is on, the reconnect is refused: the count was 0, one tick makes it 1, and it is
    // still 1 after the call.
    machine.SetState(VMStateFifoRunning);
    Tick();
    hub->Reconnect();
    EXPECT_EQ(hub->TickCount(), 1);
}

// Firmware ----------------------------------------------------------------------

TEST(HubFirmwareFiles, TheShippedFileIsNamedByModelAndVersion)
{
    // The first argument selects the device: true gives a .tqb file, false a .zfb file. Model and
    // version are joined without a separator, so 6 and 12 become V612, and 70 and 101 become
    // V70101.
    const QString folder = QCoreApplication::applicationDirPath() + "/Update/";
    EXPECT_EQ(CTQMainService::ShippedFirmwarePath(true, 6, 12), folder + "PRXAtlasNB_V612.tqb");
    EXPECT_EQ(CTQMainService::ShippedFirmwarePath(true, 1, 3), folder + "PRXBoreal_V13.tqb");
    EXPECT_EQ(CTQMainService::ShippedFirmwarePath(false, 92, 5), folder + "Luma_V925.zfb");
    EXPECT_EQ(CTQMainService::ShippedFirmwarePath(false, 70, 101), folder + "PRXAtlasNB_ZF_V70101.zfb");
    // An unknown model yields an empty path. Models belong to one device only: 6 has a file with
    // true but none with false.
    EXPECT_TRUE(CTQMainService::ShippedFirmwarePath(true, 4, 12).isEmpty());
    EXPECT_TRUE(CTQMainService::ShippedFirmwarePath(false, 6, 12).isEmpty());
}

TEST_F(HubRunTimeTest, AFileOfThirteenBytesIsNotSent)
{
    RecordedBoxes boxes;
    // A file that is too short and one that does not exist are refused alike, each with its own
    // box and before any step is queued.
    hub->LoadPRXFirmwareFile(WriteFile(13));
    hub->LoadHVTFirmwareFile(folder.filePath("missing.zfb"));
    EXPECT_EQ(boxes.Texts(), QStringList({"The file is not valid, the update can not start",
                                          "The file is not valid, the update can not start"}));
    EXPECT_EQ(machine.Steps().ImmediateCount(), 0);
}

TEST_F(HubRunTimeTest, AModelWithoutAShippedFileGetsTheInvalidFileBox)
{
    RecordedBoxes boxes;
    // Yes accepts the offer, so the hub goes on to load a file and reaches the second box.
    boxes.Answer({"Yes"});
    hub->CheckPRXFirmware(); // no connection found a model: none has a file
    EXPECT_EQ(boxes.Texts(),
              QStringList({"The PRX hardware version of controller is too old, click ok and the hardware will be "
                           "updated automatically",
                           "The file is not valid, the update can not start"}));
    EXPECT_EQ(machine.Steps().ImmediateCount(), 0);
}

// The write runs on a thread of its own, as on the kernel thread, once the
// dialog waits with its progress set back to 0: a progress of 100 left by
// an earlier update must not end this one before a byte is written.
TEST_F(HubRunTimeTest, AFinishedUpdateRestartsTheCardAfterItsLastBlock)
{
    RecordedBoxes boxes;
    CSysPara &sys = *GetSysPara();
    sys.m_firmwareProgress = 100;
    // The flag starts as a cancelled update leaves it; the new update has to get through all the
    // same.
    sys.m_firmwareContinue = false;
    std::thread writer;
    QTimer watch;
    // The load call below does not return until its dialog is done, so this timer, served by the
    // dialog's event loop, is what starts the writer. The joinable test keeps later ticks from
    // starting a second thread.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!writer.joinable() && ShownProgress() && sys.m_firmwareProgress.load() == 0)
            writer = std::thread([&] { machine.RunImmediateSteps(); });
    });
    watch.start(1);
    hub->LoadPRXFirmwareFile(WriteFile(3000));
    watch.stop();
    // Taken before the join on purpose: counted afterwards, blocks sent after the hub had already
    // returned would go unnoticed.
    const int blocksAtReturn = FirmwareBlocks();
    // If the dialog never appeared there is no thread, and joining would throw; a started thread
    // must be joined, as destroying it unjoined ends the program.
    if (writer.joinable())
        writer.join();
    EXPECT_EQ(blocksAtReturn, 3);
    EXPECT_EQ(boxes.Texts(), QStringList{"PRX Hardware Update OK, the hardware will restart"});
    EXPECT_TRUE(RestartPosted());
    EXPECT_EQ(ShownProgress(), nullptr);
}

TEST_F(HubRunTimeTest, CancelClosesTheDialogWithoutABoxOrARestart)
{
    RecordedBoxes boxes;
    QTimer cancel;
    // Clicks the button by its text as soon as the dialog is visible. No thread runs the immediate
    // steps here, so the write stays queued.
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (QProgressDialog *progress = ShownProgress())
            for (QPushButton *button : progress->findChildren<QPushButton *>())
                if (button->text() == "Cancel")
                    button->click();
    });
    cancel.start(1);
    hub->LoadPRXFirmwareFile(WriteFile(3000));
    cancel.stop();
    EXPECT_FALSE(GetSysPara()->m_firmwareContinue);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_FALSE(RestartPosted());
    EXPECT_EQ(ShownProgress(), nullptr);
    // The machine was handed the write; the card took nothing of it yet.
    EXPECT_EQ(machine.Steps().ImmediateCount(), 1);
    EXPECT_EQ(FirmwareBlocks(), 0);
}

TEST_F(HubRunTimeTest, AFailedWriteIsReportedAndNothingRestarts)
{
    RecordedBoxes boxes;
    machine.Follower()->Close(); // no follower to write to
    std::thread writer;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // No wait for a progress of 0 here, unlike in the finished update: this case plants no old
        // value.
        if (!writer.joinable() && ShownProgress())
            writer = std::thread([&] { machine.RunImmediateSteps(); });
    });
    watch.start(1);
    hub->LoadHVTFirmwareFile(WriteFile(3000));
    watch.stop();
    if (writer.joinable())
        writer.join();
    EXPECT_EQ(boxes.Texts(), QStringList{"HVT Hardware Update failed, please check the device"});
    // Other steps may remain in the queue; only the follower's restart must be missing.
    for (const CVMStep &step : machine.Steps().ImmediateSteps())
        EXPECT_NE(step.callback, &CVirtualMachine::stepZFRestart);
}

TEST_F(HubRunTimeTest, NoUpdateRestartOrReconfigurationWhileTheMachineRuns)
{
    // All four commands are tried in this one state, and a single queued step from any of them
    // fails the case.
    machine.SetState(VMStateFifoRunning);
    hub->PRXHardwareUpate();
    hub->HVTHardwareUpate();
    hub->PRXHardwareRestart();
    hub->FrameConfigSave();
    EXPECT_EQ(machine.Steps().ImmediateCount(), 0);
}

// The start-up offer: the versions the connection read against their
// minimums (the card's from "SoftConfig.ini", the follower's default 395).
struct StartOfferCase
{
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    // 0 means that no minimum is written and the file stays absent.
    int cardMinimum;
    int followerVersion;
    QStringList boxes;
};

class StartOfferTest : public HubRunTimeTest, public ::testing::WithParamInterface<StartOfferCase>
{
protected:
    // The connection step, run here: the kernel thread of these cases only idles.
    void ConnectWithSoftConfig(int p_cardMinimum)
    {
        // The file lies in the shared resources folder, so it is removed before and after: a
        // leftover minimum would change the offers of other cases.
        const QString softConfig = GetResourcesDir() + "/SoftConfig.ini";
        QFile::remove(softConfig);
        // The temporary QSettings writes its file when it is destroyed at the end of this
        // statement, so the minimum is on disk before the connection step reads it.
        if (p_cardMinimum > 0)
            QSettings(softConfig, QSettings::IniFormat).setValue("PRX_MinHardVer", p_cardMinimum);
        ScopedSysConfig config{{{"PRX_IP", "127.0.0.1"},
                                {"PRX_Port", cardPeer.port()},
                                {"ZF_IP", "127.0.0.1"},
                                {"ZF_Port", followerPeer.port()}}};
        // ConnectDevices only queues the step; the next call runs it on this thread, so the
        // versions are known on return.
        machine.ConnectDevices();
        machine.RunImmediateSteps();
        QFile::remove(softConfig);
    }
};

TEST_P(StartOfferTest, AnOldDeviceIsOfferedItsUpdateInPlaceOfTheHomingQuestion)
{
    const StartOfferCase &param = GetParam();
    // The homing question is switched on, so its absence in the first two cases shows that the
    // update offer took its place.
    GetHardPara()->m_askGoOriginAtStart = true;
    // The registers are set before connecting, because the connection step is what reads the
    // versions.
    cardPeer.setRegister(1004, 10123);
    followerPeer.setRegister(1002, param.followerVersion);
    ConnectWithSoftConfig(param.cardMinimum);
    RecordedBoxes boxes;
    // No declines whichever question comes, so the queue must stay empty in all cases.
    boxes.Answer({"No"});
    hub->OnSystemStart();
    EXPECT_EQ(boxes.Texts(), param.boxes);
    EXPECT_EQ(machine.Steps().ImmediateCount(), 0) << "nothing written, nothing homed";
}

// The first case has the same old follower as the second, yet expects the card's box alone: the
// card is checked first and only one offer is made per start.
INSTANTIATE_TEST_SUITE_P(
    Hub, StartOfferTest,
    ::testing::Values(
        StartOfferCase{"CardBelowItsMinimum", 200, 1300,
                       {"The PRX hardware version of controller is too old, click ok and the hardware will be "
                        "updated automatically"}},
        StartOfferCase{"FollowerBelowItsMinimum", 0, 1300,
                       {"The HVT hardware version of controller is too old, click ok and the hardware will be "
                        "updated automatically"}},
        StartOfferCase{"BothUpToDate", 0, 1400, {"The system will go origin automatically, continue?"}}),
    [](const ::testing::TestParamInfo<StartOfferCase> &p_info) { return p_info.param.name; });

// A machine whose connection never read a version is not offered an update.
TEST_F(HubTest, NoDeviceReadMeansNoUpdateOffer)
{
    RecordedBoxes boxes;
    // With the homing question off, any box that appeared would have to be an update offer.
    GetHardPara()->m_askGoOriginAtStart = false;
    hub->OnSystemStart();
    EXPECT_TRUE(boxes.Texts().isEmpty());
}
