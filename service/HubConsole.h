#pragma once

#include "Tools/SysMessenger.h"

#include <QColor>
#include <QString>

// A line of the hub on the console only, no message box.
inline void PostConsoleLine(const QString &p_text, const QColor &p_colour)
{
    CSysMessenger::GetInstance()->OutputMsg(p_text, p_colour, 0, 0, false, true);
}

// Measured values are written with three decimals.
inline QString MeasuredNumber(double p_value)
{
    return QString::number(p_value, 'f', 3);
}
