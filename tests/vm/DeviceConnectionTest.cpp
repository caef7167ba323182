// The connection and disconnection steps on the machine's own kernel thread,
// against the card peer on the loopback interface.

#include "VMTestSupport.h"

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "ModbusRtuPeer.h"
#include "PseudoTerminal.h"
#include "Tools/AppDirs.h"
#include "WaitFor.h"
#include "devices/IAFDevice.h"
#include "devices/IECDevice.h"
#include "devices/ILaserDevice.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "ui/CHardParamDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Drives the steps that connect, disconnect and reconnect the devices, and judges them by the
// register traffic the loopback peers recorded. The fixtures first fill the process-wide machine
// parameters and then call Init. A test posts work to the kernel thread, which runs it in the
// order posted, so a wait has to stand between a post and the checks on its result. Later cases
// build on the same connection: focus moves, the parameter dialog, and a card that comes back
// after a loss.
constexpr int ProtocolFlagRegister = 1452;

// Matches one whole write: the start register and the complete word list must both be equal. A
// longer write that begins at the same register does not count, so {0} is not found in a write of
// {0, 1}.
bool Wrote(CardPeer &p_peer, int p_register, std::vector<int32_t> p_words)
{
    // One local copy supplies both ends of the search; iterators from two separate calls might not
    // belong to the same container.
    const auto writes = p_peer.writes();
    return std::find(writes.begin(), writes.end(), std::make_pair(p_register, p_words)) != writes.end();
}

// Opens the card directly instead of through the connection step, so these cases depend on the
// disconnection alone.
class DeviceDisconnection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_machineType = 1;
        machine.Init();
        // Open reports success as 1. A fatal failure here makes the framework skip the test body,
        // while TearDown still runs.
        ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.start())), 1);
    }
    void TearDown() override { machine.Card()->Close(); }

    // Members are destroyed in reverse order, so the parameters outlive the machine that works
    // with them, and the console outlives the machine constructed on it.
    ScopedLiveParameters saved;
    CardPeer cardPeer{4};
    ConsoleRecord console;
    TestMachine machine{console};
};

} // namespace

TEST_F(DeviceDisconnection, TheStepClearsTheProtocolFlagClosesTheCardAndTheThreadThenJoins)
{
    machine.DisconnectDevices();
    ASSERT_TRUE(machine.WaitDevicesDisconnected(VMPatienceMs));
    EXPECT_TRUE(Wrote(cardPeer, ProtocolFlagRegister, {0}));
    // Only 1 means connected, so the check accepts every other value as closed.
    EXPECT_NE(machine.Card()->IsConnected(), 1);

    EXPECT_TRUE(machine.StopKernelThread(VMPatienceMs));
    EXPECT_TRUE(machine.IsStopRequested());
}

// Tries three busy states in turn on one open card. The wait succeeds each time although nothing
// is closed: it reports that the step has finished, not that the devices are gone.
TEST_F(DeviceDisconnection, IsRefusedWithAMessageWhileTheMachineIsBusy)
{
    for (int state : {VMStateActionList, VMStateFifoRunning, VMStateHalting}) {
        machine.SetState(state);
        machine.DisconnectDevices();
        ASSERT_TRUE(machine.WaitDevicesDisconnected(VMPatienceMs));
        EXPECT_EQ(machine.Card()->IsConnected(), 1) << state;
    }
    // Checked after all three refusals: had any of them got as far as the card, the flag would
    // have been cleared once.
    EXPECT_FALSE(Wrote(cardPeer, ProtocolFlagRegister, {0}));
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    // The state number is part of the text, so this line can come from just one of the three
    // refusals, and the count of 1 also rules out a repeated message.
    EXPECT_EQ(console.Lines().count(
                  "The devices can not be disconnected while the machine is busy (state 3), please stop process first"),
              1);
}

TEST(DeviceDisconnectionWait, WithoutAKernelThreadThereIsNothingToWaitFor)
{
    ConsoleRecord console;
    TestMachine machine(console);
    // Init was not called, so no thread exists to run the step. The wait then returns false, while
    // stopping the absent thread still counts as success.
    machine.DisconnectDevices();
    EXPECT_FALSE(machine.WaitDevicesDisconnected(VMPatienceMs));
    EXPECT_TRUE(machine.StopKernelThread(VMPatienceMs));
}

TEST(DeviceLinks, WithoutSysConfigEachDeviceTakesItsDefaults)
{
    ScopedLiveParameters saved;
    // With the file gone every value below must come from the built-in defaults, not from what an
    // earlier test left behind.
    QFile::remove(ScopedSysConfig::Path());
    const CDeviceSettings card = CVirtualMachine::LinkSettingsOf(CVirtualMachine::LinkCard);
    EXPECT_EQ(card.port, 502);
    EXPECT_EQ(card.ConnTimeout, 1000);
    EXPECT_EQ(card.ConnRetries, 2);
    EXPECT_EQ(card.SendRecvTimeout, 500);
    EXPECT_EQ(card.SendRecvRetries, 3);
    EXPECT_EQ(card.RetryInterval, 100);
    EXPECT_EQ(card.BaudRate, 9600);
    // Model 0 borrows the card's address but keeps its own port and time-out: 999 and 800 against
    // the card's 502 and 500.
    GetHardPara()->m_zfModel = 0;
    const CDeviceSettings onCard = CVirtualMachine::LinkSettingsOf(CVirtualMachine::LinkFollower);
    EXPECT_EQ(onCard.address, card.address) << "the follower inside the card";
    EXPECT_EQ(onCard.port, 999);
    EXPECT_EQ(onCard.SendRecvTimeout, 800);
    // A model without defaults yields an empty address and port 0 rather than the settings of
    // another model.
    GetHardPara()->m_zfModel = 7;
    const CDeviceSettings unknown = CVirtualMachine::LinkSettingsOf(CVirtualMachine::LinkFollower);
    EXPECT_TRUE(unknown.address.isEmpty());
    EXPECT_EQ(unknown.port, 0);
    GetHardPara()->m_enableAdvancedAfSerialPort = true;
    EXPECT_EQ(CVirtualMachine::LinkSettingsOf(CVirtualMachine::LinkAutoFocus).port, 666);
    EXPECT_EQ(CVirtualMachine::LinkSettingsOf(CVirtualMachine::LinkExtensionCard).ConnTimeout, 500);
    // The laser's port follows the machine parameter, so 5 here must come back as port 5.
    GetHardPara()->m_serialPort = 5;
    const CDeviceSettings laser = CVirtualMachine::LinkSettingsOf(CVirtualMachine::LinkLaser);
    EXPECT_EQ(laser.port, 5);
    EXPECT_EQ(laser.SendRecvTimeout, 200);
}

namespace {

constexpr int CardVersionRegister = 1004;
constexpr int FollowerVersionRegister = 1002;

// A machine whose devices are all peers on the loopback interface, named in
// "SysConfig.ini"; the connection runs on the machine's own kernel thread.
class DeviceConnection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        // With virtual mode off the devices talk to the peers; it is set before Init, like all the
        // parameters here.
        hard.m_enableVirtualMode = false;
        hard.m_machineType = 1;
        hard.m_zfConnectType = 1;
        hard.m_zfModel = 1;
        // The three optional devices start switched off. A test that wants one sets its type
        // before calling Connect.
        hard.m_afConnectType = 0;
        hard.m_extendCardConnectType = 0;
        hard.m_laserConnectType = 0;
        hard.m_enableEncoder4Multiplier = false;
        hard.m_enableDoubleDriverAlarm = false;
        hard.m_systemStartAutoOpenOutput.port = 0;
        hard.m_daDefaultEnable = false;
        hard.m_fifoWarnThresholdNum = 30;
        hard.m_aPositiveLimitMapping = 0;
        hard.m_aNegativeLimitMapping = 0;
        hard.m_zPositiveLimitMapping = 6;
        hard.m_zNegativeLimitMapping = 0;
        hard.m_zOriginMapping = 0;
        // The tolerance reaches the card in pulses: 0.5 units at 100 pulses per unit gives the 50
        // expected in register 1228, followed by the 300 of the time.
        hard.m_doubleDriverTolerance = 0.5;
        hard.m_doubleDriverToleranceTime = 300;
        for (int record = 0; record < AxisSlotCount; ++record) {
            hard.m_axes[record] = CAxisPara();
            // The round scale keeps expected values easy to work out: 5000 pulses are 50 mm.
            hard.m_axes[record].pulsesPerUnit = 100.0;
            hard.m_axes[record].axisIndex = record;
        }
        hard.m_axes[AxisSlotY1].limitType = 1;
        hard.m_axes[AxisSlotY1].doubleDriver = true;
        hard.m_axes[AxisSlotB2ZV].axisType = 1;
        // The same number names the pseudo terminal, so the laser opens the port the test has set
        // up.
        hard.m_serialPort = comNumber;
        GetRawSysPara()->m_enableSoftLimit = true;
        // The versions pack two numbers: 10123 is read as major 1 with firmware 123, and the
        // follower's 1400 as firmware 400.
        cardPeer.setRegister(CardVersionRegister, 10123);
        followerPeer.setRegister(FollowerVersionRegister, 1400);
        machine.Init();
    }
    // Shuts down in a fixed order: the laser on its own thread, then the kernel thread, and the
    // remaining devices last, when no kernel cycle can be using them.
    void TearDown() override
    {
        // The laser's port belongs to the kernel thread, which opened it.
        if (machine.Laser() && !machine.IsStopRequested()) {
            machine.PostImmediateStep(TestStep(&TestMachine::stepCloseLaser));
            WaitForKernel();
        }
        machine.StopKernelThread(VMPatienceMs);
        machine.Card()->Close();
        machine.Follower()->Close();
        // The focus and extension objects are created by a connection that has them switched on,
        // so both may still be null here.
        if (machine.AutoFocus())
            machine.AutoFocus()->Close();
        if (machine.ExtensionCard())
            machine.ExtensionCard()->Close();
    }

    // Posts the connection and waits for it: a step posted after it runs after it.
    void Connect()
    {
        machine.ConnectDevices();
        WaitForKernel();
    }
    // Posts a marker step and waits until the record grows. Steps run in order, so everything
    // posted earlier has finished by then. On a time-out the assertion leaves this helper only and
    // the test goes on, which is why tests check the connection state themselves.
    void WaitForKernel()
    {
        // Read before the post; read afterwards, it could already include the marker, and the wait
        // would never see the record grow.
        const size_t before = machine.Recorded().size();
        machine.PostImmediateStep(TestStep(&TestMachine::stepRecordPair, {0, 0}));
        ASSERT_TRUE(WaitFor([&] { return machine.Recorded().size() > before; }, VMPatienceMs));
    }
    // The card's parameter-register writes (1200 and above), in order.
    std::vector<std::pair<int, std::vector<int32_t>>> ParameterWrites()
    {
        // An empty result means that the card was not configured, because the lower registers are
        // left out.
        std::vector<std::pair<int, std::vector<int32_t>>> writes;
        for (const auto &write : cardPeer.writes())
            if (write.first >= 1200)
                writes.push_back(write);
        return writes;
    }

    ScopedLiveParameters saved;
    CardPeer cardPeer{4};
    CardPeer followerPeer{2, false};
    ModbusRtuPeer focusPeer;
    CardPeer extensionPeer{2, false};
    // Members are initialised in the order they are declared: this number must exist before the
    // pseudo terminal uses it, and the peers before the settings below start them and take their
    // ports.
    const int comNumber = UniqueComNumber();
    ScopedSysConfig config{{{"PRX_IP", "127.0.0.1"},
                            {"PRX_Port", cardPeer.start()},
                            {"ZF_IP", "127.0.0.1"},
                            {"ZF_Port", followerPeer.start()},
                            {"AF_IP", "127.0.0.1"},
                            {"AF_Port", focusPeer.start()},
                            {"EC_IP", "127.0.0.1"},
                            {"EC_Port", extensionPeer.start()}}};
    PseudoTerminal laserPeer{comNumber};
    ConsoleRecord console;
    // Declared last and so destroyed first, while the peers, the settings and the console it works
    // with still exist.
    TestMachine machine{console};
};

} // namespace

// Compares the complete list of writes, so a missing, additional or reordered write fails the
// test. Each changed parameter in SetUp may therefore change the list here.
TEST_F(DeviceConnection, TheCardIsConfiguredFromTheMachineParametersRegisterByRegister)
{
    // What the card held before: the soft limits are switched on the word
    // written during this configuration, not on the one read before it.
    cardPeer.setRegister(1244, 0);
    Connect();
    ASSERT_EQ(machine.Card()->IsConnected(), 1);
    // Register 1244 appears twice: 0x60F3 first, then 0x63F3, which is the same word with 0x300
    // added. Built on the earlier reading of 0, the second write would have been just 0x300. The
    // protocol flag is set to 1 as the last write.
    const std::vector<std::pair<int, std::vector<int32_t>>> expected{
        {1288, {0}},
        {1284, {15}},
        {1304, {0x0 | 0x1 << 4 | 0x2 << 8 | 0x3 << 12 | 0x10000 | 0x20000 | 0x80000}},
        {1244, {0x60F3}},
        {1228, {0x20, 50, 300}},
        {1248, {0x38}},
        {1244, {0x63F3}},
        {1588, {6}},
        {1312, {150000}},
        {1404, {30}},
        {1452, {1}}};
    EXPECT_EQ(ParameterWrites(), expected);
    const CVirtualMachine::CDeviceVersions versions = machine.DeviceVersions();
    EXPECT_EQ(versions.cardMajor, 1);
    EXPECT_EQ(versions.cardFirmware, 123);
    EXPECT_TRUE(versions.cardAccepted);
    EXPECT_EQ(versions.followerFirmware, 400);
    EXPECT_TRUE(versions.followerAccepted);
    // The follower: its update time-out; the curve batch limit of its model.
    const auto followerWrites = followerPeer.writes();
    EXPECT_NE(std::find(followerWrites.begin(), followerWrites.end(),
                        std::make_pair(2066, std::vector<int32_t>{100000})),
              followerWrites.end());
}

// The card reports firmware 123 and the minimum is raised to 200, so the version check fails. The
// card link itself stays open, but nothing else is opened or configured.
TEST_F(DeviceConnection, ACardBelowTheMinimumFirmwareLeavesEverythingElseClosed)
{
    const QString softConfig = GetResourcesDir() + "/SoftConfig.ini";
    QFile::remove(softConfig);
    // The temporary settings object writes the file when it is destroyed at the end of this
    // statement, so the minimum is on disk before the connection reads it.
    QSettings(softConfig, QSettings::IniFormat).setValue("PRX_MinHardVer", 200);
    CHardPara &hard = *GetHardPara();
    // All three are switched on so that the null pointers below show the effect of the refused
    // card, not of devices that were disabled anyway.
    hard.m_afConnectType = 1;
    hard.m_extendCardConnectType = 1;
    hard.m_laserConnectType = 4;
    Connect();
    // Removed as soon as the connection has run, and before the checks, so that the raised minimum
    // cannot reach another test.
    QFile::remove(softConfig);
    EXPECT_EQ(machine.Card()->IsConnected(), 1);
    EXPECT_FALSE(machine.DeviceVersions().cardAccepted);
    EXPECT_NE(machine.Follower()->IsConnected(), 1);
    EXPECT_EQ(machine.AutoFocus(), nullptr);
    EXPECT_EQ(machine.ExtensionCard(), nullptr);
    EXPECT_EQ(machine.Laser(), nullptr);
    EXPECT_TRUE(ParameterWrites().empty()) << "the card is not configured";
}

TEST_F(DeviceConnection, ALaterConnectionReusesTheObjectsAndTheDisconnectionLeavesTheLaserOpen)
{
    CHardPara &hard = *GetHardPara();
    hard.m_afConnectType = 1;
    hard.m_extendCardConnectType = 1;
    hard.m_laserConnectType = 4;
    Connect();
    // The pointers are kept to compare identity after the second connection, and to query the same
    // objects again after the disconnection.
    IAFDevice *focus = machine.AutoFocus();
    IECDevice *extension = machine.ExtensionCard();
    ILaserDevice *laser = machine.Laser();
    ASSERT_NE(focus, nullptr);
    ASSERT_NE(extension, nullptr);
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(focus->IsConnected(), 1);
    EXPECT_EQ(extension->IsConnected(), 1);
    EXPECT_EQ(laser->IsOpen(), 1);
    Connect();
    EXPECT_EQ(machine.AutoFocus(), focus);
    EXPECT_EQ(machine.ExtensionCard(), extension);
    EXPECT_EQ(machine.Laser(), laser);

    // Drops the configuration writes of both connections, so the exact comparison below sees the
    // disconnection alone.
    cardPeer.clearRequests();
    machine.DisconnectDevices();
    ASSERT_TRUE(machine.WaitDevicesDisconnected(VMPatienceMs));
    EXPECT_EQ(cardPeer.writes(), (std::vector<std::pair<int, std::vector<int32_t>>>{{1452, {0}}}));
    EXPECT_NE(machine.Card()->IsConnected(), 1);
    EXPECT_NE(machine.Follower()->IsConnected(), 1);
    EXPECT_NE(focus->IsConnected(), 1);
    EXPECT_NE(extension->IsConnected(), 1);
    EXPECT_EQ(laser->IsOpen(), 1);
}

// The connection step does run, but finds the machine in a busy state and leaves the card closed.
// Waiting on the kernel still works, since the marker step is accepted in this state.
TEST_F(DeviceConnection, IsRefusedWithAMessageWhileAProcedureRuns)
{
    machine.SetState(VMStatePlcList);
    Connect();
    EXPECT_NE(machine.Card()->IsConnected(), 1);
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    EXPECT_TRUE(console.Lines().contains(
        "The devices can not be connected while the machine is busy (state 5), please stop process first"));
}

// The focus steps with the head of its own connected, and switched off.
TEST_F(DeviceConnection, TheFocusHeadMovesToTheStagesFocusInThousandths)
{
    GetHardPara()->m_afConnectType = 1;
    GetRawSysPara()->m_curProcessLayer = 3;
    GetLayerPara(3)->m_stages[2].focusPosition = -1.25;
    Connect();
    ASSERT_NE(machine.AutoFocus(), nullptr);
    // Forgets the exchanges of the connection, so that the move must account for the single
    // request expected below.
    focusPeer.clearRequests();
    CVMStep move{&CVirtualMachine::stepAFMoveToFocus, {2, 12.5}, QString()};
    EXPECT_EQ(machine.CallStep(move), 1);
    const std::vector<ModbusRtuPeer::Request> requests = focusPeer.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].address, 101);
    std::vector<int32_t> words;
    // Each 32-bit value arrives as two 16-bit registers, low half first: -1250 comes as 0xFB1E and
    // 0xFFFF. The bound i + 1 keeps a leftover odd register from being read past the end.
    for (size_t i = 0; i + 1 < requests[0].values.size(); i += 2)
        words.push_back(int32_t(uint32_t(requests[0].values[i]) | uint32_t(requests[0].values[i + 1]) << 16));
    // Positions are sent in thousandths: 12.5 becomes 12500, and the stage's -1.25 becomes -1250.
    EXPECT_EQ(words, (std::vector<int32_t>{3, 12500, -1250}));

    // Standing with sub-state 5 is not done; 4 is; a moving head is not.
    const auto waitWith = [&](int p_state, int p_subState) {
        focusPeer.setValue(1010, p_state);
        focusPeer.setValue(1012, p_subState);
        CVMStep wait{&CVirtualMachine::stepAFWaitMoveDone, {}, QString()};
        return machine.CallStep(wait);
    };
    EXPECT_EQ(waitWith(2, 5), 0);
    EXPECT_EQ(waitWith(2, 4), 1);
    EXPECT_EQ(waitWith(3, 0), 0);

    // Switched off (with the kernel thread stopped, which reads the type).
    ASSERT_TRUE(machine.StopKernelThread(VMPatienceMs));
    GetHardPara()->m_afConnectType = 0;
    focusPeer.clearRequests();
    // With the type at 0 each step reports done at once, so a list that contains focus steps is
    // not held up on a machine without the head.
    for (CVMStep::Callback step : {&CVirtualMachine::stepAFRefreshParams, &CVirtualMachine::stepAFSaveParams,
                                   &CVirtualMachine::stepAFRestart, &CVirtualMachine::stepAFStop,
                                   &CVirtualMachine::stepAFGoOrigin, &CVirtualMachine::stepAFWaitMoveDone}) {
        CVMStep call{step, {}, QString()};
        EXPECT_EQ(machine.CallStep(call), 1);
    }
    CVMStep jog{&CVirtualMachine::stepAFJog, {1.0, 2.0}, QString()};
    EXPECT_EQ(machine.CallStep(jog), 1);
    // The very step that sent a request earlier now sends none, which shows that the type is
    // looked at on each call.
    EXPECT_EQ(machine.CallStep(move), 1);
    EXPECT_TRUE(focusPeer.requests().empty());
}

TEST_F(DeviceConnection, ReconnectingThePeripheralsLeavesTheCardAlone)
{
    GetHardPara()->m_afConnectType = 1;
    GetHardPara()->m_laserConnectType = 4;
    Connect();
    ASSERT_NE(machine.AutoFocus(), nullptr);
    cardPeer.clearRequests();
    followerPeer.clearRequests();
    // Reopens the follower, the focus head and the laser; the card's link and its configuration
    // stay as they are.
    machine.ReconnectPeripherals();
    WaitForKernel();
    EXPECT_EQ(machine.Follower()->IsConnected(), 1);
    EXPECT_EQ(machine.AutoFocus()->IsConnected(), 1);
    EXPECT_EQ(machine.Laser()->IsOpen(), 1);
    EXPECT_EQ(machine.Card()->IsConnected(), 1);
    EXPECT_TRUE(ParameterWrites().empty()) << "the card is not configured again";
    // No version check (the kernel's status polls aside): only the update time-out.
    for (const CardPeer::Request &request : followerPeer.requests())
        EXPECT_NE(request.address, FollowerVersionRegister);
    EXPECT_EQ(followerPeer.writes(), (std::vector<std::pair<int, std::vector<int32_t>>>{{2066, {100000}}}));
}

// OK of the machine parameter dialog after an edit: the machine file is
// saved, then every device is closed (the card's protocol flag cleared) and
// opened again with the new values (the card configured anew).
TEST_F(DeviceConnection, MachineParametersSavedWithOkReopenTheDevices)
{
    BuildManualParaIndex();
    BuildHardParaIndex();
    Connect();
    ASSERT_EQ(machine.Card()->IsConnected(), 1);
    cardPeer.clearRequests();
    CHardParamDlg dialog(&machine);
    dialog.show();
    dialog.RefreshPages();
    auto *maxLength = dialog.findChild<QLineEdit *>("X Axis.Max Length");
    ASSERT_NE(maxLength, nullptr);
    // A field takes the keyboard focus only in the active window, and the key events below rely on
    // that focus.
    QApplication::setActiveWindow(&dialog);
    maxLength->setFocus();
    // Selecting the old text makes the typed digits replace it instead of being added to it.
    maxLength->selectAll();
    QTest::keyClicks(maxLength, "2345");
    // Leaving the field completes the edit, and the dialog then lists exactly one changed
    // parameter.
    QTest::keyClick(maxLength, Qt::Key_Tab);
    ASSERT_EQ(dialog.ChangedParas().size(), 1u);
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == "OK")
            button->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(GetHardPara()->m_axes[AxisSlotX].maxLength, 2345.0);
    // OK has posted its work to the kernel by now, so the marker step comes after both the closing
    // and the reopening.
    WaitForKernel();
    EXPECT_EQ(machine.Card()->IsConnected(), 1);
    EXPECT_EQ(machine.Follower()->IsConnected(), 1);
    const auto writes = cardPeer.writes();
    const auto cleared = std::find(writes.begin(), writes.end(), std::make_pair(ProtocolFlagRegister, std::vector<int32_t>{0}));
    ASSERT_NE(cleared, writes.end()) << "closed";
    // The search starts at the clearing write, so a 1 found here proves the order: closed first,
    // configured afterwards.
    EXPECT_NE(std::find(cleared, writes.end(), std::make_pair(ProtocolFlagRegister, std::vector<int32_t>{1})), writes.end())
        << "configured again after the close";
}

namespace {

// A card lost while the machine stands, as it comes back to the operator's
// connection: where it was, or counting from 0 again (a card that started
// again on the same address).
struct CardBack
{
    const char *name;
    // Selects which peer answers after the loss and is also the expected verdict, so both rows
    // share one test body.
    bool startedAgain;
};

// The test framework finds this by argument lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const CardBack &p_row, std::ostream *p_stream)
{
    *p_stream << p_row.name;
}

constexpr int CardHomedAxesRegister = 1012;
constexpr int CardXPulseRegister = 1032;
constexpr int CardYPulseRegister = 1036;
constexpr int CardFrameIndexRegister = 1088;

// The base fixture has no parameter of its own, so the parameter interface is added beside it.
class CardPlaceAtConnection : public DeviceConnection, public ::testing::WithParamInterface<CardBack>
{
};

} // namespace

// The connection checks the card it reaches again against the place it read
// last before the loss; the console says what differs.
TEST_P(CardPlaceAtConnection, TheConnectionFindsWhetherTheCardKeptItsPlace)
{
    // X at 50 mm, Y at 92.5 mm, both homed, 40 frames taken.
    cardPeer.setRegister(CardHomedAxesRegister, 0b11);
    cardPeer.setRegister(CardXPulseRegister, 5000);
    cardPeer.setRegister(CardYPulseRegister, 9250);
    cardPeer.setRegister(CardFrameIndexRegister, 40);
    Connect();
    // Waits until the kernel has read Y, index 1, because the later comparison needs a place that
    // was read before the loss.
    ASSERT_TRUE(WaitFor([&] { return machine.GetAxisPulses(false)[1] == 9250; }, VMPatienceMs));
    cardPeer.stop();
    // The loss has to be noticed before the peer returns, otherwise there would be no reconnection
    // to check.
    ASSERT_TRUE(WaitFor([&] { return machine.Card()->IsConnected() == 0; }, VMPatienceMs));

    // A fresh peer stands for the restarted card. Only its version is set, so that it passes the
    // version check; its positions, homed axes and frame index read 0.
    CardPeer startedAgain{4};
    startedAgain.setRegister(CardVersionRegister, 10123);
    CardPeer &back = GetParam().startedAgain ? startedAgain : cardPeer;
    // Uses the old port again, because the settings file still names it.
    back.start(cardPeer.port());
    machine.DisconnectDevices();
    Connect();
    ASSERT_EQ(machine.Card()->IsConnected(), 1);
    WaitForKernel();
    EXPECT_EQ(machine.IsCardPlaceLost(), GetParam().startedAgain);
    const QString line("The motion card was reached again after it was lost, but it did not keep its place (its FIFO "
                       "frame index is 0, was 40; its homed axes are 0000, were 0011; X stands at 0.000, was at "
                       "50.000; Y stands at 0.000, was at 92.500): the machine's position is not known. Home the "
                       "axes before the run goes on.");
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    // Checks both directions: the line must appear for a restarted card and must be absent for one
    // that kept its place.
    EXPECT_EQ(console.Lines().contains(line), GetParam().startedAgain) << console.Lines().join('\n').toStdString();
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rows, CardPlaceAtConnection,
                         ::testing::Values(CardBack{"AsItWas", false}, CardBack{"StartedAgain", true}),
                         [](const ::testing::TestParamInfo<CardBack> &p_info) { return p_info.param.name; });
