#pragma once

#include "Server/PeerAllowList.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QObject>

class CTQMainService;
class QTcpServer;
class QTcpSocket;
class QTimer;

// The Modbus TCP server of the line controllers: function 3 reads the status
// registers 1000 to 1014, function 16 writes the command registers 100 to 103
// (start, stop, pause; clear warnings; home all axes).  The program's
// instance belongs to its run (`RunApplication`), on the GUI thread: the
// start-up starts it when the machine parameters enable it and the shutdown
// stops it.  No instance has static lifetime: a server stops while the
// application lives, never among the static objects after `main`.
//
// Anyone who reaches the port can move the machine, so the server listens on
// "Modbus_Server_IP" of "SysConfig.ini" (every address by default) and closes
// at once every client that "Modbus_Allowed_Peers" does not list (this
// computer by default), beyond MaxClients (a client counts until its socket
// is closed: at the limit, the clients are read first, so that those that
// closed are gone), or whose frames break the protocol's bounds.  A command acts only as the window's button would: not
// while a modal dialog of the window runs (stop and pause excepted), and a
// command the hub's state refuses is answered with exception 6 (busy), as is
// every frame that arrives while a command runs.
class TQModbusServer : public QObject
{
    Q_OBJECT
public:
    // A client's stream: the bytes not yet taken, the length of the frame
    // they begin (-1 before its length field), and since when a frame is
    // incomplete.
    struct ClientRecord
    {
        QByteArray buffer;
        qint64 expectedLength = -1;
        QElapsedTimer partialSince;
    };

    static constexpr int MaxClients = 8;
    // A frame still incomplete after this long closes its client.
    static constexpr int PartialFrameLimitMs = 5000;

    TQModbusServer();
    ~TQModbusServer() override;

    // The hub that the registers read and the commands drive; none: the hub's
    // registers read 0 and the commands are answered busy.
    void SetHub(CTQMainService *p_hub) { m_hub = p_hub; }

    // Listens on the configured address at p_port; true when listening.
    bool startServer(quint16 p_port);
    void stopServer();
    quint16 ServerPort() const;

signals:
    void newConnectionEstablished(QTcpSocket *clientSocket);
    void clientDisconnected(QTcpSocket *clientSocket);
    void dataReceived(QTcpSocket *clientSocket, QByteArray data);
    void holdingRegisterChanged(quint16 address, quint16 value);
    void coilStatusChanged(quint16 address, bool value);

private slots:
    void onNewConnection();
    void onReadyRead();
    void onClientDisconnected();

private:
    // What a frame asks for, decided under the lock; the hub is called after.
    enum class Command { None, StartOrStop, ClearWarning, GoOrigin };
    struct Reply
    {
        QByteArray bytes;
        Command command = Command::None;
        quint16 value = 0;
    };

    void closeClient(QTcpSocket *p_client, const QString &p_reason);
    void takeClosedClients();
    void closeStalledClients();
    void processFrame(QTcpSocket *p_client, const QByteArray &p_frame);
    Reply decideFrame(const QByteArray &p_frame);
    bool isRangeValid(quint8 p_function, quint16 p_start, quint16 p_quantity) const;
    QByteArray readHoldingRegisters(const QByteArray &p_head, quint16 p_start, quint16 p_quantity) const;
    quint16 registerValue(quint16 p_register) const;
    // The hub's answer to a write: true when it acted.
    bool runCommand(Command p_command, quint16 p_value);

    QTcpServer *m_listener = nullptr;
    QMap<QTcpSocket *, ClientRecord> m_clients;
    QMutex m_lock;
    QElapsedTimer m_startClock;
    QTimer *m_stallTimer = nullptr;
    PeerAllowList m_allowedPeers;
    CTQMainService *m_hub = nullptr;
    bool m_inHubCall = false;
};
