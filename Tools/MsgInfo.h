#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

// A user message on its way to the console and the system log.
struct CMsgInfo
{
    QString text;
    QColor color = QColor(0, 0, 0, 255);
    bool bold = false;
    bool withTime = true; // the console puts `time` and two blanks before the text
    bool showMsgBox = false;
    bool toLog = false;
    bool toConsole = false;
    QString time;     // "hh:mm:ss"
    QString dateTime; // "yyyy-MM-dd hh:mm:ss.zzz"
};

Q_DECLARE_METATYPE(CMsgInfo)
