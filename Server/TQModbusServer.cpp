#include "TQModbusServer.h"

#include <QDebug>
#include <QTcpServer>

TQModbusServer g_modbusServer;

TQModbusServer::TQModbusServer()
    : m_listener(new QTcpServer(this))
{}

TQModbusServer::~TQModbusServer()
{
    stopServer();
}

TQModbusServer *TQModbusServer::instance()
{
    return &g_modbusServer;
}

bool TQModbusServer::startServer(quint16 p_port)
{
    QMutexLocker locker(&m_lock);
    if (m_listener->isListening()) {
        qWarning() << "Server is already listening on port" << m_listener->serverPort();
        return true;
    }
    if (!m_listener->listen(QHostAddress::Any, p_port)) {
        qCritical() << "Failed to start server:" << m_listener->errorString();
        return false;
    }
    qInfo() << "Modbus TCP server started on port" << p_port;
    return true;
}

void TQModbusServer::stopServer()
{
    QMutexLocker locker(&m_lock);
    if (m_listener->isListening())
        m_listener->close();
}
