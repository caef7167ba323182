#pragma once

// What both NC production benchmarks run: the 200-square document (shared
// with the tests) and a receiver that only counts what it is given.

#include "SquareRowDocument.h"

#include "nc/ItemReceiver.h"

#include <QSemaphore>
#include <QString>

#include <atomic>

constexpr double CardItemsPerSecond = 1e6 / SquareRowCycleMicroseconds;

// Counts the items and tells when the plan is over, however it ended.
class CountingReceiver : public NCAlgorithm::ItemReceiver
{
public:
    void AddItem(const CInterpItem &) override { ++count; }
    void EndInterp() override { over.release(); }
    void AbortInterp(const QString &p_reason) override
    {
        ItemReceiver::AbortInterp(p_reason);
        failed = true;
        over.release();
    }

    std::atomic<long> count{0};
    std::atomic<bool> failed{false};
    QSemaphore over;
};
