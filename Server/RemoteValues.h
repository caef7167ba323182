#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

// The values a remote command stores into the machine parameter block: each
// read from its JSON key with a type and a default (a missing key, a value of
// another JSON type, or an integer key holding a fraction reads as the
// default), then checked: a number must be finite and inside the range of
// the field's catalogue entry, or, for a field without one, inside the range
// given with it (that of the register or setting the value ends in).  A value
// outside refuses the whole command: nothing is stored, and the refusal is
// logged.
struct RemoteValue
{
    enum class Kind { Int, Double, Bool };

    static RemoteValue Int(const char *p_key, int p_default, int *p_field);
    static RemoteValue Double(const char *p_key, double p_default, double *p_field);
    // A field without a catalogue entry, with the range it must keep.
    static RemoteValue Double(const char *p_key, double p_default, double *p_field, double p_least, double p_most);
    // A field without a catalogue entry that holds a value of the same kind as
    // p_like, a field with one: it keeps the range of p_like's entry, up to
    // p_most (what the register or setting it ends in holds).
    static RemoteValue DoubleLike(const char *p_key, double p_default, double *p_field, const double *p_like,
                                  double p_most);
    static RemoteValue Bool(const char *p_key, bool p_default, bool *p_field);

    const char *key;
    Kind kind;
    double defaultValue;
    void *field;
    bool ranged = false;
    double least = 0.0;
    double most = 0.0;
};

namespace RemoteValues {

int ReadInt(const QJsonObject &p_object, const char *p_key, int p_default);
double ReadDouble(const QJsonObject &p_object, const char *p_key, double p_default);
bool ReadBool(const QJsonObject &p_object, const char *p_key, bool p_default);
QString ReadText(const QJsonObject &p_object, const char *p_key);

// Whether every value may be stored; a refusal is logged with the command's
// name.  A number without a range (no catalogue entry and none given) is
// refused too.
bool Valid(const QString &p_command, const QJsonObject &p_object, const std::vector<RemoteValue> &p_values);
// Stores every value; call only after Valid.
void Store(const QJsonObject &p_object, const std::vector<RemoteValue> &p_values);

} // namespace RemoteValues
