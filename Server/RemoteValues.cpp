#include "Server/RemoteValues.h"

#include "Tools/SysLogger.h"
#include "params/ParaDataInfo.h"
#include "params/ParaStore.h"

#include <QCoreApplication>
#include <QJsonValue>

#include <cmath>
#include <vector>

namespace {

// The Manual catalogue's entry of a live field, null for a field without one.
const CParaDataInfo *catalogueEntryOf(const void *p_field)
{
    const CParaDataInfo *table = GetManualParaTable();
    for (int i = 0; i < GetManualParaCount(); ++i)
        if (table[i].valuePtr == p_field)
            return &table[i];
    return nullptr;
}

bool withinRange(const CParaDataInfo &p_entry, double p_value)
{
    if (p_entry.typeCode == ParaTypeOption || p_entry.typeCode == ParaTypeRadio)
        return p_value >= 0 && p_value < p_entry.optionCount;
    if (p_entry.typeCode == ParaTypeBool)
        return true;
    return p_value >= p_entry.minValue && p_value <= p_entry.maxValue;
}

double readValue(const QJsonObject &p_object, const RemoteValue &p_value)
{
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
    return {p_key, Kind::Int, double(p_default), p_field};
}

RemoteValue RemoteValue::Double(const char *p_key, double p_default, double *p_field)
{
    return {p_key, Kind::Double, p_default, p_field};
}

RemoteValue RemoteValue::Bool(const char *p_key, bool p_default, bool *p_field)
{
    return {p_key, Kind::Bool, p_default ? 1.0 : 0.0, p_field};
}

int RemoteValues::ReadInt(const QJsonObject &p_object, const char *p_key, int p_default)
{
    const QJsonValue value = p_object.value(QLatin1String(p_key));
    if (!value.isDouble())
        return p_default;
    const double number = value.toDouble();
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
    return p_object.value(QLatin1String(p_key)).toString();
}

bool RemoteValues::Store(const QString &p_command, const QJsonObject &p_object,
                         std::initializer_list<RemoteValue> p_values)
{
    std::vector<double> read;
    for (const RemoteValue &value : p_values) {
        const double number = readValue(p_object, value);
        const CParaDataInfo *entry = catalogueEntryOf(value.field);
        if (entry && !withinRange(*entry, number)) {
            CSysLogger::Write(QCoreApplication::translate("RemoteValues",
                                                          "JSON command server: %1 refused, \"%2\" %3 is outside the "
                                                          "range of %4")
                                  .arg(p_command, QLatin1String(value.key), QString::number(number), entry->keyText));
            return false;
        }
        read.push_back(number);
    }
    size_t i = 0;
    for (const RemoteValue &value : p_values) {
        const double number = read[i++];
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
    return true;
}
