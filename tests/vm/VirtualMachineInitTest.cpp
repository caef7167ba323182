/*
 * Checks how a test machine starts, stops and translates its axes. Live parameters and the kernel
 * settings file are put in place first, then Init reads them, creates the card and follower
 * objects and starts the kernel thread; from then on the tests watch that thread through polled
 * conditions. Cases that replace the loop body or choose device models must do so before Init. The
 * axis and drill point cases need no kernel thread and call the machine's lookups directly.
 */
#include "VMTestSupport.h"

#include "LogTestSupport.h"
#include "WaitFor.h"
#include "devices/CAtlasMCDevice.h"
#include "devices/CLumaZFDevice.h"
#include "devices/CLumaZFUDevice.h"
#include "devices/CSimMCDevice.h"
#include "devices/CSimZFDevice.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaDirs.h"
#include "vm/AllAxisDistanceJogInfo.h"
#include "vm/VMMetaTypes.h"

#include <QFile>
#include <QMetaType>
#include <QSettings>

#include <gtest/gtest.h>

#include <thread>

namespace {

// The same path as ScopedSysConfig::Path(); used here because the fixture needs the file absent as
// well as present.
QString SysConfigPath()
{
    return GetAppConfigDir() + "/SysConfig.ini";
}

// Filled by position in SettingsOf and in the expected lists of the tests, so a change in the
// order of the fields must be made in all of them; the neighbouring ints would swap without a
// compile error.
struct KernelSettings
{
    int maxFifoItemPerFrame;
    int card;
    int follower;
    int autoFocus;
    int extensionCard;
    int minFifoSize;
    bool saveSeekCenterInfo;
};

KernelSettings SettingsOf(const CVirtualMachine &p_machine)
{
    return {p_machine.MaxFifoItemPerFrame(),
            p_machine.UpdateFactor(CVirtualMachine::PolledCard),
            p_machine.UpdateFactor(CVirtualMachine::PolledFollower),
            p_machine.UpdateFactor(CVirtualMachine::PolledAutoFocus),
            p_machine.UpdateFactor(CVirtualMachine::PolledExtensionCard),
            p_machine.MinFifoSize(),
            p_machine.IsSaveSeekCenterInfo()};
}

// Compared field by field with EXPECT, so one run reports each setting that differs, under its own
// name.
void ExpectSettings(const KernelSettings &p_actual, const KernelSettings &p_expected)
{
    EXPECT_EQ(p_actual.maxFifoItemPerFrame, p_expected.maxFifoItemPerFrame);
    EXPECT_EQ(p_actual.card, p_expected.card);
    EXPECT_EQ(p_actual.follower, p_expected.follower);
    EXPECT_EQ(p_actual.autoFocus, p_expected.autoFocus);
    EXPECT_EQ(p_actual.extensionCard, p_expected.extensionCard);
    EXPECT_EQ(p_actual.minFifoSize, p_expected.minFifoSize);
    EXPECT_EQ(p_actual.saveSeekCenterInfo, p_expected.saveSeekCenterInfo);
}

// The machine is a local of each test, so it is destroyed before the fixture's console, whose sink
// holds a plain pointer to the record.
class VirtualMachineInit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A run that was broken off skips TearDown and can leave its file behind, which would turn
        // the test of the defaults into one of old values.
        QFile::remove(SysConfigPath());
        GetHardPara()->m_enableVirtualMode = true;
    }
    void TearDown() override { QFile::remove(SysConfigPath()); }

    ScopedLiveParameters saved;
    ConsoleRecord console;
};

} // namespace

TEST_F(VirtualMachineInit, WithoutSysConfigTheKernelSettingsTakeTheirDefaults)
{
    ASSERT_FALSE(QFile::exists(SysConfigPath()));
    TestMachine machine(console);
    machine.Init();
    // In field order: 158 items per frame, update factors 5 for the card, 20 for the follower, 50
    // for the auto focus and 10 for the extension card, then the FIFO minimum of 4096 and no
    // saving.
    ExpectSettings(SettingsOf(machine), {158, 5, 20, 50, 10, 4096, false});
    for (int device = 0; device < CVirtualMachine::PolledDeviceCount; ++device)
        EXPECT_EQ(machine.PollCounter(CVirtualMachine::PolledDevice(device)), 1);
    EXPECT_GE(machine.StartTimeOfDay(), 0);
}

TEST_F(VirtualMachineInit, KernelSettingsAreReadFromSysConfig)
{
    {
        // The inner block ends the QSettings object before Init runs, since its destructor writes
        // pending values to the disk.
        QSettings file(SysConfigPath(), QSettings::IniFormat);
        // The values differ from each other and from the defaults, so a key that is ignored or
        // read into the wrong setting shows up.
        file.setValue("MaxFifoItemPerFrame", 100);
        file.setValue("PRXUpdateFactor", 2);
        file.setValue("ZFUpdateFactor", 3);
        file.setValue("AFUpdateFactor", 4);
        file.setValue("ECUpdateFactor", 6);
        file.setValue("MinFifoSize", 2000);
        file.setValue("IsSaveSeekCenterInfo", true);
    }
    TestMachine machine(console);
    machine.Init();
    ExpectSettings(SettingsOf(machine), {100, 2, 3, 4, 6, 2000, true});
}

TEST_F(VirtualMachineInit, InitRegistersTheActionsOnce)
{
    TestMachine machine(console);
    machine.Init();
    machine.Init();
    EXPECT_EQ(machine.registrarCalls.load(), 1);
}

// The program starts its machine once, but a process may start it again after
// its stop (as one test executable does per suite): the new kernel thread
// runs the steps posted to it, and the actions stay registered once.
TEST_F(VirtualMachineInit, AMachineStartedAgainAfterItsStopRunsItsSteps)
{
    CHardPara &hard = *GetHardPara();
    hard.m_enableVirtualMode = true;
    hard.m_zfConnectType = 0;
    TestMachine machine(console);
    for (int start = 1; start <= 2; ++start) {
        machine.Init();
        // Matters in the second round: a stop request left standing from the first stop would end
        // the new loop at once.
        EXPECT_FALSE(machine.IsStopRequested()) << "start " << start;
        machine.ConnectDevices();
        ASSERT_TRUE(WaitFor([&] { return machine.Card()->IsConnected() == 1; }, VMPatienceMs)) << "start " << start;
        machine.DisconnectDevices();
        // Waited for before the thread is stopped, so that the next round's wait for the
        // connection cannot be met by this round's.
        ASSERT_TRUE(machine.WaitDevicesDisconnected(VMPatienceMs)) << "start " << start;
        ASSERT_TRUE(machine.StopKernelThread(VMPatienceMs)) << "start " << start;
    }
    EXPECT_EQ(machine.registrarCalls.load(), 1);
}

// One row of the table: the two parameters set before Init, and the device classes expected from
// them.
struct DeviceCase
{
    bool virtualMode;
    int zfModel;
    bool simulatedCard;
    enum Follower { Simulated, Udp, Tcp } follower;
};

class VirtualMachineDevices : public ::testing::TestWithParam<DeviceCase>
{
protected:
    ScopedLiveParameters saved;
    ConsoleRecord console;
};

TEST_P(VirtualMachineDevices, CardAndFollowerFollowTheVirtualModeAndTheFollowerModel)
{
    const DeviceCase c = GetParam();
    GetHardPara()->m_enableVirtualMode = c.virtualMode;
    GetHardPara()->m_zfModel = c.zfModel;
    TestMachine machine(console);
    machine.Init();
    ASSERT_NE(machine.Card(), nullptr);
    ASSERT_NE(machine.Follower(), nullptr);
    EXPECT_EQ(machine.FifoCard(), machine.Card());
    // Each cast is compared with a bool, so a row also checks that the other classes are absent.
    // The UDP and TCP follower classes must therefore not derive from one another.
    EXPECT_EQ(dynamic_cast<CSimMCDevice *>(machine.Card()) != nullptr, c.simulatedCard);
    EXPECT_EQ(dynamic_cast<CAtlasMCDevice *>(machine.Card()) != nullptr, !c.simulatedCard);
    EXPECT_EQ(dynamic_cast<CSimZFDevice *>(machine.Follower()) != nullptr, c.follower == DeviceCase::Simulated);
    EXPECT_EQ(dynamic_cast<CLumaZFUDevice *>(machine.Follower()) != nullptr, c.follower == DeviceCase::Udp);
    EXPECT_EQ(dynamic_cast<CLumaZFDevice *>(machine.Follower()) != nullptr, c.follower == DeviceCase::Tcp);
    // The others come with the connection that needs them.
    EXPECT_EQ(machine.AutoFocus(), nullptr);
    EXPECT_EQ(machine.ExtensionCard(), nullptr);
    EXPECT_EQ(machine.Laser(), nullptr);
}

// Virtual mode overrides the follower model, as the row with model 2 shows; without it, model 0
// gives the UDP follower and models 1 and 2 the TCP one.
INSTANTIATE_TEST_SUITE_P(Models, VirtualMachineDevices,
                         ::testing::Values(DeviceCase{true, 0, true, DeviceCase::Simulated},
                                           DeviceCase{true, 2, true, DeviceCase::Simulated},
                                           DeviceCase{false, 0, false, DeviceCase::Udp},
                                           DeviceCase{false, 1, false, DeviceCase::Tcp},
                                           DeviceCase{false, 2, false, DeviceCase::Tcp}));

TEST_F(VirtualMachineInit, TheKernelThreadRunsStepsBeforeAnyDeviceIsOpen)
{
    TestMachine machine(console);
    machine.Init();
    machine.PostImmediateStep(TestStep(&TestMachine::stepRecordPair, {1, 2}));
    ASSERT_TRUE(WaitFor([&] { return !machine.Recorded().empty(); }, VMPatienceMs));
    EXPECT_NE(machine.Card()->IsConnected(), 1);
    EXPECT_NE(machine.Follower()->IsConnected(), 1);
}

// The loop may be inside its body when the machine goes: the destructor
// waits for the body to end before the members the body uses are released.
TEST_F(VirtualMachineInit, TheDestructorWaitsForTheKernelLoopToEnd)
{
    // Both flags are declared before the machine and so outlive it, as the loop body writes to
    // them by reference until the thread ends.
    std::atomic<bool> bodyEntered{false};
    std::atomic<bool> bodyEnded{false};
    auto machine = std::make_unique<TestMachine>(console);
    // The body needs this plain pointer: reset() empties the unique_ptr before it runs the
    // destructor, so a body reading machine would find null there.
    TestMachine *raw = machine.get();
    machine->SetLoopBody([&, raw] {
        bodyEntered = true;
        while (!raw->IsStopRequested())
            std::this_thread::yield();
        // A step still busy when the stop comes, as a device exchange that
        // waits for its time-out, then working on the machine's queue.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Touches a member after the delay; a destructor that did not wait would have released the
        // queue by now.
        raw->Items().QueuedCount();
        bodyEnded = true;
    });
    machine->Init();
    // Without this wait the machine could be destroyed before the body was entered, and the case
    // would not be exercised.
    ASSERT_TRUE(WaitFor([&] { return bodyEntered.load(); }, VMPatienceMs));
    machine.reset();
    EXPECT_TRUE(bodyEnded.load());
}

TEST(VirtualMachineMetaTypes, TheStepArgumentRecordsAreRegisteredByName)
{
    RegisterVMMetaTypes();
    for (const char *name : {"CIOInfo", "CAxisPulse", "AllAxisDistanceJogInfo", "SeekWeldSeamInfo", "CAxisCoord"})
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
    // Values other than zero show that the record's content, not just its type, survives the way
    // through QVariant.
    CIOInfo output;
    output.port = 17;
    output.logic = 1;
    output.pulseTime = 200;
    output.restore = true;
    const QVariant argument = QVariant::fromValue(output);
    EXPECT_STREQ(argument.typeName(), "CIOInfo");
    EXPECT_EQ(argument.value<CIOInfo>().port, 17);
    EXPECT_EQ(argument.value<CIOInfo>().pulseTime, 200);
    EXPECT_TRUE(argument.value<CIOInfo>().restore);
    const AllAxisDistanceJogInfo jog;
    EXPECT_EQ(QVariant::fromValue(jog).value<AllAxisDistanceJogInfo>().axes[3].speed, 1.0);
}

// The console stands before the machine because the machine takes its sink on construction; in
// reverse order, the machine is destroyed first.
class VirtualMachineAxes : public ::testing::Test
{
protected:
    ScopedLiveParameters saved;
    ConsoleRecord console;
    TestMachine machine{console};
};

TEST_F(VirtualMachineAxes, PhysicalAxesMapToLogicalOnlyWhileSwitchedIn)
{
    EXPECT_EQ(machine.GetActiveYAxis(), 1);
    EXPECT_EQ(machine.GetActiveBAxis(), 3);
    EXPECT_EQ(machine.MapToLogicalAxis(5), -1);
    EXPECT_EQ(machine.MapToLogicalAxis(4), -1);
    EXPECT_EQ(machine.MapToLogicalAxis(1), 1);
    EXPECT_EQ(machine.MapToLogicalAxis(3), 3);
    EXPECT_EQ(machine.MapToLogicalAxis(11), -1);
    EXPECT_EQ(machine.MapToLogicalAxis(7), 7);
    EXPECT_EQ(machine.MapToLogicalAxis(0), 0);
    // Physical 5 now serves as logical 1 and physical 4 as logical 3, so physical 1 loses its
    // logical number and gives -1.
    machine.SetActiveAxes(5, 4);
    EXPECT_EQ(machine.MapToLogicalAxis(5), 1);
    EXPECT_EQ(machine.MapToLogicalAxis(1), -1);
    EXPECT_EQ(machine.MapToLogicalAxis(4), 3);
    EXPECT_EQ(machine.MapToPhysicalAxis(1), 5);
    EXPECT_EQ(machine.MapToPhysicalAxis(3), 4);
    EXPECT_EQ(machine.MapToPhysicalAxis(2), 2);
    // An index without a mapping gives 0 in this direction, not the -1 of MapToLogicalAxis.
    EXPECT_EQ(machine.MapToPhysicalAxis(4), 0);
}

TEST_F(VirtualMachineAxes, PulseEquivalentsAreNeverBelowOne)
{
    CAxisPara *axes = GetHardPara()->m_axes;
    axes[AxisSlotX].pulsesPerUnit = 0.0;
    axes[AxisSlotY1].pulsesPerUnit = 500.0;
    axes[AxisSlotY2].pulsesPerUnit = 250.0;
    axes[AxisSlotB2ZV].pulsesPerUnit = 0.5;
    axes[AxisSlotB1].pulsesPerUnit = 100.0;
    axes[AxisSlotB3].pulsesPerUnit = 40.0;
    axes[AxisSlotExtV].pulsesPerUnit = 80.0;
    axes[AxisSlotAutoFocus].pulsesPerUnit = 0.0;
    EXPECT_EQ(machine.GetAxisPulseEquivalent(0), 1.0);
    EXPECT_EQ(machine.GetAxisPulseEquivalent(1), 500.0);
    EXPECT_EQ(machine.GetAxisPulseEquivalent(2), 1.0);
    EXPECT_EQ(machine.GetAxisPulseEquivalent(3), 100.0);
    EXPECT_EQ(machine.GetAxisPulseEquivalent(4), 1.0);
    EXPECT_EQ(machine.GetAxisPulseEquivalent(-1), 1.0);
    // The index stays logical: after the switch, axis 1 reads the Y2 slot (250 instead of 500) and
    // axis 3 the B3 slot (40 instead of 100).
    machine.SetActiveAxes(5, 4);
    EXPECT_EQ(machine.GetAxisPulseEquivalent(1), 250.0);
    EXPECT_EQ(machine.GetAxisPulseEquivalent(3), 40.0);
    EXPECT_EQ(machine.GetExtAxisPulseEquivalent(1), 80.0);
    EXPECT_EQ(machine.GetExtAxisPulseEquivalent(4), 1.0);
    EXPECT_EQ(machine.GetAFAxisPulseEquivalent(), 1.0);
}

TEST_F(VirtualMachineAxes, ADrillPointMatchesWithinATenThousandthInEveryElement)
{
    CAxisCoord drill;
    drill.values = {10, 20, 3, 45, 0.5, 0};
    // With no points set, nothing matches.
    EXPECT_FALSE(machine.HasDrillPoint(drill));
    machine.SetDrillPoints({drill});
    // Two elements are off by 0.00009, one upwards and one downwards, both within 0.0001.
    CAxisCoord near = drill;
    near[0] += 0.00009;
    near[5] -= 0.00009;
    EXPECT_TRUE(machine.HasDrillPoint(near));
    CAxisCoord off = drill;
    // A single element off by 0.00011 is enough to refuse the match, though the other five are
    // equal.
    off[4] += 0.00011;
    EXPECT_FALSE(machine.HasDrillPoint(off));
}
