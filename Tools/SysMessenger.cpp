/*
 * Turns each non-empty text into one CMsgInfo, signals it when the console is wanted and writes it
 * to the system log either way. The form with two unnamed integers drops them and forwards to the
 * shorter one, which does the work.
 */
#include "SysMessenger.h"

#include "Tools/SysLogger.h"

#include <QDateTime>

CSysMessenger CSysMessenger::s_instance;

CSysMessenger::CSysMessenger()
{
    // A queued connection copies its arguments, for which Qt must know the type by its name.
    qRegisterMetaType<CMsgInfo>("CMsgInfo");
}

CSysMessenger *CSysMessenger::GetInstance()
{
    return &s_instance;
}

void CSysMessenger::OutputMsg(QString p_text, const QColor &p_color, int, int, bool p_showMsgBox,
                              bool p_toConsole)
{
    OutputMsg(std::move(p_text), p_color, p_showMsgBox, p_toConsole);
}

void CSysMessenger::OutputMsg(QString p_text, const QColor &p_color, bool p_showMsgBox,
                              bool p_toConsole)
{
    if (p_text.isEmpty())
        return;
    CMsgInfo info;
    info.color = p_color;
    info.bold = false;
    info.withTime = true;
    info.showMsgBox = p_showMsgBox;
    info.toConsole = p_toConsole;
    info.toLog = true;
    // Read once, so that the short and the full time stamp name the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    info.time = now.toString("hh:mm:ss");
    info.dateTime = now.toString("yyyy-MM-dd hh:mm:ss.zzz");
    info.text = p_text;

    const QString logLine = info.dateTime + QLatin1String("  ") + p_text;
    if (p_toConsole)
        emit SignalOutputMsg(info);
    CSysLogger::Write(logLine);
}
