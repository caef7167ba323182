// Start-up load of every parameter file, in the order the start-up sequence
// runs it, from user copies that were saved once (so no fallback is taken)
// and, separately, from an empty per-user folder (every table falls back to
// its installed copy).

#include "params/LiveValueParsers.h"
#include "params/ParaCatalogue.h"
#include "params/ParaDirs.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void LoadAllParameterFiles()
{
    LoadCustomPLCParams();
    LoadHardParams();
    LoadPLCParams();
    LoadManualParams();
    LoadAllLayerParams();
}

void SaveAllParameterFiles()
{
    SaveCustomPLCParams();
    SaveHardParams();
    SavePLCParams();
    SaveManualParams();
    SaveAllLayerParams();
}

// The settings facility keeps a parsed file while its time stamp stays the
// same; a new time stamp makes every load parse the files again, as the one
// load at start-up does.
void TouchParameterFiles(int round)
{
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(round);
    for (const QString &root : {GetUserConfigDir(), GetAppConfigDir()}) {
        for (const char *folder : {"/Hard", "/Layer"}) {
            const QDir dir(root + folder);
            for (const QString &name : dir.entryList(QDir::Files)) {
                QFile file(dir.filePath(name));
                if (file.open(QIODevice::ReadWrite))
                    file.setFileTime(stamp, QFileDevice::FileModificationTime);
            }
        }
    }
}

// Moves every sentinel away from its default so that the user copies count.
void MoveSentinels()
{
    const auto set = [](const CParaDataInfo *table, int count, const char *guid, auto value) {
        const int index = GetParaIndex(QLatin1String(guid));
        if (index >= 0 && index < count)
            *static_cast<decltype(value) *>(table[index].valuePtr) = value;
    };
    set(ManualParaTable, ManualParaCount, "{D0B9EAC8-B83D-4C87-B331-7F8FA486BB00}", 15.0);
    set(HardParaTable, HardParaCount, "{EAA786DF-C407-436C-B90E-458496E823B3}", 2000.0);
    set(PLCParaTable, PLCParaCount, "{0EE07904-FF46-44A5-8A51-4F1FD80220A1}", true);
    set(CustomPLCParaTable, CustomPLCParaCount, "{6CE05C62-BBC3-4862-852C-4ECF0B51D8FE}", true);
    for (int layer = 0; layer < LayerCount; ++layer)
        set(GetLayerParaTableOf(layer), LayerParaCount, "{620D7031-4DE1-4203-AE7F-A36062D82197}",
            3.0);
}

void BM_LoadFromUserCopies(benchmark::State &state)
{
    LoadAllParameterFiles();
    MoveSentinels();
    SaveAllParameterFiles();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TouchParameterFiles(++round);
        state.ResumeTiming();
        LoadAllParameterFiles();
    }
}
BENCHMARK(BM_LoadFromUserCopies)->Unit(benchmark::kMillisecond);

void BM_LoadWithFallbackToInstalledCopies(benchmark::State &state)
{
    QDir(GetUserConfigDir()).removeRecursively();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TouchParameterFiles(++round);
        state.ResumeTiming();
        LoadAllParameterFiles();
    }
}
BENCHMARK(BM_LoadWithFallbackToInstalledCopies)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // A per-user folder of its own: the benchmark saves parameter files.
    QTemporaryDir userHome;
    qputenv("XDG_CONFIG_HOME", (userHome.path() + "/config").toLocal8Bit());
    QCoreApplication app(argc, argv);
    // The installed copies as the build lays them out beside the program.
    const QString installed = QCoreApplication::applicationDirPath() + "/../../bin/Config";
    for (const char *folder : {"/Hard", "/Layer"}) {
        QDir(GetAppConfigDir() + folder).removeRecursively();
        QDir().mkpath(GetAppConfigDir() + folder);
        for (const QString &name : QDir(installed + folder).entryList(QDir::Files))
            QFile::copy(installed + folder + "/" + name, GetAppConfigDir() + folder + "/" + name);
    }
    BuildManualParaIndex();
    BuildHardParaIndex();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
