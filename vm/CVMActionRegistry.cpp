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

// The argument of a stored value by its catalogue type; invalid for a type
// that takes none.  p_isNumber tells whether a number read as one.
QVariant ArgumentOfType(int p_typeCode, const QString &p_text, bool &p_isNumber)
{
    p_isNumber = true;
    switch (p_typeCode) {
    case ParaTypeInt:
    case ParaTypeOption:
    case ParaTypeSelector:
        return p_text.toInt(&p_isNumber, 10);
    case ParaTypeDouble:
        return p_text.toDouble(&p_isNumber);
    case ParaTypeBool:
        return p_text == "1";
    default:
        return QVariant();
    }
}

} // namespace

std::vector<QVariant> ActionArgumentsFromStored(const QList<StoredActionValue> &p_values)
{
    std::vector<QVariant> arguments;
    for (const StoredActionValue &value : p_values) {
        const CParaDataInfo *entry = ManualEntryOf(value.first);
        bool isNumber = true;
        const QVariant argument = entry ? ArgumentOfType(entry->typeCode, value.second, isNumber) : QVariant();
        if (argument.isValid())
            arguments.push_back(argument);
    }
    return arguments;
}

bool StoredActionArgument(const QString &p_guid, const QString &p_text, QVariant &p_argument)
{
    const CParaDataInfo *entry = ManualEntryOf(p_guid);
    bool isNumber = false;
    p_argument = entry ? ArgumentOfType(entry->typeCode, p_text, isNumber) : QVariant();
    return p_argument.isValid() && isNumber;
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
