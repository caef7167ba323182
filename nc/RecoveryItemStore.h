#pragma once

#include <QString>
#include <QVariant>

namespace NCAlgorithm {

// The program's store of per-item recovery values (the settings file of the
// current job backup).  The library never opens that file itself: the
// program registers its store with RegisterRecoveryItemStore once a backup
// exists and withdraws it (null) when the backup is closed.
class IRecoveryItemStore
{
public:
    virtual ~IRecoveryItemStore() = default;
    // The stored value, or p_default when the key is missing.
    virtual QVariant Value(const QString &p_key, const QVariant &p_default) const = 0;
    // Stores the value and makes it durable at once: a power loss right after
    // must not lose it.
    virtual void SetValue(const QString &p_key, const QVariant &p_value) = 0;
};

} // namespace NCAlgorithm
