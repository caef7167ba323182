#pragma once

#include <QColor>

// Colours of the machine's console lines.
inline QColor VMNormalColor() { return QColor(80, 127, 128); }
inline QColor VMAlarmColor() { return QColor(255, 97, 2); }
inline QColor VMSuccessColor() { return QColor(0, 200, 0); }
inline QColor VMWarningColor() { return QColor(255, 204, 0); }
