/*
 * Every opening and closing goes through replace(), which keeps the library's registered pointer
 * in step with m_store; the static accessors go through the library, not through m_store.
 */
#include "service/CRunItemStore.h"

#include "nc/RecoveryItemProperties.h"

CRunItemStore::~CRunItemStore()
{
    Close();
}

void CRunItemStore::OpenBackup(const QString &p_folder)
{
    replace(std::make_unique<CItemPropertyStore>(p_folder));
}

void CRunItemStore::OpenInMemory()
{
    replace(std::make_unique<CItemPropertyStore>());
}

void CRunItemStore::Close()
{
    replace(nullptr);
}

QString CRunItemStore::FilePath() const
{
    return m_store ? m_store->FilePath() : QString();
}

// The new store is registered before the old one goes: the library never
// holds a store that no longer exists.
void CRunItemStore::replace(std::unique_ptr<CItemPropertyStore> p_store)
{
    NCAlgorithm::RegisterRecoveryItemStore(p_store.get());
    // The move keeps the object's address, so the pointer registered above stays valid; the
    // previous store, if there is one, is destroyed here.
    m_store = std::move(p_store);
}

double CRunItemStore::ReadItemProperty(int p_index, const QString &p_name, const QVariant &p_default)
{
    return NCAlgorithm::ReadItemProperty(unsigned(p_index), p_name, p_default);
}

void CRunItemStore::WriteItemProperty(int p_index, const QString &p_name, const QVariant &p_value)
{
    NCAlgorithm::WriteItemProperty(unsigned(p_index), p_name, p_value);
}
