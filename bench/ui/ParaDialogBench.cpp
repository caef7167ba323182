// The parameter dialogs as the operator meets them: the machine parameter
// dialog of a three-chuck machine (40 pages) opened for the first time,
// built, shown and filled; and a switch between two layer tabs of the
// process parameter dialog, which refills the pages, both curve tables and
// both charts.

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/AccessLevel.h"
#include "ui/CHardParamDlg.h"
#include "ui/CLayerParamDlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QButtonGroup>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_FirstOpenOfTheMachineDialog(benchmark::State &p_state)
{
    GetHardPara()->m_machineType = 2;
    UserAccessLevel = 4;
    for (auto _ : p_state) {
        auto dialog = std::make_unique<CHardParamDlg>();
        dialog->show();
        dialog->RefreshPages();
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(dialog.get());
        p_state.PauseTiming();
        dialog.reset();
        QCoreApplication::sendPostedEvents();
        p_state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpenOfTheMachineDialog)->Unit(benchmark::kMillisecond);

void BM_LayerTabSwitch(benchmark::State &p_state)
{
    GetHardPara()->m_enableAdvancedFifoMode = true;
    CLayerParamDlg dialog;
    for (int tab = 1; tab <= 2; ++tab)
        dialog.GetTabGroup()->button(tab)->show();
    dialog.ShowLayerPage(0);
    dialog.UpdateLayerPages();
    dialog.show();
    QCoreApplication::sendPostedEvents();
    int tab = 1;
    for (auto _ : p_state) {
        tab = 3 - tab;
        dialog.GetTabGroup()->button(tab)->click();
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(BM_LayerTabSwitch)->Unit(benchmark::kMillisecond);

} // namespace
