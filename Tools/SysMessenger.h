#pragma once

#include "Tools/MsgInfo.h"

#include <QObject>

// The one sink of user messages: stamps each message with the local time,
// signals it to the console and copies it into the system log.  Safe to call
// from any thread; receivers connect queued and handle the copy in their thread.
class CSysMessenger : public QObject
{
    Q_OBJECT

public:
    static CSysMessenger *GetInstance();

    void OutputMsg(QString p_text, const QColor &p_color, bool p_showMsgBox, bool p_toConsole);
    // The form most callers use: two values between colour and flags that
    // the message does not carry (callers pass 0).
    void OutputMsg(QString p_text, const QColor &p_color, int p_unused1, int p_unused2,
                   bool p_showMsgBox, bool p_toConsole);

signals:
    void SignalOutputMsg(CMsgInfo msg);

private:
    CSysMessenger();

    // Made before the program's entry point, so it belongs to the start-up (GUI) thread.
    static CSysMessenger s_instance;
};
