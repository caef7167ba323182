/*
 * Reads a remote command's JSON values and writes them into parameter fields. A command describes
 * its values as a list of RemoteValue; Valid runs the list through refusalOf first and Store
 * writes it afterwards, so one bad value can stop the command before a field changes. Both read
 * through readValue, so the same object and list give Store the numbers Valid checked. The range
 * comes from the Manual catalogue entry pointing at the field, or else from the RemoteValue
 * itself.
 */
#include "Server/RemoteValues.h"

#include "Tools/SysLogger.h"
#include "params/ParaDataInfo.h"
#include "params/ParaStore.h"

#include <QCoreApplication>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

// The Manual catalogue's entry of a live field, null for a field without one.
const CParaDataInfo *catalogueEntryOf(const void *p_field)
{
    // Matched by the variable's address; the JSON key plays no part.
    const CParaDataInfo *table = GetManualParaTable();
    for (int i = 0; i < GetManualParaCount(); ++i)
        if (table[i].valuePtr == p_field)
            return &table[i];
    return nullptr;
}

bool withinRange(const CParaDataInfo &p_entry, double p_value)
{
    // An option is an index: with an optionCount of 3, 0 and 2 pass and 3 does not.
    if (p_entry.typeCode == ParaTypeOption || p_entry.typeCode == ParaTypeRadio)
        return p_value >= 0 && p_value < p_entry.optionCount;
    if (p_entry.typeCode == ParaTypeBool)
        return true;
    // Both ends belong to the range; NaN fails the comparisons and is refused.
    return p_value >= p_entry.minValue && p_value <= p_entry.maxValue;
}

// The log line of a value that may not be stored, or empty when it may.  No
// range holds a number that is not finite.
QString refusalOf(const QString &p_command, const RemoteValue &p_value, double p_number)
{
    if (p_value.kind == RemoteValue::Kind::Bool)
        return QString();
    const QString key = QLatin1String(p_value.key);
    const QString number = QString::number(p_number);
    // The catalogue entry comes first: a range given with the value counts only for a field
    // without an entry.
    if (const CParaDataInfo *entry = catalogueEntryOf(p_value.field)) {
        if (withinRange(*entry, p_number))
            return QString();
        return QCoreApplication::translate("RemoteValues",
                                           "JSON command server: %1 refused, \"%2\" %3 is outside the range of %4")
            .arg(p_command, key, number, entry->keyText);
    }
    // Refused even when the number is the default, so a field nobody gave a range is never stored
    // unchecked.
    if (!p_value.ranged)
        return QCoreApplication::translate("RemoteValues", "JSON command server: %1 refused, \"%2\" has no range")
            .arg(p_command, key);
    if (p_number >= p_value.least && p_number <= p_value.most)
        return QString();
    return QCoreApplication::translate("RemoteValues", "JSON command server: %1 refused, \"%2\" %3 is outside %4 to %5")
        .arg(p_command, key, number, QString::number(p_value.least, 'g', 10), QString::number(p_value.most, 'g', 10));
}

double readValue(const QJsonObject &p_object, const RemoteValue &p_value)
{
    // Every kind travels as a double, which holds any 32-bit int exactly; a bool becomes 1.0 or
    // 0.0.
    switch (p_value.kind) {
    case RemoteValue::Kind::Int:
        return RemoteValues::ReadInt(p_object, p_value.key, int(p_value.defaultValue));
    case RemoteValue::Kind::Double:
        return RemoteValues::ReadDouble(p_object, p_value.key, p_value.defaultValue);
    case RemoteValue::Kind::Bool:
        return RemoteValues::ReadBool(p_object, p_value.key, p_value.defaultValue != 0.0) ? 1.0 : 0.0;
    }
    return p_value.defaultValue;
}

} // namespace

RemoteValue RemoteValue::Int(const char *p_key, int p_default, int *p_field)
{
    // The field loses its type here; kind must name the type it points to, since Store casts by
    // it.
    return {p_key, Kind::Int, double(p_default), p_field};
}

RemoteValue RemoteValue::Double(const char *p_key, double p_default, double *p_field)
{
    return {p_key, Kind::Double, p_default, p_field};
}

RemoteValue RemoteValue::Double(const char *p_key, double p_default, double *p_field, double p_least, double p_most)
{
    return {p_key, Kind::Double, p_default, p_field, true, p_least, p_most};
}

RemoteValue RemoteValue::DoubleLike(const char *p_key, double p_default, double *p_field, const double *p_like,
                                    double p_most)
{
    const CParaDataInfo *entry = catalogueEntryOf(p_like);
    // The value then has no range, and Valid refuses it unless p_field has an entry of its own.
    if (!entry)
        return Double(p_key, p_default, p_field);
    // An entry of 0 to 500 with a p_most of 300 gives 0 to 300.
    return Double(p_key, p_default, p_field, entry->minValue, std::min(entry->maxValue, p_most));
}

RemoteValue RemoteValue::Bool(const char *p_key, bool p_default, bool *p_field)
{
    return {p_key, Kind::Bool, p_default ? 1.0 : 0.0, p_field};
}

int RemoteValues::ReadInt(const QJsonObject &p_object, const char *p_key, int p_default)
{
    const QJsonValue value = p_object.value(QLatin1String(p_key));
    // A number sent as a string, such as "5", gives the default too.
    if (!value.isDouble())
        return p_default;
    const double number = value.toDouble();
    // Tested before the cast, because converting a double beyond int's range is undefined. 3.0
    // gives 3; 3.5 and 3000000000 give the default.
    if (number != std::trunc(number) || number < double(INT_MIN) || number > double(INT_MAX))
        return p_default;
    return int(number);
}

double RemoteValues::ReadDouble(const QJsonObject &p_object, const char *p_key, double p_default)
{
    const QJsonValue value = p_object.value(QLatin1String(p_key));
    return value.isDouble() ? value.toDouble() : p_default;
}

bool RemoteValues::ReadBool(const QJsonObject &p_object, const char *p_key, bool p_default)
{
    const QJsonValue value = p_object.value(QLatin1String(p_key));
    return value.isBool() ? value.toBool() : p_default;
}

QString RemoteValues::ReadText(const QJsonObject &p_object, const char *p_key)
{
    // A missing key or a value that is no string gives an empty text.
    return p_object.value(QLatin1String(p_key)).toString();
}

bool RemoteValues::Valid(const QString &p_command, const QJsonObject &p_object,
                         const std::vector<RemoteValue> &p_values)
{
    for (const RemoteValue &value : p_values) {
        // A missing key has its default checked like a sent value. The first refusal ends the
        // check, so a command logs at most one.
        const QString refusal = refusalOf(p_command, value, readValue(p_object, value));
        if (!refusal.isEmpty()) {
            CSysLogger::Write(refusal);
            return false;
        }
    }
    return true;
}

void RemoteValues::Store(const QJsonObject &p_object, const std::vector<RemoteValue> &p_values)
{
    for (const RemoteValue &value : p_values) {
        // Read afresh, so p_object and p_values must be those Valid accepted. A key missing from
        // the object does not spare its field: the default overwrites it.
        const double number = readValue(p_object, value);
        switch (value.kind) {
        case RemoteValue::Kind::Int:
            *static_cast<int *>(value.field) = int(number);
            break;
        case RemoteValue::Kind::Double:
            *static_cast<double *>(value.field) = number;
            break;
        case RemoteValue::Kind::Bool:
            *static_cast<bool *>(value.field) = number != 0.0;
            break;
        }
    }
}
