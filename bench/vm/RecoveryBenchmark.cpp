// Recovery: the resume state's write, from the status tick's request to both
// state files replaced and forced to the disk, on a machine on the simulated
// card (target: p99 inside the 100 ms status period; the two contour-index
// reads 10 ms apart per file are in the figure); and the restart of a cut
// killed in the middle of a contour, from the start of the program to the
// first item the card cuts of the recorded contour again (the program's
// start, the reopened document, the plan, the move to the break point and
// the resume).

#include "BenchApplication.h"
#include "CutSessionProcess.h"
#include "PaceKernelLoop.h"
#include "ScopedLiveParameters.h"

#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "service/RecoveryManager.h"
#include "vm/CCycleLatenessRecorder.h"
#include "vm/CVirtualMachine.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int StateWrites = 200;
constexpr int EntriesPerList = 100;
constexpr int Restarts = 5;
constexpr int SessionPatienceMs = 300000;

void StateWrite(benchmark::State &p_state)
{
    EnsureBenchApplication();
    for (auto _ : p_state) {
        ScopedLiveParameters saved;
        GetHardPara()->m_enableVirtualMode = true;
        CVirtualMachine machine([](const QString &, const QColor &) {});
        PaceKernelLoop(machine);
        machine.Init();
        machine.Card()->Open(CDeviceSettings());
        machine.SetLaserProcess(true);
        std::vector<qint64> samples;
        {
            RecoveryManager manager(machine, {});
            manager.backupWorkState({});
            for (int i = 0; i < EntriesPerList; ++i) {
                manager.SlotDrillPtSave(CAxisCoord());
                manager.SlotContourDeform(i, 0.1 * i, 12345.678);
            }
            for (int i = 0; i < StateWrites; ++i) {
                QElapsedTimer clock;
                clock.start();
                manager.SlotSaveProcessState();
                samples.push_back(clock.nsecsElapsed() / 1000);
            }
        }
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        machine.StopKernelThread(5000);
        machine.Card()->Close();
        p_state.counters["p50_ms"] = double(CCycleLatenessRecorder::Percentile(samples, 50)) / 1000.0;
        p_state.counters["p99_ms"] = double(CCycleLatenessRecorder::Percentile(samples, 99)) / 1000.0;
        p_state.counters["max_ms"] = double(CCycleLatenessRecorder::Percentile(samples, 100)) / 1000.0;
    }
}
BENCHMARK(StateWrite)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The recovery tests' cut program, run from a folder of its own.
class Session
{
public:
    Session(const QString &p_folder, const char *p_mode, const QString &p_log)
    {
        StartCutSession(m_process, p_folder, p_mode, p_log);
    }
    ~Session()
    {
        m_process.kill();
        m_process.waitForFinished(SessionPatienceMs);
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

private:
    QProcess m_process;
};

int RecordedContour(const QString &p_folder)
{
    int contour = -1;
    int newest = -1;
    for (int file = 0; file < RecoveryManager::StateFileCount; ++file) {
        QSettings state(p_folder + "/Backup/1/" + RecoveryManager::StateFileName(file), QSettings::IniFormat);
        if (state.value("SaveIndex", -1).toInt() > newest) {
            newest = state.value("SaveIndex").toInt();
            contour = state.value("ContourIndex").toInt();
        }
    }
    return contour;
}

// Waits until the card cuts (a motion item of a cut contour) at or after
// p_contour; false after the patience.  A record that names the jump to a
// contour resumes with the contour after it: the jump from the break point,
// where the machine already stands, may leave no motion item of its own.
bool WaitForCutting(CardLogReader &p_log, int p_contour)
{
    QElapsedTimer clock;
    clock.start();
    while (!clock.hasExpired(SessionPatienceMs)) {
        for (const int contour : CutContours(p_log.Items()))
            if (contour >= p_contour && p_log.MotionItemsOf(contour) > 0)
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void RestartToCutting(benchmark::State &p_state)
{
    EnsureBenchApplication();
    for (auto _ : p_state) {
        QTemporaryDir folder;
        constexpr int BrokenContour = 5;
        {
            // The cut killed once the backup records it in the middle of a contour.
            Session cut(folder.path(), "cut", folder.filePath("card0.log"));
            CardLogReader log(folder.filePath("card0.log"));
            if (!WaitForCutting(log, BrokenContour)) {
                p_state.SkipWithError("the cut never reached its contour");
                return;
            }
            QElapsedTimer clock;
            clock.start();
            while (RecordedContour(folder.path()) != BrokenContour && !clock.hasExpired(SessionPatienceMs))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::vector<qint64> samples;
        for (int restart = 1; restart <= Restarts; ++restart) {
            const int contour = RecordedContour(folder.path());
            const QString logPath = folder.filePath(QString("card%1.log").arg(restart));
            QElapsedTimer clock;
            clock.start();
            Session recovery(folder.path(), "recover", logPath);
            CardLogReader log(logPath);
            if (!WaitForCutting(log, contour)) {
                p_state.SkipWithError("the recovery never cut its contour");
                return;
            }
            samples.push_back(clock.elapsed());
        }
        p_state.counters["p50_ms"] = double(CCycleLatenessRecorder::Percentile(samples, 50));
        p_state.counters["max_ms"] = double(CCycleLatenessRecorder::Percentile(samples, 100));
    }
}
BENCHMARK(RestartToCutting)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
