#pragma once

#include <QObject>
#include <QString>

// The remote operator program's requests to preview a project in the open
// dialog.  The JSON command server lies above the dialogs: it forwards its
// requests here (CVorlanWebServer::instance), and the open dialog listens.
class RemotePreviewRequests : public QObject
{
    Q_OBJECT

public:
    static RemotePreviewRequests &Instance();

signals:
    // The path as the peer sent it.
    void SignalPreview(QString p_filePath);
};
