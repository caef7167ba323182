#pragma once

#include <QJsonObject>
#include <QString>

#include <initializer_list>

// The values a remote command stores into the machine parameter block: each
// read from its JSON key with a type and a default (a missing key, a value of
// another JSON type, or an integer key holding a fraction reads as the
// default), then checked against the range of the field's catalogue entry.
// A value outside it refuses the whole command: nothing is stored, and the
// refusal is logged.
struct RemoteValue
{
    enum class Kind { Int, Double, Bool };

    static RemoteValue Int(const char *p_key, int p_default, int *p_field);
    static RemoteValue Double(const char *p_key, double p_default, double *p_field);
    static RemoteValue Bool(const char *p_key, bool p_default, bool *p_field);

    const char *key;
    Kind kind;
    double defaultValue;
    void *field;
};

namespace RemoteValues {

int ReadInt(const QJsonObject &p_object, const char *p_key, int p_default);
double ReadDouble(const QJsonObject &p_object, const char *p_key, double p_default);
bool ReadBool(const QJsonObject &p_object, const char *p_key, bool p_default);
QString ReadText(const QJsonObject &p_object, const char *p_key);

// Reads every value and stores them all, or none; false when one is outside
// its range (logged with the command's name).
bool Store(const QString &p_command, const QJsonObject &p_object, std::initializer_list<RemoteValue> p_values);

} // namespace RemoteValues
