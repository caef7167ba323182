#include "vm/CVMActionRegistry.h"

#include "params/ParaCatalogue.h"

#include <QHash>
#include <QObject>

QStringList VMActionGroupNames()
{
    return {QObject::tr("VM"),         QObject::tr("Axis Motion"), QObject::tr("Z-Follower"),
            QObject::tr("Auto Focus"), QObject::tr("Extend Card"), QObject::tr("Laser"),
            QObject::tr("Gas"),        QObject::tr("DI"),          QObject::tr("DO"),
            QObject::tr("DA"),         QObject::tr("Chuck"),       QObject::tr("Holder"),
            QObject::tr("Logic"),      QObject::tr("Auxiliary Function")};
}

namespace {

// The "Manual" catalogue entry of a GUID, or null.  The catalogue never
// changes, so the index is built once, on first use.
const CParaDataInfo *ManualEntryOf(const QString &p_guid)
{
    static const QHash<QString, const CParaDataInfo *> entries = [] {
        QHash<QString, const CParaDataInfo *> byGuid;
        for (const CParaDataInfo &entry : ManualParaTable)
            byGuid.insert(entry.guid, &entry);
        return byGuid;
    }();
    return entries.value(p_guid, nullptr);
}

} // namespace

std::vector<QVariant> ActionArgumentsFromStored(const QList<StoredActionValue> &p_values)
{
    std::vector<QVariant> arguments;
    for (const StoredActionValue &value : p_values) {
        const CParaDataInfo *entry = ManualEntryOf(value.first);
        if (!entry)
            continue;
        switch (entry->typeCode) {
        case ParaTypeInt:
        case ParaTypeOption:
        case ParaTypeSelector:
            arguments.emplace_back(value.second.toInt(nullptr, 10));
            break;
        case ParaTypeDouble:
            arguments.emplace_back(value.second.toDouble());
            break;
        case ParaTypeBool:
            arguments.emplace_back(value.second == "1");
            break;
        default:
            break;
        }
    }
    return arguments;
}

void CVMActionRegistry::Add(const CVMActionInfo &p_info)
{
    m_actions.append(p_info);
    m_byName.insert(p_info.name, &m_actions.last());
}

const CVMActionInfo *CVMActionRegistry::At(int p_index) const
{
    return p_index >= 0 && p_index < m_actions.size() ? &m_actions.at(p_index) : nullptr;
}
