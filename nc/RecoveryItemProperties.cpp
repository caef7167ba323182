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

namespace {

// The number a stored value stands for; false when it is none.
bool NumberOf(const QVariant &p_value, double &p_number)
{
    bool converted = true;
    p_number = p_value.toDouble(&converted);
    if (p_value.type() == QVariant::Double)
        return true;
    // A flag read back from the settings file after a restart is the text
    // "true" or "false", which must read as the flag it was written as.
    if (p_value.type() == QVariant::String) {
        const QString text = p_value.toString().trimmed();
        const bool isTrue = text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        if (isTrue || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            p_number = isTrue ? 1.0 : 0.0;
            return true;
        }
    }
    return converted;
}

QVariant StoredValue(unsigned p_id, const QString &p_name, const QVariant &p_default)
{
    std::lock_guard<std::mutex> lock(StoreMutex());
    return g_store != nullptr ? g_store->Value(ItemPropertyKey(p_id, p_name), p_default) : QVariant();
}

} // namespace

double ReadItemProperty(unsigned p_id, const QString &p_name, const QVariant &p_default)
{
    double number = 0.0;
    return NumberOf(StoredValue(p_id, p_name, p_default), number) ? number : 0.0;
}

bool FindItemProperty(unsigned p_id, const QString &p_name, double &p_value)
{
    const QVariant value = StoredValue(p_id, p_name, QVariant());
    return value.isValid() && NumberOf(value, p_value);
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
