#include "vm/CVMActionRegistry.h"

#include "params/ParaCatalogue.h"

#include <QHash>
#include <QObject>

#include <cmath>
#include <limits>

QStringList VMActionGroupNames()
{
    return {QObject::tr("VM"),         QObject::tr("Axis Motion"), QObject::tr("Z-Follower"),
            QObject::tr("Auto Focus"), QObject::tr("Extend Card"), QObject::tr("Laser"),
            QObject::tr("Gas"),        QObject::tr("DI"),          QObject::tr("DO"),
            QObject::tr("DA"),         QObject::tr("Chuck"),       QObject::tr("Holder"),
            QObject::tr("Logic"),      QObject::tr("Auxiliary Function")};
}

namespace {

// The "Manual" catalogue entry of a GUID, or null.  The catalogue never
// changes, so the index is built once, on first use.
const CParaDataInfo *ManualEntryOf(const QString &p_guid)
{
    static const QHash<QString, const CParaDataInfo *> entries = [] {
        QHash<QString, const CParaDataInfo *> byGuid;
        for (const CParaDataInfo &entry : ManualParaTable)
            byGuid.insert(entry.guid, &entry);
        return byGuid;
    }();
    return entries.value(p_guid, nullptr);
}

// The argument of a stored value by its catalogue type; invalid for a type
// that takes none.  p_isNumber tells whether a number read as one.
QVariant ArgumentOfType(int p_typeCode, const QString &p_text, bool &p_isNumber)
{
    p_isNumber = true;
    switch (p_typeCode) {
    case ParaTypeInt:
    case ParaTypeOption:
    case ParaTypeSelector:
        return p_text.toInt(&p_isNumber, 10);
    case ParaTypeDouble:
        return p_text.toDouble(&p_isNumber);
    case ParaTypeBool:
        return p_text == "1";
    default:
        return QVariant();
    }
}

bool IsWholeNumberType(int p_typeCode)
{
    return p_typeCode == ParaTypeInt || p_typeCode == ParaTypeOption || p_typeCode == ParaTypeSelector;
}

// The count of decimal digits of p_text from p_at on, which moves past them.
int SkipDigits(const QString &p_text, int &p_at)
{
    const int first = p_at;
    while (p_at < p_text.size() && p_text.at(p_at) >= QLatin1Char('0') && p_text.at(p_at) <= QLatin1Char('9'))
        ++p_at;
    return p_at - first;
}

// Digits with an optional leading "-": what the PLC dialogs write.  The
// number readers would also take blanks around it and a "+".
bool IsPlainWholeNumber(const QString &p_text)
{
    int at = p_text.startsWith(QLatin1Char('-')) ? 1 : 0;
    return SkipDigits(p_text, at) > 0 && at == p_text.size();
}

// A decimal number with an optional exponent, as above; never the words for
// infinity and not-a-number that the number reader takes.
bool IsPlainDecimalNumber(const QString &p_text)
{
    int at = p_text.startsWith(QLatin1Char('-')) ? 1 : 0;
    int digits = SkipDigits(p_text, at);
    if (at < p_text.size() && p_text.at(at) == QLatin1Char('.')) {
        ++at;
        digits += SkipDigits(p_text, at);
    }
    if (digits == 0)
        return false;
    if (at < p_text.size() && (p_text.at(at) == QLatin1Char('e') || p_text.at(at) == QLatin1Char('E'))) {
        ++at;
        if (at < p_text.size() && (p_text.at(at) == QLatin1Char('-') || p_text.at(at) == QLatin1Char('+')))
            ++at;
        if (SkipDigits(p_text, at) == 0)
            return false;
    }
    return at == p_text.size();
}

StoredValueFault CheckedNumber(const CParaDataInfo &p_entry, const QString &p_text, QVariant &p_argument)
{
    double value = 0.0;
    if (IsWholeNumberType(p_entry.typeCode)) {
        if (!IsPlainWholeNumber(p_text))
            return StoredValueFault::NotANumber;
        bool isNumber = false;
        const qlonglong whole = p_text.toLongLong(&isNumber, 10);
        if (!isNumber || whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
            return StoredValueFault::Not32Bits;
        p_argument = int(whole);
        value = double(whole);
    } else {
        bool isNumber = false;
        value = p_text.toDouble(&isNumber);
        if (!IsPlainDecimalNumber(p_text) || !isNumber || !std::isfinite(value))
            return StoredValueFault::NotANumber;
        p_argument = value;
    }
    return value < p_entry.minValue || value > p_entry.maxValue ? StoredValueFault::OutOfRange
                                                                : StoredValueFault::None;
}

} // namespace

std::vector<QVariant> ActionArgumentsFromStored(const QList<StoredActionValue> &p_values)
{
    std::vector<QVariant> arguments;
    for (const StoredActionValue &value : p_values) {
        const CParaDataInfo *entry = ManualEntryOf(value.first);
        bool isNumber = true;
        const QVariant argument = entry ? ArgumentOfType(entry->typeCode, value.second, isNumber) : QVariant();
        if (argument.isValid())
            arguments.push_back(argument);
    }
    return arguments;
}

StoredValueFault StoredActionArgument(const QString &p_guid, const QString &p_text, QVariant &p_argument)
{
    p_argument = QVariant();
    const CParaDataInfo *entry = ManualEntryOf(p_guid);
    if (!entry)
        return StoredValueFault::NoArgument;
    if (entry->typeCode == ParaTypeBool) {
        p_argument = p_text == "1";
        return StoredValueFault::None;
    }
    if (!IsWholeNumberType(entry->typeCode) && entry->typeCode != ParaTypeDouble)
        return StoredValueFault::NoArgument;
    const StoredValueFault fault = CheckedNumber(*entry, p_text, p_argument);
    if (fault != StoredValueFault::None)
        p_argument = QVariant();
    return fault;
}

const CParaDataInfo *ActionParameterEntry(const QString &p_guid)
{
    return ManualEntryOf(p_guid);
}

void CVMActionRegistry::Add(const CVMActionInfo &p_info)
{
    m_actions.append(p_info);
    m_byName.insert(p_info.name, &m_actions.last());
}

const CVMActionInfo *CVMActionRegistry::At(int p_index) const
{
    return p_index >= 0 && p_index < m_actions.size() ? &m_actions.at(p_index) : nullptr;
}
