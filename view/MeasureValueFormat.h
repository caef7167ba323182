#pragma once

#include <QString>

// A measured value as the rulers print it: four decimals at most, without
// trailing zeros or a trailing point (12.5, 3, 0.1235, 100).
QString FormatMeasureValue(double p_value);
