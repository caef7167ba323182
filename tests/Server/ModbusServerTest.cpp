// The Modbus TCP server of the line controllers, against libmodbus and mbpoll
// as its clients and raw sockets for what no client library would send, with
// the command hub and its machine (not started) behind it: the registers, the
// commands and the window's gates, the exceptions, the stream's framing, and
// the clients it closes.

#include "HubFixture.h"
#include "ServerTestSupport.h"

#include "Server/TQModbusServer.h"
#include "nc/WorkPlanner.h"
#include "params/LayerPara.h"

#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <modbus.h>

#include <future>

namespace {

// A blocking client call on a thread of its own while this thread serves.
template <class Call>
auto OffThread(Call p_call)
{
    auto result = std::async(std::launch::async, p_call);
    WaitFor([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, HubPatienceMs);
    return result.get();
}

// A libmodbus client's answer: the registers read, or the exception code
// (0 for none, -1 for a failure that is no exception).
struct ModbusAnswer
{
    std::vector<uint16_t> registers;
    int exception = 0;
};

ModbusAnswer Exchange(int p_port, const std::function<int(modbus_t *, std::vector<uint16_t> &)> &p_call)
{
    return OffThread([p_port, p_call] {
        ModbusAnswer answer;
        modbus_t *context = modbus_new_tcp("127.0.0.1", p_port);
        modbus_set_response_timeout(context, 30, 0);
        if (modbus_connect(context) != 0) {
            answer.exception = -1;
        } else if (p_call(context, answer.registers) < 0) {
            answer.exception = errno > MODBUS_ENOBASE && errno < MODBUS_ENOBASE + 12 ? errno - MODBUS_ENOBASE : -1;
            answer.registers.clear();
        }
        modbus_close(context);
        modbus_free(context);
        return answer;
    });
}

ModbusAnswer Read(int p_port, int p_start, int p_count)
{
    return Exchange(p_port, [=](modbus_t *p_context, std::vector<uint16_t> &p_registers) {
        p_registers.resize(size_t(p_count));
        return modbus_read_registers(p_context, p_start, p_count, p_registers.data());
    });
}

ModbusAnswer Write(int p_port, int p_start, std::vector<uint16_t> p_values)
{
    return Exchange(p_port, [=](modbus_t *p_context, std::vector<uint16_t> &) {
        return modbus_write_registers(p_context, p_start, int(p_values.size()), p_values.data());
    });
}

// Bytes of a frame: transaction 0x0102, protocol, the length of what
// follows (or the one given), unit 1, then the PDU.
QByteArray Frame(const QByteArray &p_pdu, int p_protocol = 0, int p_length = -1)
{
    const int length = p_length >= 0 ? p_length : p_pdu.size() + 1;
    QByteArray frame("\x01\x02", 2);
    frame.append(char(p_protocol >> 8)).append(char(p_protocol & 0xFF));
    frame.append(char(length >> 8)).append(char(length & 0xFF));
    frame.append('\x01');
    return frame + p_pdu;
}

QByteArray Pdu(std::initializer_list<int> p_bytes)
{
    QByteArray pdu;
    for (int b : p_bytes)
        pdu.append(char(b));
    return pdu;
}

// A raw client on this thread.
class RawClient
{
public:
    explicit RawClient(int p_port, const QString &p_from = QString())
    {
        if (!p_from.isEmpty())
            socket.bind(QHostAddress(p_from));
        socket.connectToHost(QHostAddress::LocalHost, quint16(p_port));
        WaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, HubPatienceMs);
    }
    void Send(const QByteArray &p_bytes)
    {
        socket.write(p_bytes);
        socket.flush();
    }
    QByteArray Receive(int p_bytes)
    {
        WaitFor([&] { return socket.bytesAvailable() >= p_bytes || socket.state() != QAbstractSocket::ConnectedState; },
                HubPatienceMs);
        return socket.read(p_bytes);
    }
    bool WaitClosed()
    {
        return WaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, HubPatienceMs);
    }

    QTcpSocket socket;
};

QByteArray Exception(int p_function, int p_code)
{
    return Frame(Pdu({p_function | 0x80, p_code}));
}

} // namespace

// The server on its own port, the hub on the view's tube and contours with
// the window active, the axes needing no homing.
class ModbusServerTest : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        ASSERT_TRUE(logFolder.isValid());
        CSysLogger::Init(logFolder.path(), "day.log");
        ShowTubeWithContours();
        hub->GetGraphService()->SetDocument(document);
        QApplication::setActiveWindow(widget.get());
        CHardPara &hard = *GetHardPara();
        hard.m_axes[AxisSlotX].goOriginSampleSignal = 2;
        hard.m_axes[AxisSlotY1].goOriginSampleSignal = 2;
        hard.m_machineType = MachineTwoChuck;
        GetSysPara()->m_plannedProcessNumber = 1000000;
        server = std::make_unique<TQModbusServer>();
        server->SetHub(hub.get());
        ASSERT_TRUE(server->startServer(quint16(port)));
    }
    void TearDown() override
    {
        server.reset();
        if (hub && hub->Planner())
            hub->Planner()->StopWorkParts();
        CSysLogger::Close();
        HubTest::TearDown();
    }

    QTemporaryDir logFolder;
    int port = FreeLoopbackPort();
    std::unique_ptr<TQModbusServer> server;
};

// The fifteen registers in the order of the table: the cut speed (whole
// part) and the PWM of layers 0 to 5, the lamps, the alarm, the seconds.
TEST_F(ModbusServerTest, FifteenRegistersReadInTheOrderOfTheTable)
{
    std::vector<uint16_t> expected;
    for (int k = 0; k < 6; ++k) {
        GetLayerPara(k)->m_cutSpeed = 100.9 + k;
        expected.push_back(uint16_t(100 + k));
    }
    for (int k = 0; k < 6; ++k) {
        GetLayerPara(k)->m_stages[LayerStageCut].pwm = 40 + k;
        expected.push_back(uint16_t(40 + k));
    }
    hub->SetLampState(2);
    expected.push_back(2);
    expected.push_back(0);
    const ModbusAnswer answer = Read(port, 1000, 15);
    ASSERT_EQ(answer.exception, 0);
    ASSERT_EQ(answer.registers.size(), 15u);
    EXPECT_EQ(std::vector<uint16_t>(answer.registers.begin(), answer.registers.begin() + 14), expected);
    // The seconds since the server was made, far below an hour here.
    EXPECT_LT(answer.registers[14], 3600);
    // The program closing: the lamps' -1.
    hub->SetLampState(-1);
    EXPECT_EQ(Read(port, 1012, 1).registers, std::vector<uint16_t>{65535});

    // The reply itself: byte count 30, length 33.
    RawClient raw(port);
    raw.Send(Frame(Pdu({3, 0x03, 0xE8, 0, 15})));
    const QByteArray reply = raw.Receive(39);
    ASSERT_EQ(reply.size(), 39);
    EXPECT_EQ(reply.left(9), Frame(Pdu({3, 30}), 0, 33));
}

// mbpoll, a client of its own, reads the status block.
TEST_F(ModbusServerTest, MbpollReadsTheStatusRegisters)
{
    GetLayerPara(2)->m_cutSpeed = 321.5;
    QProcess mbpoll;
    mbpoll.start("mbpoll", {"-m", "tcp", "-p", QString::number(port), "-a", "1", "-0", "-r", "1000", "-c", "3",
                            "-t", "4", "-1", "-o", "10", "127.0.0.1"});
    ASSERT_TRUE(WaitFor([&] { return mbpoll.state() == QProcess::NotRunning; }, HubPatienceMs));
    const QString output = QString::fromLocal8Bit(mbpoll.readAllStandardOutput());
    EXPECT_EQ(mbpoll.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QRegularExpression("\\[1002\\]:\\s+321\\b"))) << output.toStdString();
}

// What libmodbus and mbpoll get for requests the server does not serve.
TEST_F(ModbusServerTest, RequestsOutsideTheServersRegistersGetTheirExceptions)
{
    const struct
    {
        const char *name;
        std::function<ModbusAnswer()> request;
        int exception;
    } cases[] = {
        {"read past 1014", [&] { return Read(port, 1014, 2); }, 2},
        {"read below 1000", [&] { return Read(port, 999, 1); }, 2},
        {"read of 126 registers", [&] { return Read(port, 1000, 126); }, -1},
        {"write to 99", [&] { return Write(port, 99, {1}); }, 2},
        {"write to 103", [&] { return Write(port, 103, {1}); }, 3},
        {"write of 7 to 100", [&] { return Write(port, 100, {7}); }, 3},
        {"write single register", [&] { return Exchange(port, [](modbus_t *p_context, std::vector<uint16_t> &) {
                                           return modbus_write_register(p_context, 100, 2);
                                       }); },
         1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.request().exception, c.exception) << c.name;
    EXPECT_EQ(machine.State(), VMStateIdle);
}

// Frames no client library sends: each answer as bytes.
TEST_F(ModbusServerTest, MalformedRequestsGetTheirExceptionsAsBytes)
{
    const struct
    {
        const char *name;
        QByteArray request;
        QByteArray reply;
    } cases[] = {
        {"function 6", Frame(Pdu({6, 0, 100, 0, 2})), Exception(6, 1)},
        {"read too short", Frame(Pdu({3, 0x03, 0xE8})), Exception(3, 2)},
        {"read of 0 registers", Frame(Pdu({3, 0x03, 0xE8, 0, 0})), Exception(3, 3)},
        {"read of 126 registers", Frame(Pdu({3, 0x03, 0xE8, 0, 126})), Exception(3, 3)},
        {"write too short", Frame(Pdu({16, 0, 100, 0})), Exception(16, 2)},
        {"write of 0 registers", Frame(Pdu({16, 0, 100, 0, 0, 0})), Exception(16, 3)},
        {"write of 124 registers", Frame(Pdu({16, 0, 100, 0, 124, 248})), Exception(16, 3)},
        {"byte count not twice the quantity", Frame(Pdu({16, 0, 100, 0, 1, 4, 0, 2, 0, 0})), Exception(16, 3)},
        {"values missing", Frame(Pdu({16, 0, 100, 0, 1, 2, 0})), Exception(16, 3)},
    };
    RawClient raw(port);
    for (const auto &c : cases) {
        raw.Send(c.request);
        EXPECT_EQ(raw.Receive(c.reply.size()), c.reply) << c.name;
    }
    EXPECT_EQ(machine.State(), VMStateIdle);
}

// Frames follow one another in the stream, whatever its segments; a frame
// of another protocol is passed over without a reply.
TEST_F(ModbusServerTest, TheStreamIsCutIntoFramesWhateverItsSegments)
{
    const QByteArray read = Frame(Pdu({3, 0x03, 0xF4, 0, 1}));
    const QByteArray readReply = Frame(Pdu({3, 2, 0, 0}));
    RawClient raw(port);
    raw.Send(read + read);
    EXPECT_EQ(raw.Receive(2 * readReply.size()), readReply + readReply);
    for (int cut : {3, 9}) {
        raw.Send(read.mid(0, cut));
        QCoreApplication::processEvents();
        raw.Send(read.mid(cut));
    }
    EXPECT_EQ(raw.Receive(2 * readReply.size()), readReply + readReply);
    raw.Send(Frame(Pdu({3, 0x03, 0xF4, 0, 1}), 1) + read);
    EXPECT_EQ(raw.Receive(readReply.size()), readReply);
}

// Hostile streams close their client and never the server: lengths outside
// 2 to 254, a frame left incomplete, a ninth client, a peer not allowed
// (logged once).  The server goes on serving.
TEST_F(ModbusServerTest, HostileClientsAreClosedAndTheServerGoesOn)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"length 0", Frame(QByteArray(), 0, 0) + "x"},
        {"length 1", Frame(QByteArray(), 0, 1) + "xx"},
        {"length 255", Frame(QByteArray(254, '\x03'))},
        {"length 65535", Frame(QByteArray(), 0, 65535) + QByteArray(100, '\x03')},
        {"cut short and left", Frame(Pdu({3, 0x03, 0xE8, 0, 1})).left(9)},
    };
    for (const auto &c : cases) {
        RawClient raw(port);
        raw.Send(c.bytes);
        EXPECT_TRUE(raw.WaitClosed()) << c.name;
        EXPECT_EQ(raw.socket.readAll(), QByteArray()) << c.name;
    }
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < TQModbusServer::MaxClients; ++i)
        clients.push_back(std::make_unique<RawClient>(port));
    RawClient ninth(port);
    EXPECT_TRUE(ninth.WaitClosed());
    for (int attempt = 0; attempt < 2; ++attempt) {
        RawClient stranger(port, "127.0.0.2");
        EXPECT_TRUE(stranger.WaitClosed());
    }
    EXPECT_EQ(SysLogLinesWith("peer 127.0.0.2 is not allowed").size(), 1);
    clients.front()->Send(Frame(Pdu({3, 0x03, 0xF4, 0, 1})));
    EXPECT_EQ(clients.front()->Receive(11), Frame(Pdu({3, 2, 0, 0})));
}

// A client counts until its socket is closed: eight libmodbus clients that
// closed are not counted against one that connects right after them, before
// the server has read their ends.
TEST_F(ModbusServerTest, AClientConnectingRightAfterEightClosedIsServed)
{
    QSignalSpy connected(server.get(), &TQModbusServer::newConnectionEstablished);
    std::vector<modbus_t *> eight;
    for (int i = 0; i < TQModbusServer::MaxClients; ++i) {
        eight.push_back(modbus_new_tcp("127.0.0.1", port));
        ASSERT_EQ(modbus_connect(eight.back()), 0);
    }
    ASSERT_TRUE(WaitFor([&] { return connected.count() == TQModbusServer::MaxClients; }, HubPatienceMs));
    // Closed and connected anew while this thread serves nothing: the server
    // hears of the eight ends and the new client in one turn.
    for (modbus_t *context : eight) {
        modbus_close(context);
        modbus_free(context);
    }
    modbus_t *next = modbus_new_tcp("127.0.0.1", port);
    modbus_set_response_timeout(next, 30, 0);
    ASSERT_EQ(modbus_connect(next), 0);
    const int read = OffThread([next] {
        uint16_t value = 0;
        return modbus_read_registers(next, 1013, 1, &value);
    });
    modbus_close(next);
    modbus_free(next);
    EXPECT_EQ(read, 1);
    EXPECT_TRUE(SysLogLinesWith("clients are connected").isEmpty());
}

// The command registers act as the window's buttons do: start and stop a
// cut, pause only a run, home only an idle machine; a command the machine's
// state refuses is answered busy (6), never as done.
TEST_F(ModbusServerTest, CommandsActAsTheButtonsAndARefusalIsAnsweredBusy)
{
    EXPECT_EQ(Write(port, 100, {3}).exception, 6); // nothing runs to pause
    EXPECT_EQ(Write(port, 100, {1, 5}).exception, 0);
    EXPECT_EQ(machine.State(), VMStateActionList);
    EXPECT_EQ(Write(port, 102, {1}).exception, 6); // no homing while it runs
    EXPECT_EQ(Write(port, 100, {1}).exception, 6);
    EXPECT_EQ(Write(port, 100, {2}).exception, 0);
    EXPECT_EQ(machine.State(), VMStateHalting); // the stop sequence
    EXPECT_EQ(Write(port, 102, {1}).exception, 6);
    // The machine's kernel (not started here) would end the sequence.
    machine.SetState(VMStateIdle);
    EXPECT_EQ(Write(port, 101, {0}).exception, 0);
    EXPECT_EQ(Write(port, 102, {0}).exception, 0);
    EXPECT_NE(machine.State(), VMStateIdle); // the homing procedure
}

// While a modal dialog of the window runs only stop and pause act.
TEST_F(ModbusServerTest, WhileAModalDialogRunsOnlyStopAndPauseAct)
{
    ASSERT_EQ(Write(port, 100, {1}).exception, 0);
    machine.SetState(VMStateFifoRunning);
    QDialog dialog;
    int start = -2, pause = -2, stop = -2;
    QTimer::singleShot(0, &dialog, [&] {
        start = Write(port, 100, {1}).exception;
        pause = Write(port, 100, {3}).exception;
        stop = Write(port, 100, {2}).exception;
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(start, 6);
    EXPECT_EQ(pause, 0);
    EXPECT_EQ(stop, 0);
    EXPECT_FALSE(SysLogLinesWith("refused while a dialog is open").isEmpty());
}

// A hub command that asks a question runs the question's event loop inside
// the frame's handling: a frame arriving meanwhile is answered busy (6)
// instead of waiting for a lock the command holds, which would hang the
// window.
TEST_F(ModbusServerTest, AFrameDuringACommandsQuestionIsAnsweredBusy)
{
    // Unhomed axes: the start asks whether to go on.
    GetHardPara()->m_axes[AxisSlotX].goOriginSampleSignal = 0;
    RawClient reader(port);
    QByteArray duringQuestion;
    QString question;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch.stop();
        question = box->text();
        reader.Send(Frame(Pdu({3, 0x03, 0xE8, 0, 1})));
        duringQuestion = reader.Receive(9);
        box->done(QMessageBox::No);
    });
    watch.start(10);
    EXPECT_EQ(Write(port, 100, {1}).exception, 0);
    EXPECT_FALSE(question.isEmpty());
    EXPECT_EQ(duringQuestion, Exception(3, 6));
    EXPECT_EQ(machine.State(), VMStateIdle);
    // Once the command has returned, frames are served again.
    reader.Send(Frame(Pdu({3, 0x03, 0xF4, 0, 1})));
    EXPECT_EQ(reader.Receive(11), Frame(Pdu({3, 2, 0, 0})));
}

// "Modbus_Server_IP" names the one address the server listens on; a text
// that is no address starts no server.
TEST_F(ModbusServerTest, TheServerListensOnTheConfiguredAddressOnly)
{
    const int otherPort = FreeLoopbackPort();
    {
        const SysConfigScope config(std::map<QString, QVariant>{{"Modbus_Server_IP", "no address"}});
        TQModbusServer refused;
        EXPECT_FALSE(refused.startServer(quint16(otherPort)));
    }
    const SysConfigScope config(std::map<QString, QVariant>{{"Modbus_Server_IP", "127.0.0.1"}});
    TQModbusServer loopbackOnly;
    ASSERT_TRUE(loopbackOnly.startServer(quint16(otherPort)));
    QTcpSocket elsewhere;
    elsewhere.connectToHost(QHostAddress("127.0.0.2"), quint16(otherPort));
    EXPECT_FALSE(elsewhere.waitForConnected(20000));
    EXPECT_EQ(elsewhere.error(), QAbstractSocket::ConnectionRefusedError);
    RawClient here(otherPort);
    EXPECT_EQ(here.socket.state(), QAbstractSocket::ConnectedState);
}
