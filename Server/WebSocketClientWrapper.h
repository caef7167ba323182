#pragma once

#include <QObject>

class QWebSocketServer;
class WebSocketTransport;

// Wraps every connection a WebSocket server accepts in a web channel
// transport.  Nothing in the program creates one (see WebSocketTransport).
class WebSocketClientWrapper : public QObject
{
    Q_OBJECT

public:
    WebSocketClientWrapper(QWebSocketServer *p_server, QObject *p_parent = nullptr);

signals:
    void clientConnected(WebSocketTransport *client);

private slots:
    void handleNewConnection();

private:
    QWebSocketServer *m_server;
};
