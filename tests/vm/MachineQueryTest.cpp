// The machine's queries and output helpers against the card and follower
// peers of the driver tests.

#include "MachineWithPeers.h"
#include "PeerRegisters.h"
#include "LogTestSupport.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"

#include <QElapsedTimer>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

// Sets registers in a simulated card or follower, lets the machine answer a question about them,
// and compares the answer. The port records and axis, gas, chuck or sensor parameters a case fills
// in decide how the machine interprets those registers. Some answers come from a read made at the
// time of the question, while others rest on the last polled status, so those cases call
// UpdateCardStatus or PollZFStatus between changing a register and asking. The pulse and polling
// cases go the other way: they drive the machine, then look at the writes or exchanges the card
// peer recorded.
CIOInfo Port(int p_port, int p_logic = 0)
{
    CIOInfo record;
    record.port = p_port;
    record.logic = p_logic;
    return record;
}

// Ports count from 1 and register bits from 0, so port 3 gives 4 and port 5 gives 16. Port 0 must
// not be passed, as the shift count would be negative.
int Bit(int p_port)
{
    return 1 << (p_port - 1);
}

class MachineQueries : public MachineWithPeers
{
protected:
    // The output-control writes the card received, as (mask, value).
    std::vector<std::pair<int, int>> OutputWrites()
    {
        std::vector<std::pair<int, int>> writes;
        // Writes to other addresses, or with other than two values, are skipped, so an expected
        // list says nothing about them.
        for (const auto &write : cardPeer.writes())
            if (write.first == CardOutputControl && write.second.size() == 2)
                writes.emplace_back(write.second[0], write.second[1]);
        return writes;
    }
    // Counts exchanges at address 1000 in the peer's record, leaving out those with function 0x40.
    // The count runs from the last clearRequests, so a case clears the record before the cycles it
    // measures.
    int StatusReads()
    {
        int reads = 0;
        for (const CardPeer::Request &request : cardPeer.exchanges())
            if (request.address == 1000 && request.function != 0x40)
                ++reads;
        return reads;
    }
};

} // namespace

TEST_F(MachineQueries, AnInputIsActiveByItsLevelAndUnconfiguredPortsGiveTheDefault)
{
    cardPeer.setRegister(CardInputs, Bit(3));
    // In these five checks the default is the opposite of the expected answer, so falling back to
    // it would fail. Port 3 is high: active for logic 0, inactive for logic 1, and inactive for
    // logic 2 as well. Port 4 is low, which is active only for logic 1.
    EXPECT_TRUE(machine.IsInputActive(Port(3, 0), false));
    EXPECT_FALSE(machine.IsInputActive(Port(3, 1), true));
    EXPECT_FALSE(machine.IsInputActive(Port(3, 2), true));
    EXPECT_TRUE(machine.IsInputActive(Port(4, 1), false));
    EXPECT_FALSE(machine.IsInputActive(Port(4, 0), true));
    for (int port : {0, -1, 20}) {
        EXPECT_TRUE(machine.IsInputActive(Port(port), true)) << port;
        EXPECT_FALSE(machine.IsInputActive(Port(port), false)) << port;
    }
    // The input is read afresh every time.
    cardPeer.setRegister(CardInputs, 0);
    EXPECT_FALSE(machine.IsInputActive(Port(3, 0), true));
}

TEST_F(MachineQueries, AnOutputThatClosesItselfReadsBackAsTheDefault)
{
    cardPeer.setRegister(CardOutputs, Bit(5));
    EXPECT_TRUE(machine.IsOutputActive(Port(5, 0), false));
    EXPECT_FALSE(machine.IsOutputActive(Port(5, 1), true));
    EXPECT_TRUE(machine.IsOutputActive(Port(6, 1), false));
    CIOInfo pulse = Port(5, 0);
    // Same port and level as the first check, which was active; the restore flag alone turns the
    // answer into the default.
    pulse.restore = true;
    EXPECT_FALSE(machine.IsOutputActive(pulse, false));
    CIOInfo closedByItsProcedure = Port(5, 0);
    closedByItsProcedure.closeAfterDone = true;
    EXPECT_FALSE(machine.IsOutputActive(closedByItsProcedure, false));
    EXPECT_TRUE(machine.IsOutputActive(Port(0), true));
    EXPECT_TRUE(machine.GetOutputBit(5));
    EXPECT_FALSE(machine.GetOutputBit(0));
    EXPECT_FALSE(machine.GetOutputBit(17));
}

TEST_F(MachineQueries, ASynchronousPulseWaitsItsDelayAndLeavesTheOutputInactive)
{
    CIOInfo pulse = Port(4, 0);
    pulse.pulseTime = 100;
    pulse.restore = true;
    QElapsedTimer clock;
    clock.start();
    machine.ActivateOutput(pulse, true);
    // The synchronous call returns only after the pulse has ended, so the elapsed time covers the
    // whole 100 ms.
    EXPECT_GE(clock.elapsed(), 100);
    // Port 4 is bit value 8: the pair (8, 8) switches it on and (8, 0) switches it off again. The
    // mask limits each write to this one output.
    EXPECT_EQ(OutputWrites(), (std::vector<std::pair<int, int>>{{Bit(4), Bit(4)}, {Bit(4), 0}}));
    // The card was polled first, and its poll count restarted.
    EXPECT_TRUE(machine.IsStatusFresh(CVirtualMachine::PolledCard));
    EXPECT_EQ(machine.PollCounter(CVirtualMachine::PolledCard), 1);
}

TEST_F(MachineQueries, AnAsynchronousPulseRunsOnThePool)
{
    CIOInfo pulse = Port(2, 1);
    pulse.pulseTime = 50;
    pulse.restore = true;
    machine.ActivateOutput(pulse, false);
    // The call may return before the pool task has written anything, so the list is compared only
    // once both writes have arrived.
    ASSERT_TRUE(WaitFor([&] { return OutputWrites().size() == 2; }, VMPatienceMs));
    // Active low: on is a cleared bit, off a set one.
    EXPECT_EQ(OutputWrites(), (std::vector<std::pair<int, int>>{{Bit(2), 0}, {Bit(2), Bit(2)}}));
}

TEST_F(MachineQueries, DeactivatingWritesTheInactiveLevelOnceAndUnconfiguredPortsNothing)
{
    machine.DeactivateOutput(Port(3, 1), true);
    machine.DeactivateOutput(Port(6, 0), true);
    machine.DeactivateOutput(Port(0), true);
    machine.DeactivateOutput(Port(18), true);
    machine.ActivateOutput(Port(18), true);
    // Five calls leave two writes. Port 3 is active low, so inactive is a set bit (4, 4); port 6
    // is active high, so inactive is a cleared bit (32, 0). Ports 0 and 18 write nothing.
    EXPECT_EQ(OutputWrites(), (std::vector<std::pair<int, int>>{{Bit(3), Bit(3)}, {Bit(6), 0}}));
}

TEST_F(MachineQueries, TheAxisCoordinateUsesTheSwitchedInDrivesAndKeepsBWithinATurn)
{
    CAxisPara *axes = GetHardPara()->m_axes;
    axes[AxisSlotX].pulsesPerUnit = 100;
    axes[AxisSlotY1].pulsesPerUnit = 10;
    axes[AxisSlotY2].pulsesPerUnit = 20;
    axes[AxisSlotB2ZV].pulsesPerUnit = 0;
    axes[AxisSlotB1].pulsesPerUnit = 100;
    // Parameters belong to drive slots but pulses to four card channels. Channel 1 carries
    // whichever Y drive is switched in and channel 3 whichever B drive, so the same count can mean
    // different positions.
    for (int channel = 0; channel < 4; ++channel)
        cardPeer.setRegister(CardPulses + 4 * channel, std::vector<int>{1000, 400, 7, -3000}[size_t(channel)]);
    CAxisCoord coord = machine.GetAxisCoord(true);
    EXPECT_DOUBLE_EQ(coord[0], 10.0);
    EXPECT_DOUBLE_EQ(coord[1], 40.0);
    // A scale of 0 pulses per unit leaves the raw count of 7 instead of dividing by zero.
    EXPECT_DOUBLE_EQ(coord[2], 7.0);
    // -3000 pulses at 100 per unit are -30, which is brought into one turn as 330.
    EXPECT_DOUBLE_EQ(coord[3], 330.0);
    EXPECT_DOUBLE_EQ(coord[4], 0.0);
    // Slot 5 is Y2 and slot 3 is B1. The unchanged 400 pulses of channel 1 now divide by 20
    // instead of 10, and 72500 pulses on B make 725, less two full turns 5.
    machine.SetActiveAxes(5, 3);
    cardPeer.setRegister(CardPulses + 12, 72500);
    coord = machine.GetAxisCoord(true);
    EXPECT_DOUBLE_EQ(coord[1], 20.0);
    EXPECT_DOUBLE_EQ(coord[3], 5.0);

    cardPeer.setRegister(CardStopPulses + 12, -3000);
    machine.UpdateCardStatus();
    // The stop coordinate is scaled but not brought into one turn: the same -3000 pulses stay -30
    // here.
    EXPECT_DOUBLE_EQ(machine.GetAxisStopCoord()[3], -30.0);
    for (int channel = 0; channel < 4; ++channel)
        cardPeer.setRegister(1532 + 4 * channel, 200 * (channel + 1));
    const CAxisCoord edge = machine.GetEdgeSeekCoord();
    EXPECT_DOUBLE_EQ(edge[0], 2.0);
    EXPECT_DOUBLE_EQ(edge[3], 8.0);
}

// One row of follower registers with the run state they must give. The rows overlap on purpose, so
// that they fix which condition is looked at first.
struct RunStateCase
{
    const char *name;
    int connectType;
    int stateCode;
    int state;
    int command;
    int expected;
};

class FollowerRunStates : public MachineQueries, public ::testing::WithParamInterface<RunStateCase>
{
};

TEST_P(FollowerRunStates, TheCodeFollowsTheStateWordsInTheirOrder)
{
    const RunStateCase c = GetParam();
    followerPeer.setRegister(FollowerStateCode, c.stateCode);
    followerPeer.setRegister(FollowerRunState, c.state);
    followerPeer.setRegister(FollowerRunCommand, c.command);
    machine.PollZFStatus(true);
    ASSERT_TRUE(machine.IsStatusFresh(CVirtualMachine::PolledFollower));
    // Set only after the poll: the fresh status was read with the fixture's connect type 1, and
    // only the query sees the row's value.
    GetHardPara()->m_zfConnectType = c.connectType;
    EXPECT_EQ(machine.GetZFRunState(), c.expected);
}

// Only the sign bit is set, which leaves the low bits free for a state number such as 4.
constexpr int Negative = int(0x80000000);

// The rows show the precedence. Connect type 0 gives 0 even with code -1; code -1 gives -1 even
// with state 0, which otherwise gives 5. State 4 under the sign bit gives 2, although command 4
// alone would give 1. After that the command decides, and an unlisted one such as 9 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, FollowerRunStates,
    ::testing::Values(RunStateCase{"NoFollowerInUse", 0, -1, Negative | 4, 4, 0},
                      RunStateCase{"LostConnection", 1, -1, 0, 4, -1},
                      RunStateCase{"Idle", 1, 0, 0, 4, 5}, RunStateCase{"StateFour", 1, 0, Negative | 4, 4, 2},
                      RunStateCase{"Following", 1, 0, Negative, 4, 1}, RunStateCase{"Two", 1, 0, Negative, 2, 6},
                      RunStateCase{"Three", 1, 0, Negative, 3, 4}, RunStateCase{"Six", 1, 0, Negative, 6, 8},
                      RunStateCase{"Seven", 1, 0, Negative, 7, 7}, RunStateCase{"Other", 1, 0, Negative, 9, 0}),
    [](const auto &p_case) { return std::string(p_case.param.name); });

TEST_F(MachineQueries, TheWarningLineListsTheActiveNamedInputs)
{
    CHardPara &hard = *GetHardPara();
    const int ports[3] = {1, 2, 3};
    const int rows[3] = {0, 1, 4};
    for (int i = 0; i < 3; ++i) {
        hard.m_customWarningRows[rows[i]].text = QString("warning %1").arg(rows[i]);
        hard.m_customWarningRows[rows[i]].port = ports[i];
        hard.m_customWarningRows[rows[i]].type = 0;
    }
    hard.m_customWarningRows[2].port = 1; // active but without a name
    cardPeer.setRegister(CardInputs, Bit(1) | Bit(3));
    EXPECT_EQ(machine.FormatInputStates(), "0,4,");
    // With this option an idle machine drops row 4 but still reports row 0; once the FIFO runs,
    // row 4 returns.
    hard.m_enableOnlyWarnDuringProcess = true;
    EXPECT_EQ(machine.FormatInputStates(), "0,");
    machine.SetState(VMStateFifoRunning);
    EXPECT_EQ(machine.FormatInputStates(), "0,4,");
}

TEST_F(MachineQueries, TheGasLineGivesOneCodePerOpenGas)
{
    CHardPara &hard = *GetHardPara();
    hard.m_gasOutputs[0].port = 9;  // air
    hard.m_gasOutputs[2].port = 10; // N2
    hard.m_gasOutputs[4].port = 11; // high O2, closed
    hard.m_inputWarnings[4] = Port(5);  // low total pressure
    hard.m_inputWarnings[3] = Port(6);  // total pressure
    hard.m_inputWarnings[8] = Port(7);  // N2's own
    cardPeer.setRegister(CardOutputs, Bit(9) | Bit(10));
    cardPeer.setRegister(CardInputs, Bit(5) | Bit(6));
    // The gases' outputs come from the card's cache, as the kernel's polls leave it.
    machine.UpdateCardStatus();
    // Air and N2 are open and both get 4: low total pressure takes precedence over total pressure,
    // whose input is active too. Closed high O2 adds no entry.
    EXPECT_EQ(machine.FormatOutputStates(), "4,4,");
    // No card update follows, because these inputs are read when asked. Air now falls back to
    // total pressure, code 3, while N2's own warning, code 8, goes before it.
    cardPeer.setRegister(CardInputs, Bit(6) | Bit(7));
    EXPECT_EQ(machine.FormatOutputStates(), "3,8,");
}

TEST_F(MachineQueries, AGasIsOpenByItsOutputOrItsProportionalValve)
{
    CHardPara &hard = *GetHardPara();
    hard.m_valveOutputs[1].daIndex = 1;
    hard.m_gasOutputs[4].port = 12;
    cardPeer.setRegister(CardDA1, 2500);
    machine.UpdateCardStatus();
    EXPECT_TRUE(machine.IsGasOpen(1));
    // The high-pressure gases have no valve: only the output counts.
    hard.m_valveOutputs[1].daIndex = 0;
    EXPECT_FALSE(machine.IsGasOpen(4));
    // The analog register still holds 2500, so gas 1 reads closed only because its valve has no
    // channel any more.
    EXPECT_FALSE(machine.IsGasOpen(1));
    EXPECT_FALSE(machine.IsGasOpen(6));
}

struct SensorCase
{
    const char *name;
    // Expected level for each sensor: 1 must be active, 0 must be inactive, and 2 is not checked.
    int types[3];
    int inputs; // card input bits 1 to 3
    bool expected;
};

class LoadTubeSensors : public MachineQueries, public ::testing::WithParamInterface<SensorCase>
{
};

TEST_P(LoadTubeSensors, TheNoTubeCheckComparesEachCheckedSensor)
{
    const SensorCase c = GetParam();
    CHardPara &hard = *GetHardPara();
    for (int i = 0; i < 3; ++i) {
        hard.m_loadTubeSensors[i] = Port(i + 1);
        hard.m_noTubeCheckSensorTypes[i] = c.types[i];
        // Both type tables get the same values, so the start check and the process-done check must
        // agree in every row.
        hard.m_processDoneCheckSensorTypes[i] = c.types[i];
    }
    cardPeer.setRegister(CardInputs, c.inputs);
    EXPECT_EQ(machine.CheckStartConditions(), c.expected);
    EXPECT_EQ(machine.CheckProcessDoneConditions(), c.expected);
}

// Inputs 0b101 make sensors 1 and 3 active and sensor 2 inactive. Types {1, 1, 2} fail because
// sensor 2 should be active, while {1, 2, 1} pass because sensor 2 is ignored.
INSTANTIATE_TEST_SUITE_P(Cases, LoadTubeSensors,
                         ::testing::Values(SensorCase{"NoneChecked", {2, 2, 2}, 0b101, true},
                                           SensorCase{"AllMatch", {1, 0, 1}, 0b101, true},
                                           SensorCase{"OneDiffers", {1, 1, 2}, 0b101, false},
                                           SensorCase{"UncheckedDiffers", {1, 2, 1}, 0b101, true}),
                         [](const auto &p_case) { return std::string(p_case.param.name); });

TEST_F(MachineQueries, OutOfRangeCylindersAndSensors)
{
    // A cylinder index out of range counts as pressed and released at once, whereas a sensor index
    // past the three sensors, 0 to 2, reads inactive.
    EXPECT_TRUE(machine.IsPressCylinderPressed(5));
    EXPECT_TRUE(machine.IsPressCylinderReleased(5));
    EXPECT_FALSE(machine.IsLoadTubeSensorActive(3));
}

TEST_F(MachineQueries, AChuckIsClampedByItsDoneInputAndItsOutput)
{
    CChuckPara &main = GetHardPara()->m_chucks[ChuckMain];
    main.clamp.doneInput = Port(6);
    main.clamp.output = Port(7);
    main.loose.doneInput = Port(8);
    main.loose.output = Port(9);
    cardPeer.setRegister(CardInputs, Bit(6));
    cardPeer.setRegister(CardOutputs, Bit(7));
    // The second argument is the default for an unconfigured output. It is again the opposite of
    // the expected answer, which shows that the configured ports decide.
    EXPECT_TRUE(machine.IsChuckClamped(ChuckMain, false));
    EXPECT_FALSE(machine.IsChuckLoose(ChuckMain, true));
    // The other main chuck logic swaps the two.
    GetRawSysPara()->m_mainChuckLogic = 1;
    EXPECT_FALSE(machine.IsChuckClamped(ChuckMain, true));
    EXPECT_TRUE(machine.IsChuckLoose(ChuckMain, false));
    GetRawSysPara()->m_mainChuckLogic = 0;
    // An unconfigured done input counts as reached, an unconfigured output as the default.
    EXPECT_TRUE(machine.IsChuckClamped(ChuckTail, true));
    EXPECT_FALSE(machine.IsChuckClamped(ChuckTail, false));
}

TEST_F(MachineQueries, AHolderIsUpOrDownByItsDoneInputAndItsOutput)
{
    CHolderPara &holder = GetHardPara()->m_holders[2];
    holder.liftUpOutput = Port(10);
    holder.layDownOutput = Port(11);
    holder.layDownDoneInput = Port(12);
    cardPeer.setRegister(CardOutputs, Bit(10));
    // Output 10 is enough for up. Down fails, since output 11 and done input 12 are both clear.
    EXPECT_TRUE(machine.IsHolderUp(2));
    EXPECT_FALSE(machine.IsHolderDown(2));
    // A holder without ports counts as both.
    EXPECT_TRUE(machine.IsHolderUp(0));
    EXPECT_TRUE(machine.IsHolderDown(0));
}

TEST_F(MachineQueries, ADeviceIsPolledEveryFactorCyclesAndAForcedPollRestartsTheCount)
{
    // Factor 5 (no "SysConfig.ini"): read at the 5th and 10th cycle.
    cardPeer.clearRequests();
    for (int cycle = 0; cycle < 10; ++cycle)
        machine.PollMCStatus(false);
    EXPECT_EQ(StatusReads(), 2);
    cardPeer.clearRequests();
    machine.PollMCStatus(false);
    machine.PollMCStatus(true);
    for (int cycle = 0; cycle < 5; ++cycle)
        machine.PollMCStatus(false);
    // The forced read, then the 5th cycle after it.
    EXPECT_EQ(StatusReads(), 2);
    // Two reads alone would not prove the restart: without it, the cycle before the forced poll
    // would still count and the next read would fall on the 4th cycle. Fresh status here means the
    // read came in the very last cycle, and one more cycle without a read ends it.
    EXPECT_TRUE(machine.IsStatusFresh(CVirtualMachine::PolledCard));
    machine.PollMCStatus(false);
    EXPECT_FALSE(machine.IsStatusFresh(CVirtualMachine::PolledCard));
    // A disconnected card is never read.
    machine.Card()->Close();
    cardPeer.clearRequests();
    for (int cycle = 0; cycle < 10; ++cycle)
        machine.PollMCStatus(true);
    EXPECT_EQ(StatusReads(), 0);
}
