#pragma once

#include <QString>
#include <QVariant>

namespace NCAlgorithm {

class IRecoveryItemStore;

// Per-item recovery values ("NextY" of item 3 is kept under "nexty.3").
// The planner's thread writes them and the machine's kernel thread reads
// them, so every access to the registered store is serialised here: the
// store itself need not be thread-safe.

// Replaces the store (null: no backup open).  The caller keeps ownership and
// must withdraw the store before destroying it.
void RegisterRecoveryItemStore(IRecoveryItemStore *p_store);
// The key of a property: its name in lower case, a dot, the item id.
QString ItemPropertyKey(unsigned p_id, const QString &p_name);
// The stored number; 0 when no store is registered, the key is missing with
// an empty default, or the value does not convert to a number.
double ReadItemProperty(unsigned p_id, const QString &p_name, const QVariant &p_default);
// The stored number of a property the store holds; false when no store is
// registered, the key is missing or its value is no number, so that a
// caller can refuse to act on a value that was never written.
bool FindItemProperty(unsigned p_id, const QString &p_name, double &p_value);
// Stored at once; dropped when no store is registered, and on a thread
// where an ItemPropertyWriteBlocker lives.
void WriteItemProperty(unsigned p_id, const QString &p_name, const QVariant &p_value);

} // namespace NCAlgorithm
