#pragma once

#include "nc/RecoveryItemStore.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The per-item facts the planner records for the machine's PLC sequences
// (part end, B rotation, feed positions).  A real run keeps them in its
// backup folder's "ParaMap.ini", each written through at once so that a
// recovery finds them; a run without a backup (a dry cut, a determination)
// keeps them in memory, so that its sequences read what its own plan wrote
// and no earlier backup is touched.  Calls are serialised by the library.
class CItemPropertyStore : public NCAlgorithm::IRecoveryItemStore
{
public:
    static QString FileName() { return QStringLiteral("ParaMap.ini"); }

    // In memory.
    CItemPropertyStore();
    // "ParaMap.ini" in p_folder; what the file holds stays readable.
    explicit CItemPropertyStore(const QString &p_folder);
    ~CItemPropertyStore() override;
    CItemPropertyStore(const CItemPropertyStore &) = delete;
    CItemPropertyStore &operator=(const CItemPropertyStore &) = delete;

    QVariant Value(const QString &p_key, const QVariant &p_default) const override;
    void SetValue(const QString &p_key, const QVariant &p_value) override;

    // The file's path; empty in memory.
    QString FilePath() const;

private:
    std::unique_ptr<QSettings> m_file;
    QHash<QString, QVariant> m_memory;
};
