/*
 * Shows a file list beside a 3D preview of the chosen file. A selection in the list, a path from
 * the remote server and an edited value all end in RequestPreview, which builds a key from the
 * path and the live values. A cached key is shown at once; otherwise the shared PreviewController
 * loads it and its answer comes back queued to SlotUpdatePreviewer, which caches and draws it. The
 * constructor takes the controller's signals over for this dialog, and the destructor cuts them
 * and cancels the running task.
 */
#include "CPreviewFileDlg.h"

#include "CParaItemWidget.h"
#include "ParaValueWriters.h"
#include "import/TubePreviewDisplay.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "ui/PreviewController.h"
#include "ui/RemotePreviewRequests.h"
#include "ui/RemoteProjectFolder.h"
#include "view/Graph3DWidget.h"

#include <AIS_InteractiveContext.hxx>
#include <V3d_View.hxx>

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
const char *const StretchDirectionGuid = "{348A82A3-CDC8-497D-8B0C-DA3C7EE8DB37}";
const char *const ShowRawGraphGuid = "{D93AA0D4-9F6B-47AC-B9E1-FD11C73AE053}";
constexpr int LoadingColour = 510;
constexpr int FileListWidth = 550;
constexpr int FileListHeight = 510;
constexpr int PreviewSize = 420;
constexpr int PreviewHeight = 400;
constexpr int DialogWidth = 1000;
constexpr int DialogHeight = 560;
constexpr double FitMargin = 0.2;

// The suffixes the name filters name ("*.igs" gives "igs"), in lower case.
QStringList FilterSuffixes(const QString &p_nameFilter)
{
    QStringList suffixes;
    // "Tube (*.tbf);;IGES (*.iges *.igs)" gives tbf, iges and igs. A "*.*" adds nothing, since "*"
    // is no word character, so a filter made of it alone would leave no file previewable.
    QRegularExpressionMatchIterator match = QRegularExpression(R"(\*\.(\w+))").globalMatch(p_nameFilter);
    while (match.hasNext())
        suffixes << match.next().captured(1).toLower();
    // A combined filter and the single ones after it often name the same suffix twice.
    suffixes.removeDuplicates();
    return suffixes;
}
} // namespace

CPreviewFileDlg::CPreviewFileDlg(QString p_nameFilter, QString p_settingsKey, QWidget *p_parent)
    : CFileDialogFrame(p_parent, p_nameFilter, p_settingsKey, tr("Select Files"),
                       {QStandardPaths::DesktopLocation, QStandardPaths::DownloadLocation,
                        QStandardPaths::DocumentsLocation}),
      m_busyCursor(*this), m_preview(new CGraph3DWidget(this)), m_paraPage(new CParaItemWidget("FileDlgParaItems", this)),
      m_suffixes(FilterSuffixes(p_nameFilter))
{
    // The queued delivery of SignalLoaded copies its arguments through Qt's meta-type system,
    // which has to know the key's type by this name.
    qRegisterMetaType<PreveiwPara>("PreveiwPara");
    setObjectName("CPreviewFileDlg");
    FileDialog()->setFixedSize(FileListWidth, FileListHeight);
    connect(FileDialog(), &QFileDialog::currentChanged, this, &CPreviewFileDlg::RequestPreview);

    m_preview->setFixedSize(PreviewSize, PreviewHeight);
    m_paraPage->BuildParaItems(ManualParaTable, GetParaIndex(StretchDirectionGuid), GetParaIndex(ShowRawGraphGuid),
                               1, 1, 10, 10, false);
    m_paraPage->UpdateItems(0);
    // Stored first: the new request reads the value just edited.
    connect(m_paraPage, &CParaItemWidget::SignalItemValueChanged, m_paraPage, &StoreParaValue);
    connect(m_paraPage, &CParaItemWidget::SignalItemValueChanged, this, &CPreviewFileDlg::OnParaValueChanged);

    auto *previewColumn = new QVBoxLayout;
    previewColumn->setSpacing(0);
    previewColumn->addWidget(m_preview);
    previewColumn->addStretch();
    previewColumn->addWidget(m_paraPage);
    auto *row = new QHBoxLayout;
    row->addWidget(FileDialog());
    row->addLayout(previewColumn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TitleBar());
    layout->addLayout(row);
    FixSizeAtLeast(QSize(DialogWidth, DialogHeight));

    // The remote server asks from its own thread: the call comes queued.
    connect(&RemotePreviewRequests::Instance(), &RemotePreviewRequests::SignalPreview, this,
            &CPreviewFileDlg::RequestRemotePreview);
    PreviewController &controller = PreviewController::Instance();
    // Cuts every receiver of the controller's signals, so that a dialog built earlier no longer
    // gets previews meant for this one.
    QObject::disconnect(&controller, nullptr, nullptr, nullptr);
    // Queued, so that the slot runs from the event loop of the dialog's thread, where the views
    // may be touched, whichever thread emits the signal.
    connect(&controller, &PreviewController::SignalLoaded, this, &CPreviewFileDlg::SlotUpdatePreviewer,
            Qt::QueuedConnection);
}

CPreviewFileDlg::~CPreviewFileDlg()
{
    PreviewController &controller = PreviewController::Instance();
    QObject::disconnect(&controller, nullptr, nullptr, nullptr);
    controller.Cancel();
}

// Only what the dialog offers is read: a path from the remote interface may
// name anything.
bool CPreviewFileDlg::IsPreviewable(const QString &p_path) const
{
    const QFileInfo file(p_path);
    // The suffix is what follows the last dot, compared in lower case as FilterSuffixes stores it:
    // "part.v2.IGS" counts as igs.
    return file.isFile() && m_suffixes.contains(file.suffix().toLower());
}

void CPreviewFileDlg::RequestPreview(const QString &p_path)
{
    if (!IsPreviewable(p_path))
        return;
    const CSysPara *para = GetSysPara();
    // The key holds the live values the preview is made with, so a changed stretch direction or
    // tube type asks for a new preview of the same file. The raw graph switch is left out because
    // it is read only when the previewer is displayed.
    const PreveiwPara key{p_path, para->m_stretchDirection, para->m_profileTubeType};
    if (m_previewCache.Contains(key)) {
        // A task still running for an earlier file must not overwrite it.
        PreviewController::Instance().Cancel();
        SlotUpdatePreviewer(m_previewCache.Value(key), key);
        return;
    }
    ShowLoading();
    PreviewController::Instance().Request(key);
}

void CPreviewFileDlg::RequestRemotePreview(const QString &p_path)
{
    // The folder test comes on top of the file and suffix tests that RequestPreview makes for each
    // path.
    if (RemoteProjectFolder::Holds(p_path))
        RequestPreview(p_path);
}

void CPreviewFileDlg::ShowLoading()
{
    const opencascade::handle<AIS_InteractiveContext> &context = m_preview->Context();
    context->RemoveAll(true);
    DisplayPreviewLabel(context, tr("Loading..."), LoadingColour, true);
}

void CPreviewFileDlg::SlotUpdatePreviewer(QSharedPointer<ITubePreviewer> p_preivewer, PreveiwPara p_par)
{
    // Stored under the key the preview was requested with, not under the present selection, so a
    // late result is still filed under its own file and values.
    m_previewCache.Insert(p_par, p_preivewer);
    const opencascade::handle<V3d_View> &view = m_preview->View();
    const opencascade::handle<AIS_InteractiveContext> &context = m_preview->Context();
    // Holds back redrawing while the old objects go, the new ones come and the camera is set, so
    // that no half-built picture appears; switched on again at the end.
    view->SetImmediateUpdate(false);
    context->RemoveAll(false);
    if (p_preivewer)
        p_preivewer->Display(context, GetSysPara()->m_showRawGraph);
    else
        DisplayPreviewLabel(context, tr("Fault File!"), PreviewFaultColour, true);
    // The camera is turned first, because the fits that follow depend on the direction of view.
    view->SetProj(V3d_XposYnegZpos);
    view->ZFitAll(1.0);
    view->FitAll(FitMargin, true);
    context->DisplayAll(true);
    view->SetImmediateUpdate(true);
    m_preview->update();
}

void CPreviewFileDlg::OnParaValueChanged()
{
    // Asks again for the selected file with the edited value, which has been stored by now. An
    // edit that leaves the key unchanged, such as the raw graph switch, is served from the cache
    // and only drawn anew.
    const QStringList selected = FileDialog()->selectedFiles();
    if (!selected.isEmpty())
        RequestPreview(selected.first());
}
