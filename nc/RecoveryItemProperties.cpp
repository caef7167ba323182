#include "nc/RecoveryItemProperties.h"

#include "nc/ItemPropertyWriteBlocker.h"
#include "nc/RecoveryItemStore.h"

#include <mutex>

namespace NCAlgorithm {

namespace {

// Guards the registration and every call into the store, which is written
// from the planner's thread and read from the machine's kernel thread.
std::mutex &StoreMutex()
{
    static std::mutex mutex;
    return mutex;
}

IRecoveryItemStore *g_store = nullptr;

} // namespace

void RegisterRecoveryItemStore(IRecoveryItemStore *p_store)
{
    std::lock_guard<std::mutex> lock(StoreMutex());
    g_store = p_store;
}

QString ItemPropertyKey(unsigned p_id, const QString &p_name)
{
    return QStringLiteral("%1.%2").arg(p_name.toLower()).arg(p_id);
}

double ReadItemProperty(unsigned p_id, const QString &p_name, const QVariant &p_default)
{
    QVariant value;
    {
        std::lock_guard<std::mutex> lock(StoreMutex());
        if (g_store != nullptr)
            value = g_store->Value(ItemPropertyKey(p_id, p_name), p_default);
    }
    if (value.type() == QVariant::Double)
        return value.toDouble();
    // A flag read back from the settings file after a restart is the text
    // "true" or "false", which must read as the flag it was written as.
    if (value.type() == QVariant::String) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1.0;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return 0.0;
    }
    bool converted = false;
    const double number = value.toDouble(&converted);
    return converted ? number : 0.0;
}

void WriteItemProperty(unsigned p_id, const QString &p_name, const QVariant &p_value)
{
    if (ItemPropertyWriteBlocker::IsBlocking())
        return;
    std::lock_guard<std::mutex> lock(StoreMutex());
    if (g_store != nullptr)
        g_store->SetValue(ItemPropertyKey(p_id, p_name), p_value);
}

} // namespace NCAlgorithm
