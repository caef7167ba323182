#pragma once

#include "service/CItemPropertyStore.h"

#include <QString>
#include <QVariant>

#include <memory>

// The item-property store of the current run, registered with the library
// whenever it is opened or replaced, so that the planner's writes and the
// machine's reads reach it.  Each run opens its own: a real run the
// "ParaMap.ini" of its new backup folder, a run without a backup one in
// memory; a recovery reopens the file of the backup it resumes.  GUI thread.
class CRunItemStore
{
public:
    CRunItemStore() = default;
    // Withdraws the store from the library before it goes.
    ~CRunItemStore();
    CRunItemStore(const CRunItemStore &) = delete;
    CRunItemStore &operator=(const CRunItemStore &) = delete;

    // The backup folder's "ParaMap.ini".
    void OpenBackup(const QString &p_folder);
    // A run without a backup.
    void OpenInMemory();
    // No store: reads give 0, writes are dropped.
    void Close();
    bool IsOpen() const { return m_store != nullptr; }
    // The backup file's path; empty in memory or closed.
    QString FilePath() const;

    // The library's access, by item index and property name (compared
    // without regard to case): the stored number, p_default for a missing
    // key, 0 when no store is open or the value is no number.
    static double ReadItemProperty(int p_index, const QString &p_name, const QVariant &p_default);
    static void WriteItemProperty(int p_index, const QString &p_name, const QVariant &p_value);

private:
    void replace(std::unique_ptr<CItemPropertyStore> p_store);

    std::unique_ptr<CItemPropertyStore> m_store;
};
