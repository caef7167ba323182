/*
 * Turns a number into short decimal text.
 */
#include "view/MeasureValueFormat.h"

#include <QRegularExpression>

QString FormatMeasureValue(double p_value)
{
    static const QRegularExpression trailingZeros("(\\.){0,1}0+$");
    // Fixed decimals shield whole zeros: 100 becomes 100.0000, and the match .0000 leaves 100.
    QString text = QString("%1").arg(p_value, 0, 'f', 4);
    return text.remove(trailingZeros);
}
