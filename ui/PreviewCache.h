#pragma once

#include "import/ITubePreviewer.h"
#include "ui/PreveiwPara.h"

#include <QSharedPointer>

#include <utility>
#include <vector>

// The previewers one open dialog has shown, null ones included, so that a
// file seen before is shown again at once and a file that failed is not read
// again.  Full, it drops the earliest stored entry to take a new one.
class PreviewCache
{
public:
    static constexpr size_t Capacity = 11;

    bool Contains(const PreveiwPara &p_key) const { return find(p_key) != m_entries.end(); }
    QSharedPointer<ITubePreviewer> Value(const PreveiwPara &p_key) const
    {
        const auto entry = find(p_key);
        return entry == m_entries.end() ? nullptr : entry->second;
    }
    // Stores a key not stored yet; a stored key keeps its first previewer.
    void Insert(const PreveiwPara &p_key, const QSharedPointer<ITubePreviewer> &p_previewer)
    {
        if (Contains(p_key))
            return;
        if (m_entries.size() >= Capacity)
            m_entries.erase(m_entries.begin());
        m_entries.emplace_back(p_key, p_previewer);
    }
    size_t Size() const { return m_entries.size(); }
    // In the order they were stored.
    std::vector<PreveiwPara> Keys() const
    {
        std::vector<PreveiwPara> keys;
        for (const auto &entry : m_entries)
            keys.push_back(entry.first);
        return keys;
    }

private:
    using Entry = std::pair<PreveiwPara, QSharedPointer<ITubePreviewer>>;
    std::vector<Entry>::const_iterator find(const PreveiwPara &p_key) const
    {
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            if (entry->first == p_key)
                return entry;
        }
        return m_entries.end();
    }

    std::vector<Entry> m_entries;
};
