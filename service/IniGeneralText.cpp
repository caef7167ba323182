#include "service/IniGeneralText.h"

#include <QLocale>

namespace {

bool IsNumber(const QVariant &p_value)
{
    switch (p_value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Between double quotes: the quote and the backslash escaped, a character
// outside printable ASCII as a four-digit code that the reader turns back,
// and a leading "@" (which the reader takes for a typed value) doubled.
QByteArray QuotedText(const QString &p_text)
{
    QByteArray quoted(p_text.startsWith('@') ? "\"@" : "\"");
    for (const QChar character : p_text) {
        const ushort code = character.unicode();
        if (code == '"' || code == '\\') {
            quoted += '\\';
            quoted += char(code);
        }
        else if (code >= 0x20 && code < 0x7f) {
            quoted += char(code);
        }
        else {
            quoted += "\\x" + QByteArray::number(code, 16).rightJustified(4, '0');
        }
    }
    return quoted + '"';
}

QByteArray ValueText(const QVariant &p_value)
{
    if (p_value.userType() == QMetaType::Double)
        return QString::number(p_value.toDouble(), 'g', QLocale::FloatingPointShortest).toLatin1();
    if (IsNumber(p_value))
        return p_value.toString().toLatin1();
    return QuotedText(p_value.toString());
}

} // namespace

QByteArray IniGeneralText(const QVariantMap &p_values)
{
    QByteArray text("[General]\n");
    for (auto value = p_values.cbegin(); value != p_values.cend(); ++value)
        text += value.key().toLatin1() + '=' + ValueText(value.value()) + '\n';
    return text;
}
