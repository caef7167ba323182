#pragma once

// The document both NC production benchmarks run: 200 squares of 10 mm
// along the top of a 6 m rectangle tube, 29 mm apart, sorted in tube order;
// and a receiver that only counts what it is given.

#include "DispatchFixture.h"

#include "nc/ItemReceiver.h"

#include <QSemaphore>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

constexpr int SquareRowCount = 200;
constexpr double SquareRowTubeLength = 6000.0;
constexpr double SquareRowPitch = 29.0;
constexpr double SquareRowSide = 10.0;
// The card takes one item per cycle.
constexpr int BenchCycleMicroseconds = 250;
constexpr double CardItemsPerSecond = 1e6 / BenchCycleMicroseconds;

struct SquareRow
{
    std::shared_ptr<CTubeDocument> document;
    std::vector<std::shared_ptr<CContourGroup>> groups;
};

inline SquareRow MakeSquareRow()
{
    SquareRow row;
    row.document = MakePlanDocument(SquareRowTubeLength);
    for (int i = 0; i < SquareRowCount; ++i) {
        row.groups.push_back(row.document->CreateGroupFromEdges(
            SquareOnTop(-SquareRowSide / 2, 50.0 + SquareRowPitch * i, SquareRowSide)));
        row.groups.back()->SetSortID(i + 1);
    }
    row.document->SetSorted(true);
    return row;
}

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
