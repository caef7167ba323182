// The axis, sensor and homing steps against the card peer of the driver tests.

#include "MachineWithPeers.h"
#include "PeerRegisters.h"
#include "vm/VMMetaTypes.h"
#include "vm/VMStepAliases.h"

#include <gtest/gtest.h>

namespace {

// One bit per axis from bit 0: X is 1, Y is 2, Z is 4 and B is 8. The axis masks passed to the
// steps use the same bits, so 15 chooses all four.
constexpr int CardHomed = 1012;
constexpr int CardDualDriver = 1228;

using CardWrites = std::vector<std::pair<int, std::vector<int32_t>>>;

// Fixture for single steps: a test sets parameters and card registers, calls a step directly with
// Run and looks at what the card peer recorded. Run gives 1 for a finished step, 0 for one to be
// called again and -2 for a failed one.
class HomingSteps : public MachineWithPeers
{
protected:
    void BeforeInit() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_machineType = 1;
        hard.m_useDoubleGoOriginMode = false;
        hard.m_enableDoubleDriverAlarm = false;
        // Every record starts from the defaults, so a test sees only the values set here and its
        // own.
        for (int record = 0; record < AxisSlotCount; ++record) {
            CAxisPara &axis = hard.m_axes[record];
            axis = CAxisPara();
            axis.pulsesPerUnit = 100.0;
            axis.goOriginFastSpeed = 20.0;
            axis.goOriginSlowSpeed = 2.0;
            axis.goOriginOffset = 1.5;
            axis.maxLength = 1000.0;
        }
        GetRawSysPara()->m_shortTailEnable = false;
    }

    CardWrites WritesTo(int p_register)
    {
        CardWrites found;
        for (const auto &write : cardPeer.writes())
            if (write.first == p_register)
                found.push_back(write);
        return found;
    }
    void SetHomed(int p_bits) { cardPeer.setRegister(CardHomed, p_bits); }
};

} // namespace

TEST_F(HomingSteps, OnlyUnhomedAxesAreHomedWithoutAllAndEveryChosenOneWithIt)
{
    // Y counts as homed already, so the mask 2 leaves no axis to home: the step succeeds without
    // writing the block.
    SetHomed(0b0010);
    EXPECT_EQ(Run(&CVirtualMachine::stepGoOrigin, {2, false}), 1);
    EXPECT_TRUE(WritesTo(CardGoOriginBlock).empty());

    // All (also when the argument is missing): Y is homed again.
    EXPECT_EQ(Run(&CVirtualMachine::stepGoOrigin, {2}), 1);
    const CardWrites writes = WritesTo(CardGoOriginBlock);
    ASSERT_EQ(writes.size(), 1u);
    // The block is the mask word and then six values for each of the four axes, although only Y is
    // chosen. Of the six, 2000 is the fast speed 20.0 x 100, 200 the slow speed 2.0 x 100 and 150
    // the offset 1.5 x 100.
    std::vector<int32_t> expected{0b0010};
    for (int axis = 0; axis < 4; ++axis)
        expected.insert(expected.end(), {2000, 200, 20000, 200000, 150, 0});
    EXPECT_EQ(writes[0].second, expected);
}

TEST_F(HomingSteps, TheCommandWordCarriesDirectionSignalsAndTheDoubleMode)
{
    CHardPara &hard = *GetHardPara();
    hard.m_axes[AxisSlotX].goOriginDirection = 1;
    hard.m_axes[AxisSlotX].goOriginSampleSignal = 1;
    hard.m_axes[AxisSlotX].limitType = 1;
    hard.m_axes[AxisSlotB2ZV].homeType = 1;
    hard.m_axes[AxisSlotB2ZV].goOriginUseZSignal = true;
    hard.m_axes[AxisSlotB1].goOriginSampleSignal = 2; // never homed
    hard.m_axes[AxisSlotY1].axisType = 1;              // disabled: never homed
    hard.m_useDoubleGoOriginMode = true;
    EXPECT_EQ(Run(&CVirtualMachine::stepGoOrigin, {15, true}), 1);
    const CardWrites writes = WritesTo(CardGoOriginBlock);
    ASSERT_EQ(writes.size(), 1u);
    // Each axis keeps its own place within the groups of four bits: X has bits 0, 8, 12 and 16, Z
    // has bits 2, 14 and 22. The 0x80 added below comes from the double mode.
    const uint32_t x = 0x1 | 0x100 | 0x10000 | 0x1000;
    const uint32_t z = 0x4 | 0x4000 | 0x400000;
    EXPECT_EQ(uint32_t(writes[0].second.at(0)), x | z | 0x80);

    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepGoOrigin, {10, true}), 1) << "Y disabled, B without homing";
    EXPECT_TRUE(WritesTo(CardGoOriginBlock).empty());
}

TEST_F(HomingSteps, SoftLimitsAreWrittenOnlyForHomedXAndY)
{
    SetHomed(0b1101); // X, Z and B homed, Y not
    EXPECT_EQ(Run(&CVirtualMachine::stepSetSoftLimits, {15}), 1);
    // X: 100 x (1000 + 0 + 0.5) and 100 x (0 - 0.5).
    EXPECT_EQ(WritesTo(CardSoftLimits), (CardWrites{{CardSoftLimits, {100050, -50}}}));
    EXPECT_TRUE(WritesTo(CardSoftLimits + 8).empty());

    cardPeer.clearRequests();
    SetHomed(0b0010);
    // The range now runs from -1000 to 0, so Y gets 100 x (-1000 + 1000 + 0.5) = 50 and 100 x
    // (-1000 - 0.5) = -100050. Y's pair lies 8 registers after X's.
    GetHardPara()->m_axes[AxisSlotY1].startPosition = -1000.0; // homing positive
    EXPECT_EQ(Run(&CVirtualMachine::stepSetSoftLimits, {2}), 1);
    EXPECT_EQ(WritesTo(CardSoftLimits + 8), (CardWrites{{CardSoftLimits + 8, {50, -100050}}}));
    EXPECT_TRUE(WritesTo(CardSoftLimits).empty());
}

TEST_F(HomingSteps, TheYDoubleDriverSetsItsBitsAndKeepsTheRest)
{
    // The bits 0x0101 belong to neither driver and have to survive all four steps. Y on adds 0x60;
    // B on with the alarm enabled adds 0x80 and 0x8000; Y off takes out 0x60 and 0x8000, and B off
    // takes out the last 0x80.
    cardPeer.setRegister(CardDualDriver, 0x0101);
    EXPECT_EQ(Run(&CVirtualMachine::stepYDoubleDriverOn), 1);
    EXPECT_EQ(cardPeer.getRegister(CardDualDriver), 0x0161);
    GetHardPara()->m_enableDoubleDriverAlarm = true;
    EXPECT_EQ(Run(&CVirtualMachine::stepBDoubleDriverOn), 1);
    EXPECT_EQ(cardPeer.getRegister(CardDualDriver), 0x81E1);
    EXPECT_EQ(Run(&CVirtualMachine::stepYDoubleDriverOff), 1);
    EXPECT_EQ(cardPeer.getRegister(CardDualDriver), 0x0181);
    EXPECT_EQ(Run(&CVirtualMachine::stepBDoubleDriverOff), 1);
    EXPECT_EQ(cardPeer.getRegister(CardDualDriver), 0x0101);
}

TEST_F(HomingSteps, MotionIsDoneOnTheSecondStillPollInARow)
{
    cardPeer.setRegister(CardRunState, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitMotionDone), 0);
    cardPeer.setRegister(CardRunState, 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitMotionDone), 0);
    // The moving poll in between has reset the count, so this still poll is the first again and
    // only the next one ends the wait.
    cardPeer.setRegister(CardRunState, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitMotionDone), 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitMotionDone), 1);
}

TEST_F(HomingSteps, AMoveThatEndsBeforeItsSensorFails)
{
    CIOInfo sensor;
    sensor.port = 4;
    cardPeer.setRegister(CardInputs, 0);
    // A run state other than 0 means that the move is still going on. When it falls to 0 with the
    // input still off, the step fails instead of taking the end of the move for success.
    cardPeer.setRegister(CardRunState, 4);
    EXPECT_EQ(Run(&CVirtualMachine::stepStopAtSensor, {1, 50.0, QVariant::fromValue(sensor)}), 0);
    cardPeer.setRegister(CardRunState, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepStopAtSensor, {1, 50.0, QVariant::fromValue(sensor)}), -2);
    EXPECT_TRUE(Written("Axis move done, and sensor is not valid, the process failed"));
}

TEST_F(HomingSteps, ASwitchToTheActiveDriveTouchesNothing)
{
    GetHardPara()->m_axes[AxisSlotY1].enableLowBitOutput.port = 5;
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepEnableAxis, {int(AxisSlotY1)}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitAxisEnabled, {int(AxisSlotY1)}), 1);
    EXPECT_TRUE(cardPeer.writes().empty());
    // A drive not yet switched in is waited for; a record that does not exist fails.
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitAxisEnabled, {int(AxisSlotY2)}), 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitAxisEnabled, {12}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitAxisEnabled, {-1}), -2);
}

TEST_F(HomingSteps, TheFirmwareGoesInBlocksOf1400Bytes)
{
    QByteArray image(3000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 13);
    EXPECT_EQ(Run(&CVirtualMachine::stepWriteCardFirmware, {image}), 1);
    std::vector<std::pair<int, size_t>> blocks;
    for (const CardPeer::Request &request : cardPeer.exchanges())
        if (request.function == 0x26) {
            blocks.emplace_back(request.address, request.values.size());
            // One value carries one byte, and the address is the byte offset in the image. The
            // cast through uint8_t keeps bytes above 127 from comparing as negative numbers.
            for (size_t i = 0; i < request.values.size(); ++i)
                ASSERT_EQ(request.values[i], int32_t(uint8_t(image[int(request.address + i)])));
        }
    EXPECT_EQ(blocks, (std::vector<std::pair<int, size_t>>{{0, 1400}, {1400, 1400}, {2800, 200}}));
    EXPECT_EQ(GetRawSysPara()->m_firmwareProgress, 100);
}

TEST_F(HomingSteps, ZeroingTheAxesPulsesTheResetBitsAndClearsTheOffsets)
{
    cardPeer.setRegister(1240, 0x12);
    // The machine has to know the 0x12, which the step keeps in its first write: 0x12 | 0xF000 =
    // 0xF012. Clearing afterwards leaves only the step's own writes to compare.
    machine.PollMCStatus(true);
    cardPeer.clearRequests();
    EXPECT_EQ(Run(StepAlias::stepZeroAxisPositions), 1);
    EXPECT_EQ(cardPeer.writes(), (CardWrites{{1240, {0xF012}}, {1240, {0}}, {1412, {0, 0, 0, 0}}}));
}
