// The connection and disconnection steps on the machine's own kernel thread,
// against the card peer on the loopback interface.

#include "VMTestSupport.h"

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "WaitFor.h"
#include "devices/IMCDevice.h"

#include <gtest/gtest.h>

namespace {

constexpr int ProtocolFlagRegister = 1452;

bool Wrote(CardPeer &p_peer, int p_register, std::vector<int32_t> p_words)
{
    const auto writes = p_peer.writes();
    return std::find(writes.begin(), writes.end(), std::make_pair(p_register, p_words)) != writes.end();
}

class DeviceDisconnection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_machineType = 1;
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.start())), 1);
    }
    void TearDown() override { machine.Card()->Close(); }

    SavedMachineValues saved;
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
    EXPECT_NE(machine.Card()->IsConnected(), 1);

    EXPECT_TRUE(machine.StopKernelThread(VMPatienceMs));
    EXPECT_TRUE(machine.IsStopRequested());
}

TEST_F(DeviceDisconnection, IsRefusedWithAMessageWhileTheMachineIsBusy)
{
    for (int state : {VMStateActionList, VMStateFifoRunning, VMStateHalting}) {
        machine.SetState(state);
        machine.DisconnectDevices();
        ASSERT_TRUE(machine.WaitDevicesDisconnected(VMPatienceMs));
        EXPECT_EQ(machine.Card()->IsConnected(), 1) << state;
    }
    EXPECT_FALSE(Wrote(cardPeer, ProtocolFlagRegister, {0}));
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    EXPECT_EQ(console.Lines().count(
                  "The devices can not be disconnected while the machine is busy (state 3), please stop process first"),
              1);
}

TEST(DeviceDisconnectionWait, WithoutAKernelThreadThereIsNothingToWaitFor)
{
    ConsoleRecord console;
    TestMachine machine(console);
    machine.DisconnectDevices();
    EXPECT_FALSE(machine.WaitDevicesDisconnected(VMPatienceMs));
    EXPECT_TRUE(machine.StopKernelThread(VMPatienceMs));
}
