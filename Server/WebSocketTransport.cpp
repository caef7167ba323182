/*
 * Carries web channel messages over one socket: received text has to parse as JSON and hold an
 * object before messageReceived passes it on, while outgoing objects are serialized and sent
 * directly.
 */
#include "Server/WebSocketTransport.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

WebSocketTransport::WebSocketTransport(QWebSocket *p_socket)
    : QWebChannelAbstractTransport(p_socket), m_socket(p_socket)
{
    connect(p_socket, &QWebSocket::textMessageReceived, this, &WebSocketTransport::textMessageReceived);
    // Deferred to the event loop, because the socket is still emitting its signal when this runs.
    connect(p_socket, &QWebSocket::disconnected, this, &WebSocketTransport::deleteLater);
}

WebSocketTransport::~WebSocketTransport()
{
    m_socket->deleteLater();
}

void WebSocketTransport::sendMessage(const QJsonObject &p_message)
{
    m_socket->sendTextMessage(QString::fromUtf8(QJsonDocument(p_message).toJson(QJsonDocument::Compact)));
}

void WebSocketTransport::textMessageReceived(const QString &p_message)
{
    QJsonParseError error;
    const QJsonDocument message = QJsonDocument::fromJson(p_message.toUtf8(), &error);
    if (error.error) {
        qWarning() << "Failed to parse text message as JSON object:" << p_message << "Error is:"
                   << error.errorString();
        return;
    }
    // Valid JSON can still fail here: [1,2] parses without error but is an array.
    if (!message.isObject()) {
        qWarning() << "Received JSON message that is not an object: " << p_message;
        return;
    }
    emit messageReceived(message.object(), this);
}
