// The open dialog with preview while the operator sweeps through a folder of
// 50 part files (IGES parts written by the modelling library's interpreter,
// ".tbf" parts written by the program), one file every 20 ms as a held arrow
// key moves the cursor: the longest stall of the GUI thread (a request, or
// the handling of the events between two moves) and the time from the last
// move until the last file's preview is shown.

#include "Graph/TubeDocument.h"
#include "import/TubeBuilder.h"
#include "params/ParaLiveValues.h"
#include "ui/CPreviewFileDlg.h"
#include "ui/PreviewController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int FileCount = 50;
constexpr int MoveIntervalMs = 20;
const QString PartFilter = "Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)";

// Half IGES parts of the interpreter's script, half ".tbf" parts of the
// program, in the order the folder lists them.
QStringList MakeParts(const QTemporaryDir &p_folder)
{
    QProcess draw;
    draw.setWorkingDirectory(QStringLiteral(PELMORA_SOURCE_DIR "/tests/data/import/iges"));
    draw.start("occt-draw", {"-b", "-c", QString("set outdir {%1}; source make_iges_parts.tcl; exit").arg(p_folder.path())});
    draw.waitForFinished(-1);
    const QStringList made = QDir(p_folder.path()).entryList({"*.igs"}, QDir::Files, QDir::Name);
    QStringList paths;
    for (int i = 0; paths.size() < FileCount / 2 && !made.isEmpty(); ++i) {
        const QString copy = p_folder.filePath(QString("part%1.igs").arg(i, 2, 10, QChar('0')));
        QFile::copy(p_folder.filePath(made[i % made.size()]), copy);
        paths << copy;
    }
    for (int i = 0; paths.size() < FileCount; ++i) {
        TubeBuilder square(300 + 10 * i, 0, 0);
        square.BuildRectTube(40 + i, 40, 4, 2);
        CTubeDocument document;
        square.BuildDocument(&document);
        const QString path = p_folder.filePath(QString("tube%1.tbf").arg(i, 2, 10, QChar('0')));
        document.SaveToFile(QFile::encodeName(path).toStdString());
        paths << path;
    }
    return paths;
}

void BM_SweepFiftyParts(benchmark::State &p_state)
{
    QTemporaryDir folder;
    const QStringList paths = MakeParts(folder);
    double longestStallMs = 0;
    double lastPreviewMs = 0;
    for (auto _ : p_state) {
        CPreviewFileDlg dialog(PartFilter, "LastOpenIgesDir", nullptr);
        dialog.show();
        QCoreApplication::processEvents();
        const PreveiwPara lastKey{paths.last(), GetSysPara()->m_stretchDirection, GetSysPara()->m_profileTubeType};
        // One slice of the GUI thread's work between two looks at the clock.
        QElapsedTimer stall;
        const auto handleEvents = [&] {
            stall.start();
            QCoreApplication::processEvents();
            longestStallMs = std::max(longestStallMs, stall.nsecsElapsed() / 1e6);
            QThread::msleep(1);
        };
        QElapsedTimer sinceLastMove;
        for (const QString &path : paths) {
            sinceLastMove.start();
            stall.start();
            dialog.RequestPreview(path);
            longestStallMs = std::max(longestStallMs, stall.nsecsElapsed() / 1e6);
            while (!sinceLastMove.hasExpired(MoveIntervalMs) && !dialog.Cache().Contains(lastKey))
                handleEvents();
        }
        while (!dialog.Cache().Contains(lastKey))
            handleEvents();
        lastPreviewMs = sinceLastMove.nsecsElapsed() / 1e6;
        while (PreviewController::Instance().TaskCount() > 0)
            handleEvents();
    }
    p_state.counters["longest_stall_ms"] = longestStallMs;
    p_state.counters["last_preview_ms"] = lastPreviewMs;
}
BENCHMARK(BM_SweepFiftyParts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    BuildManualParaIndex();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
