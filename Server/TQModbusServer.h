#pragma once

#include <QMutex>
#include <QObject>

class QTcpServer;

// The Modbus TCP server of the line controllers.  One file-level instance,
// constructed before the entry point; the start-up starts it when the machine
// parameters enable it and the shutdown stops it.
//
// Not yet connected: clients' requests.  The listener owns its port from
// startServer to stopServer; accepting clients and answering their frames
// joins with the command hub that the frames drive.
class TQModbusServer : public QObject
{
    Q_OBJECT
public:
    TQModbusServer();
    ~TQModbusServer() override;

    static TQModbusServer *instance();

    // Listens on every local address at p_port; true when listening.
    bool startServer(quint16 p_port);
    void stopServer();

private:
    QTcpServer *m_listener = nullptr;
    QMutex m_lock;
};

extern TQModbusServer g_modbusServer;
