/*
 * For each connection the server announces, takes the next pending socket, wraps it in a transport
 * whose QObject parent is that socket, and passes it on through clientConnected.
 */
#include "Server/WebSocketClientWrapper.h"

#include "Server/WebSocketTransport.h"

#include <QWebSocketServer>

WebSocketClientWrapper::WebSocketClientWrapper(QWebSocketServer *p_server, QObject *p_parent)
    : QObject(p_parent), m_server(p_server)
{
    connect(p_server, &QWebSocketServer::newConnection, this, &WebSocketClientWrapper::handleNewConnection);
}

void WebSocketClientWrapper::handleNewConnection()
{
    emit clientConnected(new WebSocketTransport(m_server->nextPendingConnection()));
}
