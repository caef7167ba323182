#pragma once

#include <QString>

// A value in a step's report line: six significant digits, no trailing zeros.
inline QString ReportNumber(double p_value)
{
    return QString::number(p_value, 'g', 6);
}
