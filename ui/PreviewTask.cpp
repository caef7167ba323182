#include "ui/PreviewTask.h"

#include "import/IGESTubePreviewer.h"
#include "import/IgesTubeRecognizer.h"
#include "ui/TBFPreviewer.h"

#include <Standard_Failure.hxx>

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {
// The "Tube Type" whose parts are turned about their axis: their preview is
// an empty one, made without reading the file.
constexpr int RotateTubeType = 2;
constexpr int LastTubeType = 3;

PreviewTask::StartHook &startHook()
{
    static PreviewTask::StartHook hook;
    return hook;
}
} // namespace

PreviewTask::PreviewTask(PreveiwPara p_key) : QThread(nullptr), m_key(std::move(p_key)) {}

PreviewTask::~PreviewTask() = default;

void PreviewTask::SetStartHook(StartHook p_hook)
{
    startHook() = std::move(p_hook);
}

// Whatever a file does to its reader ends this preview, never the program: an
// exception gives the null previewer of a file without a preview.
void PreviewTask::run()
{
    QSharedPointer<ITubePreviewer> result;
    try {
        if (startHook())
            startHook()(m_key);
        result = makePreviewer();
    } catch (const Standard_Failure &) {
        result.reset();
    } catch (const std::exception &) {
        result.reset();
    }
    const std::lock_guard<std::mutex> lock(m_resultMutex);
    m_result = std::move(result);
}

QSharedPointer<ITubePreviewer> PreviewTask::Result() const
{
    const std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_result;
}

QSharedPointer<ITubePreviewer> PreviewTask::makePreviewer() const
{
    const QString suffix = QFileInfo(m_key.path).suffix().toLower();
    if (suffix == QLatin1String("iges") || suffix == QLatin1String("igs")) {
        if (m_key.tubeType == RotateTubeType)
            return QSharedPointer<ITubePreviewer>(new IGESTubePreviewer());
        if (m_key.tubeType < 0 || m_key.tubeType > LastTubeType)
            return nullptr;
        IgesTubeRecognizer recognizer;
        return recognizer.MakePreviewer(m_key.path, m_key.stretchDirection, m_key.tubeType);
    }
    if (suffix == QLatin1String("tbf"))
        return MakeTbfPreviewer(m_key.path);
    return nullptr;
}

QSharedPointer<ITubePreviewer> MakeTbfPreviewer(QString p_path)
{
    QSharedPointer<TBFPreviewer> previewer(new TBFPreviewer());
    try {
        // A file that cannot be parsed leaves the document empty: it is still
        // previewed, as an empty tube.
        QString reason;
        previewer->Document().LoadFromFile(QFile::encodeName(p_path).toStdString(), reason);
    } catch (const Standard_Failure &) {
        return nullptr;
    } catch (const std::exception &) {
        return nullptr;
    }
    return previewer;
}
