#pragma once

#include <QWebChannelAbstractTransport>

class QWebSocket;

// A web channel's transport over one WebSocket connection: each text message
// is one JSON object.  Lives from the accepted connection until the socket
// disconnects.  Nothing in the program creates one: a WebSocket server would
// be a channel without authentication.
class WebSocketTransport : public QWebChannelAbstractTransport
{
    Q_OBJECT

public:
    explicit WebSocketTransport(QWebSocket *p_socket);
    ~WebSocketTransport() override;

    // The message as compact JSON text, one text message.
    void sendMessage(const QJsonObject &p_message) override;

private slots:
    // A JSON object is handed on (messageReceived); anything else is dropped
    // with a warning.
    void textMessageReceived(const QString &p_message);

private:
    QWebSocket *m_socket;
};
