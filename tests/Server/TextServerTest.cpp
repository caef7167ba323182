// The text command server from python3's ZeroMQ as the peer, with the hub on
// the card peer behind it (the machine's kernel not started: the steps the
// commands post stay queued for the case to read): one table of requests,
// replies and effects, the window's gates, and the peers it refuses.

#include "HubFixture.h"
#include "PeerRegisters.h"
#include "RemoteServerFixture.h"

#include "Server/TQKelmZMQServer.h"
#include "vm/VMStepAliases.h"

#include <QDialog>
#include <QTemporaryDir>

namespace {

// The hub on the card peer with one pulse a unit on every axis and a travel
// of 100, the text server in front of it on its own port.
class TextServerTest : public RemoteServerFixture<HubWithPeers, TQKelmZMQServer>
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // lines below would go on with a half-built hub.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(logFolder.isValid());
        CSysLogger::Init(logFolder.path(), "day.log");
        CHardPara &hard = *GetHardPara();
        for (CAxisPara &axis : hard.m_axes) {
            // With one pulse a unit a register value reads as the same coordinate: 20 pulses give
            // "20.000". Start 0 and length 100 put a target of 500 outside the travel.
            axis.pulsesPerUnit = 1.0;
            axis.maxLength = 100.0;
            axis.startPosition = 0.0;
        }
        hard.m_machineType = MachineOneChuck;
        machine.SetState(VMStateIdle);
        // Last, because the server's thread may take requests as soon as it listens; the log, axes
        // and machine state must be ready by then.
        StartServer();
    }
    void TearDown() override
    {
        // The server holds a plain pointer to the hub, so it has to be gone before the base class
        // tears the hub down.
        StopServer();
        CSysLogger::Close();
        HubWithPeers::TearDown();
    }

    // Writes the four axis positions, in pulses, to the card peer. Each register is four bytes
    // wide, so axis 2 lies at CardPulses + 8. The poll then brings the values into the machine,
    // whose replies would otherwise rest on an earlier reading.
    void SetCard(int p_x, int p_y, int p_z, int p_b)
    {
        const int pulses[4] = {p_x, p_y, p_z, p_b};
        for (int axis = 0; axis < 4; ++axis)
            cardPeer.setRegister(CardPulses + 4 * axis, pulses[axis]);
        machine.PollMCStatus(true);
    }

    // Copies the steps waiting in the immediate queue, in order. A null callback keeps them all,
    // which is how a case proves that nothing was posted; otherwise only steps with that same
    // function are kept.
    std::vector<CVMStep> Posted(CVMStep::Callback p_callback = nullptr)
    {
        std::vector<CVMStep> steps;
        for (const CVMStep &step : machine.Steps().ImmediateSteps())
            if (!p_callback || step.callback == p_callback)
                steps.push_back(step);
        return steps;
    }

    QTemporaryDir logFolder;
};

struct TextCase
{
    const char *request;
    const char *reply;
    int state;                            // the machine's state word during the request
    std::function<void()> effect; // checks the effect; none: nothing posted
};

} // namespace

TEST_F(TextServerTest, EachRequestGetsItsReplyAndOnlyTheEffectTheWindowAllows)
{
    // Four different values, so a reply that mixes up two axes cannot pass.
    SetCard(10, 20, 3, 45);
    // Ports count from one: bit 2 is output 3, so "GetDO,3" is true and "GetDO,1" false. Ports 0
    // and -2 also read as false.
    cardPeer.setRegister(CardOutputs, 0b100);
    cardPeer.setRegister(CardInputs, 0b1);
    cardPeer.setRegister(CardRunState, 7);
    // SetCard polled before these three registers were written, so a second poll is needed.
    machine.PollMCStatus(true);
    // Builds the check for one posted move. The inner lambda copies the target and speed, since it
    // runs long after this call has returned. The request's four coordinates fill the first four
    // of six values and the rest stay 0; its fifth field is the speed, and the step's third
    // argument is five times that, so 100 gives 500.
    const auto moveTo = [this](std::array<double, 6> p_target, double p_speed) {
        return [=] {
            const std::vector<CVMStep> moves = Posted(StepAlias::stepAxisMoveToCoord);
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_EQ(moves[0].arguments.at(0).value<CAxisCoord>().values, p_target);
            EXPECT_DOUBLE_EQ(moves[0].arguments.at(1).toDouble(), p_speed);
            EXPECT_DOUBLE_EQ(moves[0].arguments.at(2).toDouble(), 5 * p_speed);
        };
    };
    // The port reaches the step unchanged, still counted from one. Only lower-case "true" switches
    // on: "SetDO,3|TRUE" is answered "ok" but posts false.
    const auto output = [this](int p_port, bool p_on) {
        return [=] {
            const std::vector<CVMStep> outputs = Posted(&CVirtualMachine::stepSetOutput);
            ASSERT_EQ(outputs.size(), 1u);
            EXPECT_EQ(outputs[0].arguments.at(0).toInt(), p_port);
            EXPECT_EQ(outputs[0].arguments.at(1).toBool(), p_on);
        };
    };
    // The rows run in order and share the parameters: the first SetRotateCenterAxisBPos stores
    // 12.5, and the next two rows expect it still there after a bad number and a running machine.
    // An "ok" does not prove an effect, as a move while running or beyond the travel gets the same
    // reply and posts nothing.
    const TextCase cases[] = {
        {"AxisGetCoord", "10.000,20.000,3.000,45.000", VMStateIdle, nullptr},
        {"AxisGetCoord,ignored", "10.000,20.000,3.000,45.000", VMStateIdle, nullptr},
        {"AxisGetPos,1", "20.000", VMStateIdle, nullptr},
        {"AxisGetPos,5", "0.000", VMStateIdle, nullptr},
        {"AxisGetPos,y", "para is error", VMStateIdle, nullptr},
        {"AxisGetPos", "para is error", VMStateIdle, nullptr},
        {"AxisGetRunState", "7", VMStateIdle, nullptr},
        {"AxisMoveTo,1|2|3|4|100", "ok", VMStateIdle, moveTo({1, 2, 3, 4, 0, 0}, 100)},
        {"AxisMoveTo, 1 | 2|3|4 |100 ", "ok", VMStatePaused, moveTo({1, 2, 3, 4, 0, 0}, 100)},
        {"AxisMoveTo,1|2|3|4|100", "ok", VMStateFifoRunning, nullptr},
        {"AxisMoveTo,1|2|3|4", "para is error", VMStateIdle, nullptr},
        {"AxisMoveTo,1|2|z|4|100", "para is error", VMStateIdle, nullptr},
        {"AxisMoveTo,1|2|inf|4|100", "para is error", VMStateIdle, nullptr},
        {"AxisMoveTo,1|2|nan|4|100", "para is error", VMStateIdle, nullptr},
        {"AxisMoveTo,500|2|3|4|100", "ok", VMStateIdle, nullptr}, // beyond the travel
        {"SetDO,3|true", "ok", VMStateIdle, output(3, true)},
        {"SetDO,3|TRUE", "ok", VMStateIdle, output(3, false)},
        {"SetDO,3|true", "ok", VMStateFifoRunning, nullptr},
        {"SetDO,5", "para is error", VMStateIdle, nullptr},
        {"SetDO,x|true", "para is error", VMStateIdle, nullptr},
        {"GetDO,3", "true", VMStateIdle, nullptr},
        {"GetDO,1", "false", VMStateIdle, nullptr},
        {"GetDO,0", "false", VMStateIdle, nullptr},
        {"GetDO,-2", "false", VMStateIdle, nullptr},
        {"GetDI,1", "true", VMStateIdle, nullptr},
        {"GetDI,2", "false", VMStateIdle, nullptr},
        {"SetRotateCenterAxisBPos,12.5,7", "ok", VMStateIdle,
         [] { EXPECT_DOUBLE_EQ(GetSysPara()->EdgeSeekRecord[0].originB, 12.5); }},
        {"SetRotateCenterAxisBPos,x", "para is error", VMStateIdle,
         [] { EXPECT_DOUBLE_EQ(GetSysPara()->EdgeSeekRecord[0].originB, 12.5); }},
        {"SetRotateCenterAxisBPos,30", "ok", VMStateFifoRunning,
         [] { EXPECT_DOUBLE_EQ(GetSysPara()->EdgeSeekRecord[0].originB, 12.5); }},
        {"MarkCross,1|2|3|4|5|6|7.5|8|9|10", "para is error", VMStateIdle, nullptr},
        {"MarkCross,1|2|3|4|5|6|7|8|9", "para is error", VMStateIdle, nullptr},
        {"MarkCross,1|2|3|4|5|6|7|8|9|10", "ok", VMStateFifoRunning, nullptr},
        {"", "cmd name is error", VMStateIdle, nullptr},
        {"stop", "cmd name is error", VMStateIdle, nullptr},
        {"AxisGetPosition,1", "cmd name is error", VMStateIdle, nullptr},
        {"deleteLater", "cmd name is error", VMStateIdle, nullptr},
        {"  Stop  ", "ok", VMStateFifoRunning,
         [this] { EXPECT_NE(machine.State(), VMStateFifoRunning); }},
    };
    for (const TextCase &c : cases) {
        // Steps and state left by the row before would otherwise count against this one.
        machine.ClearAllSteps();
        machine.SetState(c.state);
        EXPECT_EQ(client->Send(c.request), QString(c.reply)) << c.request;
        if (c.effect)
            c.effect();
        else
            EXPECT_TRUE(Posted().empty()) << c.request;
    }
}

// While a modal dialog of the window runs only "Stop" acts; the others are
// answered "refused" and logged.
TEST_F(TextServerTest, WhileAModalDialogRunsOnlyStopActs)
{
    QDialog dialog;
    std::optional<QString> move, read, stop;
    // The timer fires only once exec() runs its event loop, so all three requests are sent while
    // the dialog is open. The machine is still idle for the move, so its refusal comes from the
    // dialog and not from the run state.
    QTimer::singleShot(0, &dialog, [&] {
        move = client->Send("AxisMoveTo,1|2|3|4|100");
        read = client->Send("GetDO,3");
        // Set to running just before "Stop", so that leaving this state shows the command acted.
        machine.SetState(VMStateFifoRunning);
        stop = client->Send("Stop");
        // Ends exec(); without it the case would never reach its checks.
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(move, QString("refused"));
    EXPECT_EQ(read, QString("refused"));
    EXPECT_EQ(stop, QString("ok"));
    EXPECT_NE(machine.State(), VMStateFifoRunning);
    EXPECT_TRUE(Posted(StepAlias::stepAxisMoveToCoord).empty());
    EXPECT_EQ(SysLogLinesWith("command AxisMoveTo refused while a dialog is open").size(), 1);
}

// A peer from 127.0.0.2 and a request above 64 KiB get nothing; the server
// goes on serving.
TEST_F(TextServerTest, RefusedPeersAndOversizedRequestsGetNothing)
{
    EXPECT_EQ(client->SendFrom("127.0.0.2", "Stop", 1500), std::nullopt);
    // 11 characters of command and 70000 digits make 70011 bytes, above the cap of 65536.
    EXPECT_EQ(client->Send("AxisMoveTo," + QString(70000, '1'), 1500), std::nullopt);
    // Port 0 reads false whatever the outputs hold, so this reply shows only that the server still
    // answers.
    EXPECT_EQ(client->Send("GetDO,0"), QString("false"));
    EXPECT_TRUE(Posted().empty());
}
