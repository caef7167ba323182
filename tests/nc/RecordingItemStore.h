#pragma once

#include "nc/RecoveryItemStore.h"

#include <atomic>
#include <map>
#include <thread>
#include <vector>

// Records every key written and notices two calls that overlap: a store
// like the program's settings object is not safe to enter from two threads.
class RecordingItemStore : public NCAlgorithm::IRecoveryItemStore
{
public:
    QVariant Value(const QString &p_key, const QVariant &p_default) const override
    {
        Enter();
        const auto found = values.find(p_key);
        const QVariant value = found == values.end() ? p_default : found->second;
        Leave();
        return value;
    }
    void SetValue(const QString &p_key, const QVariant &p_value) override
    {
        Enter();
        values[p_key] = p_value;
        writtenKeys.push_back(p_key);
        Leave();
    }

    std::map<QString, QVariant> values;
    std::vector<QString> writtenKeys;
    mutable std::atomic<int> inside{0};
    mutable std::atomic<bool> overlapped{false};

private:
    void Enter() const
    {
        if (inside.fetch_add(1) != 0)
            overlapped = true;
        // Widen the window in which a second caller would overlap.
        std::this_thread::yield();
    }
    void Leave() const { inside.fetch_sub(1); }
};
