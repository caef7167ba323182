/*
 * Keeps keyed values in an ini file or in a hash, as the constructor chose; a null m_file marks
 * the in-memory kind.
 */
#include "service/CItemPropertyStore.h"

#include <QDir>
#include <QSettings>

CItemPropertyStore::CItemPropertyStore() = default;

CItemPropertyStore::CItemPropertyStore(const QString &p_folder)
    : m_file(std::make_unique<QSettings>(QDir(p_folder).filePath(FileName()), QSettings::IniFormat))
{
}

CItemPropertyStore::~CItemPropertyStore() = default;

QVariant CItemPropertyStore::Value(const QString &p_key, const QVariant &p_default) const
{
    if (m_file)
        return m_file->value(p_key, p_default);
    return m_memory.value(p_key, p_default);
}

void CItemPropertyStore::SetValue(const QString &p_key, const QVariant &p_value)
{
    if (!m_file) {
        m_memory.insert(p_key, p_value);
        return;
    }
    m_file->setValue(p_key, p_value);
    // QSettings would otherwise defer the write, and a crash before it would lose the value.
    m_file->sync();
}

QString CItemPropertyStore::FilePath() const
{
    return m_file ? m_file->fileName() : QString();
}
