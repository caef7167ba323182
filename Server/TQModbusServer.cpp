/*
 * Serves machine status and a few commands over Modbus TCP. Bytes from each client gather in its
 * record in m_clients until onReadyRead can cut off a whole frame; processFrame then lets
 * decideFrame work out the answer under m_lock, runs the command it names outside the lock, and
 * writes the reply. A hub command may run an event loop of its own, in which clients come, go and
 * send more, so sockets and records must be looked up again after each frame. m_inHubCall marks
 * that time.
 */
#include "Server/TQModbusServer.h"

#include "Server/PeerText.h"
#include "Tools/SysLogger.h"
#include "params/FlatConfig.h"
#include "params/LayerPara.h"
#include "params/ParaLiveValues.h"
#include "service/CTQMainService.h"

#include <QApplication>
#include <QDebug>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <cmath>

namespace {

// Three words: transaction, protocol and length. The length counts what follows them, so a whole
// frame is its length plus 6.
constexpr int HeaderBytes = 6;
// The length field counts the unit and the function at least; 254 bytes of
// data is the protocol's largest frame.
constexpr int ShortestLength = 2;
constexpr int LongestLength = 254;

constexpr quint8 ReadHoldingRegisters = 3;
constexpr quint8 WriteMultipleRegisters = 16;
// Header 6, unit 1, function 1, start 2, quantity 2.
constexpr int ReadRequestBytes = 12;
// A read request's 12 bytes and the byte count; the register values begin at this offset.
constexpr int WriteRequestBytes = 13;
// 125 registers are 250 bytes, which still fits the reply's one-byte count.
constexpr quint16 MostReadRegisters = 125;
constexpr quint16 MostWrittenRegisters = 123;

constexpr quint8 IllegalFunction = 1;
constexpr quint8 IllegalAddress = 2;
constexpr quint8 IllegalValue = 3;
// Also the answer to a command that the hub's state or an open dialog does not permit.
constexpr quint8 DeviceBusy = 6;

// 1000 to 1005 hold the layers' cutting speeds, 1006 to 1011 the PWM of their cut stage, 1012 the
// lamp, 1013 the alarm and 1014 the running seconds.
constexpr quint16 FirstStatusRegister = 1000;
constexpr quint16 LastStatusRegister = 1014;
constexpr quint16 FirstCommandRegister = 100;
constexpr quint16 LastCommandRegister = 103;
constexpr quint16 StartStopRegister = 100;
constexpr quint16 ClearWarningRegister = 101;
constexpr quint16 GoOriginRegister = 102;
constexpr int LayerRegisters = 6;

enum StartStopValue : quint16 { StartValue = 1, StopValue = 2, PauseValue = 3 };

// Stalled clients are looked for at this interval, so one may stay up to about a second beyond
// PartialFrameLimitMs.
constexpr int StallSweepMs = 1000;

// No bounds check: the caller must know that two bytes exist at the offset.
quint16 word(const QByteArray &p_frame, int p_offset)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(p_frame.constData()) + p_offset);
}

// High byte first, as Modbus orders it: 1000 is written as 03 E8.
void appendWord(QByteArray &p_bytes, quint16 p_value)
{
    p_bytes.append(char(p_value >> 8));
    p_bytes.append(char(p_value & 0xFF));
}

// Transaction identifier, protocol 0, the length of what follows, the unit.
QByteArray replyHead(const QByteArray &p_frame, quint16 p_length)
{
    // The transaction identifier is echoed so that the client can match the reply to its request.
    // The length must include the unit byte appended here, not just what the caller adds after it.
    QByteArray head = p_frame.left(2);
    appendWord(head, 0);
    appendWord(head, p_length);
    head.append(p_frame.at(6));
    return head;
}

QByteArray exceptionReply(const QByteArray &p_frame, quint8 p_code)
{
    // Three bytes follow the length: unit, function and code. The function's top bit marks the
    // exception, so 16 (0x10) comes back as 0x90. The frame must have at least 8 bytes, which
    // decideFrame checks first.
    QByteArray reply = replyHead(p_frame, 3);
    reply.append(char(quint8(p_frame.at(7)) | 0x80));
    reply.append(char(p_code));
    return reply;
}

QString peerOf(const QTcpSocket &p_socket)
{
    return QStringLiteral("%1:%2").arg(p_socket.peerAddress().toString()).arg(p_socket.peerPort());
}

} // namespace

// The listener and the timer are children of this object and go with it. The clock starts here, so
// register 1014 counts from construction, not from startServer.
TQModbusServer::TQModbusServer()
    : m_listener(new QTcpServer(this)), m_stallTimer(new QTimer(this)),
      m_allowedPeers(QStringLiteral("Modbus TCP server"))
{
    connect(m_listener, &QTcpServer::newConnection, this, &TQModbusServer::onNewConnection);
    m_stallTimer->setInterval(StallSweepMs);
    connect(m_stallTimer, &QTimer::timeout, this, &TQModbusServer::closeStalledClients);
    // A monotonic clock: register 1014 counts on over midnight and clock changes.
    m_startClock.start();
}

TQModbusServer::~TQModbusServer()
{
    stopServer();
}

bool TQModbusServer::startServer(quint16 p_port)
{
    // A second start while listening succeeds without looking at the port: changing it takes a
    // stopServer first.
    QMutexLocker locker(&m_lock);
    if (m_listener->isListening()) {
        qWarning() << "Server is already listening on port" << m_listener->serverPort();
        return true;
    }
    // Read at each start and set before listen, so that the first connection is already judged by
    // the current list.
    m_allowedPeers.SetList(
        ReadSysConfig(QStringLiteral("Modbus_Allowed_Peers"), PeerAllowList::DefaultText()).toString());
    // Empty text means all interfaces. Text that is no address fails the start instead of falling
    // back to all of them.
    const QString addressText = ReadSysConfig(QStringLiteral("Modbus_Server_IP"), QString()).toString().trimmed();
    const QHostAddress address = addressText.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(addressText);
    if (address.isNull() || !m_listener->listen(address, p_port)) {
        qCritical() << "Failed to start server:"
                    << (address.isNull() ? QStringLiteral("no address: %1").arg(addressText) : m_listener->errorString());
        return false;
    }
    m_stallTimer->start();
    qInfo() << "Modbus TCP server started on port" << p_port;
    return true;
}

void TQModbusServer::stopServer()
{
    QMutexLocker locker(&m_lock);
    if (m_listener->isListening())
        m_listener->close();
    m_stallTimer->stop();
    // The table is emptied before any socket is closed, so a slot that runs meanwhile finds no
    // client left to serve.
    const QList<QTcpSocket *> clients = m_clients.keys();
    m_clients.clear();
    for (QTcpSocket *client : clients) {
        // Cuts only the connections to this object: its slots stay silent, and clientDisconnected
        // is not emitted for clients closed here. The wait below can hold the caller for up to a
        // second per client.
        disconnect(client, nullptr, this, nullptr);
        client->disconnectFromHost();
        if (client->state() != QAbstractSocket::UnconnectedState)
            client->waitForDisconnected(1000);
        client->deleteLater();
    }
}

quint16 TQModbusServer::ServerPort() const
{
    // Gives the port the system chose when startServer was called with 0, and 0 while nothing
    // listens.
    return m_listener->serverPort();
}

void TQModbusServer::onNewConnection()
{
    // One signal can stand for several waiting connections, so all are taken.
    while (m_listener->hasPendingConnections()) {
        QTcpSocket *client = m_listener->nextPendingConnection();
        const bool allowed = m_allowedPeers.Admit(client->peerAddress());
        // The allow-list comes first: a peer it rejects neither triggers the search for closed
        // clients nor takes a place. The size is tested again below because that search may have
        // freed one.
        if (allowed && m_clients.size() >= MaxClients)
            takeClosedClients();
        if (!allowed || m_clients.size() >= MaxClients) {
            if (allowed)
                CSysLogger::Write(tr("Modbus TCP server: %1 clients are connected; %2 is closed")
                                      .arg(MaxClients)
                                      .arg(PeerTextForLog(peerOf(*client))));
            client->abort();
            client->deleteLater();
            continue;
        }
        connect(client, &QTcpSocket::readyRead, this, &TQModbusServer::onReadyRead);
        connect(client, &QTcpSocket::disconnected, this, &TQModbusServer::onClientDisconnected);
        // Deletion is deferred to the event loop, so slots and receivers of clientDisconnected can
        // still use the socket during the signal.
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        m_clients.insert(client, ClientRecord());
        qInfo() << "New client connected:" << client->peerAddress().toString() << ":" << client->peerPort();
        emit newConnectionEstablished(client);
    }
}

void TQModbusServer::onReadyRead()
{
    // Guarded, because a command run further down may spin an event loop in which this socket is
    // deleted.
    QPointer<QTcpSocket> client = qobject_cast<QTcpSocket *>(sender());
    if (!client || !m_clients.contains(client))
        return;
    // A read may bring part of a frame or several at once; the loop below takes all complete ones
    // and leaves the rest.
    m_clients[client].buffer += client->readAll();
    bool tookFrame = false;
    for (;;) {
        // The record is looked up afresh: a command's dialog may have
        // changed the table.
        if (!client || !m_clients.contains(client))
            return;
        ClientRecord &record = m_clients[client];
        if (record.buffer.size() <= HeaderBytes)
            break;
        // -1 means that the length of the next frame has not been read yet. A length field of 6
        // gives 12 bytes in all.
        if (record.expectedLength == -1) {
            const int length = word(record.buffer, 4);
            // A wrong length leaves no way to tell where the next frame begins, so the connection
            // ends rather than the frame.
            if (length < ShortestLength || length > LongestLength) {
                closeClient(client, tr("frame length %1 is outside %2 to %3").arg(length).arg(ShortestLength).arg(LongestLength));
                return;
            }
            record.expectedLength = length + HeaderBytes;
        }
        if (record.buffer.size() < record.expectedLength)
            break;
        // The frame is copied out and the record reset before it is processed. If a command's
        // event loop brings this slot in again for the same client, it finds the buffer at the
        // start of a frame and not the same command once more. The reference to the record must
        // not be used after processFrame.
        const QByteArray frame = record.buffer.left(int(record.expectedLength));
        record.buffer.remove(0, int(record.expectedLength));
        record.expectedLength = -1;
        tookFrame = true;
        processFrame(client, frame);
    }
    // The loop breaks only after finding the client in the table, so this lookup creates no new
    // record. The clock measures how long the present incomplete frame has waited: it restarts
    // when a frame was completed, but not when mere bytes arrive, so a client that sends one byte
    // now and then still runs out of time.
    ClientRecord &record = m_clients[client];
    if (record.buffer.isEmpty())
        record.partialSince.invalidate();
    else if (tookFrame || !record.partialSince.isValid())
        record.partialSince.start();
}

// A client that closed its socket may not have been heard of yet: its end
// of stream waits behind the new connection in the same turn of the event
// loop.  Reading each client now takes what it sent before it closed (its
// frames are answered as ever) and its end, which disconnects it.
void TQModbusServer::takeClosedClients()
{
    // Works on a copy of the keys, because the slots that run during the wait remove entries from
    // the table. The wait of 0 ms only handles what has already arrived; the loop ends when a
    // client has nothing more or is no longer connected.
    const QList<QTcpSocket *> clients = m_clients.keys();
    for (QTcpSocket *socket : clients) {
        QPointer<QTcpSocket> client(socket);
        while (client && m_clients.contains(client) && client->state() == QAbstractSocket::ConnectedState
               && client->waitForReadyRead(0)) {
        }
    }
}

void TQModbusServer::onClientDisconnected()
{
    auto *client = qobject_cast<QTcpSocket *>(sender());
    if (!client)
        return;
    qInfo() << "Client disconnected:" << client->peerAddress().toString() << ":" << client->peerPort();
    // Does nothing for a client that closeClient has already taken out; the signal is emitted in
    // both cases.
    m_clients.remove(client);
    emit clientDisconnected(client);
}

void TQModbusServer::closeClient(QTcpSocket *p_client, const QString &p_reason)
{
    // The peer's address is read before abort, which clears it. The entry is removed first because
    // abort emits disconnected at once and so runs onClientDisconnected inside this call.
    // References to the client's record are invalid afterwards.
    CSysLogger::Write(tr("Modbus TCP server: client %1 closed: %2").arg(PeerTextForLog(peerOf(*p_client)), p_reason));
    m_clients.remove(p_client);
    p_client->abort();
}

void TQModbusServer::closeStalledClients()
{
    // Collected first and closed afterwards, since closeClient changes the table this loop walks
    // through.
    QList<QTcpSocket *> stalled;
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it)
        if (it->partialSince.isValid() && it->partialSince.hasExpired(PartialFrameLimitMs))
            stalled << it.key();
    for (QTcpSocket *client : stalled)
        closeClient(client, tr("a frame was incomplete for %1 s").arg(PartialFrameLimitMs / 1000));
}

void TQModbusServer::processFrame(QTcpSocket *p_client, const QByteArray &p_frame)
{
    // The command may outlive the client; the socket is therefore tested again before the write,
    // and the reply is dropped if the client has gone.
    QPointer<QTcpSocket> client(p_client);
    // decideFrame fills in the reply for success beforehand. It is replaced by "busy" when
    // runCommand reports that the command did not act; empty bytes mean that no answer is sent.
    Reply reply;
    {
        QMutexLocker locker(&m_lock);
        reply = decideFrame(p_frame);
    }
    // Not under the lock: a hub command may run a dialog's event loop, in
    // which further frames arrive.  Those are answered busy.
    if (m_inHubCall && !reply.bytes.isEmpty())
        reply.bytes = exceptionReply(p_frame, DeviceBusy);
    else if (reply.command != Command::None && !runCommand(reply.command, reply.value))
        reply.bytes = exceptionReply(p_frame, DeviceBusy);
    if (client && !reply.bytes.isEmpty() && m_clients.contains(client))
        client->write(reply.bytes);
}

TQModbusServer::Reply TQModbusServer::decideFrame(const QByteArray &p_frame)
{
    // Decides only and runs nothing, which is why it can be called under the lock. From the size
    // check on, the function byte at offset 7 is readable.
    Reply reply;
    // Not a Modbus frame: dropped, the stream goes on with the next.
    if (p_frame.size() <= HeaderBytes + 1 || word(p_frame, 2) != 0)
        return reply;
    const quint8 function = quint8(p_frame.at(7));
    if (function == ReadHoldingRegisters) {
        if (p_frame.size() < ReadRequestBytes) {
            reply.bytes = exceptionReply(p_frame, IllegalAddress);
            return reply;
        }
        const quint16 start = word(p_frame, 8);
        const quint16 quantity = word(p_frame, 10);
        // The quantity is judged before the address, so a request wrong in both gets IllegalValue.
        if (quantity < 1 || quantity > MostReadRegisters)
            reply.bytes = exceptionReply(p_frame, IllegalValue);
        else if (!isRangeValid(function, start, quantity))
            reply.bytes = exceptionReply(p_frame, IllegalAddress);
        else
            reply.bytes = readHoldingRegisters(p_frame, start, quantity);
        return reply;
    }
    if (function == WriteMultipleRegisters) {
        if (p_frame.size() < WriteRequestBytes) {
            qWarning() << "Invalid frame size for function code" << WriteMultipleRegisters;
            reply.bytes = exceptionReply(p_frame, IllegalAddress);
            return reply;
        }
        const quint16 start = word(p_frame, 8);
        const quint16 quantity = word(p_frame, 10);
        const int byteCount = quint8(p_frame.at(12));
        // Quantity, byte count and frame size must agree: 2 registers need a byte count of 4 and a
        // frame of 17 bytes. This also ensures that the first value can be read below.
        if (quantity < 1 || quantity > MostWrittenRegisters || byteCount != 2 * quantity
            || p_frame.size() != WriteRequestBytes + byteCount) {
            reply.bytes = exceptionReply(p_frame, IllegalValue);
            return reply;
        }
        if (!isRangeValid(function, start, quantity)) {
            reply.bytes = exceptionReply(p_frame, IllegalAddress);
            return reply;
        }
        // Only the value of the first register is looked at, and the start address picks the
        // command: a write of 1 to 100 starts. For 101 and 102 the write itself is the command,
        // whatever its value.
        const quint16 value = word(p_frame, WriteRequestBytes);
        if (start == StartStopRegister && value >= StartValue && value <= PauseValue)
            reply.command = Command::StartOrStop;
        else if (start == ClearWarningRegister)
            reply.command = Command::ClearWarning;
        else if (start == GoOriginRegister)
            reply.command = Command::GoOrigin;
        if (reply.command == Command::None) {
            // Register 103, or a value that names no command: nothing to do.
            reply.bytes = exceptionReply(p_frame, IllegalValue);
            return reply;
        }
        reply.value = value;
        // The normal answer repeats start and quantity: unit, function and two words make 6 bytes.
        reply.bytes = replyHead(p_frame, 6);
        reply.bytes.append(char(WriteMultipleRegisters));
        appendWord(reply.bytes, start);
        appendWord(reply.bytes, quantity);
        return reply;
    }
    reply.bytes = exceptionReply(p_frame, IllegalFunction);
    return reply;
}

bool TQModbusServer::isRangeValid(quint8 p_function, quint16 p_start, quint16 p_quantity) const
{
    // Computed as int, since 65535 + 2 - 1 would wrap to 0 in 16 bits and look like a low address.
    // For a read from 1010, 5 registers end at 1014 and pass; 6 do not.
    const int last = int(p_start) + int(p_quantity) - 1;
    if (p_function == ReadHoldingRegisters)
        return p_start >= FirstStatusRegister && last <= LastStatusRegister;
    if (p_function == WriteMultipleRegisters)
        return p_start >= FirstCommandRegister && last <= LastCommandRegister;
    return false;
}

QByteArray TQModbusServer::readHoldingRegisters(const QByteArray &p_head, quint16 p_start, quint16 p_quantity) const
{
    // Unit, function and byte count are the 3; 15 registers give a length of 33 and a byte count
    // of 30.
    QByteArray reply = replyHead(p_head, quint16(2 * p_quantity + 3));
    reply.append(char(ReadHoldingRegisters));
    reply.append(char(2 * p_quantity));
    for (int i = 0; i < p_quantity; ++i)
        appendWord(reply, registerValue(quint16(p_start + i)));
    return reply;
}

quint16 TQModbusServer::registerValue(quint16 p_register) const
{
    // Needs a register that isRangeValid has passed, as one below 1000 would give a negative layer
    // index. 1003 is the speed of layer 3; 1008 has index 8 and is the PWM of layer 2.
    const int index = p_register - FirstStatusRegister;
    // The fraction is cut off and the low 16 bits are kept: 70000.9 reads as 4464.
    if (index < LayerRegisters)
        return quint16(qint64(std::trunc(GetLayerPara(index)->m_cutSpeed)) & 0xFFFF);
    if (index < 2 * LayerRegisters)
        return quint16(GetLayerPara(index - LayerRegisters)->m_stages[LayerStageCut].pwm & 0xFFFF);
    switch (p_register) {
    case 1012:
        return m_hub ? quint16(m_hub->LampState() & 0xFFFF) : 0;
    case 1013: {
        if (!m_hub || m_hub->CurrentAlarmList().empty())
            return 0;
        // Only the last alarm of the list is reported, raised by one so that alarm 0 reads as 1
        // and differs from 0 for no alarm.
        return quint16((m_hub->CurrentAlarmList().back() + 1) & 0xFFFF);
    }
    default:
        // Register 1014, in whole seconds; it starts again from 0 after 65536 s, a little over 18
        // hours.
        return quint16((m_startClock.elapsed() / 1000) & 0xFFFF);
    }
}

// The window's own gates: its buttons act only when the hub's state allows
// them, and while one of its modal dialogs runs only stop and pause are
// within reach.
bool TQModbusServer::runCommand(Command p_command, quint16 p_value)
{
    // decideFrame lets only 1 to 3 through for this command, so anything but start is stop or
    // pause, and the last branch below can only be pause.
    const bool stopOrPause = p_command == Command::StartOrStop && p_value != StartValue;
    if (!m_hub)
        return false;
    if (QApplication::activeModalWidget() && !stopOrPause) {
        CSysLogger::Write(tr("Modbus TCP server: a command was refused while a dialog is open"));
        return false;
    }
    // Set for the whole hub call, so that processFrame answers frames arriving in a nested event
    // loop with "busy" instead of starting a second command. There must be no return before it is
    // cleared, or every later request would be answered that way.
    m_inHubCall = true;
    bool acted = true;
    switch (p_command) {
    case Command::StartOrStop:
        if (p_value == StartValue) {
            // A start needs an idle or paused hub, a document with content and an active main
            // window; otherwise the client gets "busy".
            acted = (m_hub->IsIdle() || m_hub->IsPaused()) && !m_hub->IsDocumentEmpty() && m_hub->IsMainWindowActive();
            if (acted)
                m_hub->startProcess(false);
        } else if (p_value == StopValue) {
            // Stop has no condition and counts as done, as does ClearWarning below.
            m_hub->Stop();
        } else {
            acted = m_hub->IsRunning();
            if (acted)
                m_hub->Pause();
        }
        break;
    case Command::ClearWarning:
        m_hub->ClearWarning();
        break;
    case Command::GoOrigin:
        // Going to the origin moves the axes, so the hub is asked first whether it can move now.
        acted = m_hub->CanMove();
        if (acted)
            m_hub->AllGoOrigin();
        break;
    case Command::None:
        acted = false;
        break;
    }
    m_inHubCall = false;
    return acted;
}
