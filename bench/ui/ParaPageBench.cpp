// Opening the largest machine-parameter page: building the page over the whole
// machine table at the highest access level (every item shown) and its first
// fill from the live values, with and without its first layout on screen.

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/CParaItemWidget.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The events the new widgets post are delivered and the page destroyed
// outside the timed part, as a dialog's event loop would.
void DiscardPage(benchmark::State &p_state, CParaItemWidget *p_page)
{
    p_state.PauseTiming();
    QCoreApplication::sendPostedEvents();
    delete p_page;
    QCoreApplication::sendPostedEvents();
    p_state.ResumeTiming();
}

void BM_BuildAndFillMachinePage(benchmark::State &p_state)
{
    for (auto _ : p_state) {
        auto *page = new CParaItemWidget("HardParaItems");
        page->BuildParaItems(HardParaTable, 0, HardParaCount - 1, 1, 4, 10, 5);
        page->UpdateItems(0);
        benchmark::DoNotOptimize(page->ItemCount());
        DiscardPage(p_state, page);
    }
}
BENCHMARK(BM_BuildAndFillMachinePage)->Unit(benchmark::kMillisecond);

void BM_BuildFillAndShowMachinePage(benchmark::State &p_state)
{
    for (auto _ : p_state) {
        auto *page = new CParaItemWidget("HardParaItems");
        page->BuildParaItems(HardParaTable, 0, HardParaCount - 1, 1, 4, 10, 5);
        page->UpdateItems(0);
        page->show();
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(page->sizeHint());
        DiscardPage(p_state, page);
    }
}
BENCHMARK(BM_BuildFillAndShowMachinePage)->Unit(benchmark::kMillisecond);

} // namespace
