// The file commands of the hub: open, recent files, save, the save prompt.
#include "service/CTQMainService.h"

#include "Graph/TubeDocument.h"
#include "import/IgesShapeExchange.h"
#include "nc/OpenDocumentPath.h"
#include "params/ParaLiveValues.h"
#include "service/BusyScope.h"
#include "service/CHubDialogs.h"
#include "service/HubConsole.h"
#include "service/IRemotePeer.h"
#include "service/RecentFileList.h"
#include "ui/GraphLoadDlg.h"
#include "ui/IQuickDrawHost.h"
#include "ui/RemoteProjectFolder.h"
#include "view/CombineContourCmd.h"
#include "view/CommandHistory.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/ViewConstants.h"
#include "widgets/MessageBoxes.h"

#include <V3d_View.hxx>

#include <QApplication>
#include <QFileInfo>

#include <algorithm>

namespace {
// Written out for lupdate, which extracts no text that reaches tr() through a name.
const char *const OpenFilter =
    QT_TRANSLATE_NOOP("CTQMainService", "Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)");
// The drawing choosers, the ribbon's and the remote peer's.
const char *const DxfFilter = QT_TRANSLATE_NOOP("CTQMainService", "Graph files (*.dxf)");
const char *const SaveFilter = QT_TRANSLATE_NOOP("CTQMainService", "Tube Graph files (*.tbf);;IGES files (*.iges *.igs)");
const char *const RemoteOpenFilter = QT_TRANSLATE_NOOP(
    "CTQMainService",
    "Graph files (*.tbf *.3dprj *.iges *.igs);;Tube Graph files (*.tbf);;Project files (*.3dprj);;IGES files (*.iges *.igs)");

// The smallest profile sizes a new part is built with.
constexpr double MinProfileDimension = 0.1;

bool hasSuffix(const QString &p_path, const char *p_suffix)
{
    return p_path.endsWith(QLatin1String(p_suffix), Qt::CaseInsensitive);
}

// Immediate redraw off while a file loads, on again afterwards.
class ImmediateUpdatePause
{
public:
    explicit ImmediateUpdatePause(CGraph3DWidget *p_view)
        : m_view(p_view && !p_view->View().IsNull() ? p_view->View() : nullptr)
    {
        if (!m_view.IsNull())
            m_view->SetImmediateUpdate(false);
    }
    ~ImmediateUpdatePause()
    {
        if (!m_view.IsNull())
            m_view->SetImmediateUpdate(true);
    }

private:
    opencascade::handle<V3d_View> m_view;
};
// Builds the new part of the section kind from the stock sizes into the
// graph service; false when a build was tried and the sizes gave no body.
// Kinds without a builder build nothing.
bool buildStandardTube(CGraphService &p_graph, const CSysPara &p_para)
{
    const double length = p_para.m_sidePartLength;
    const double left = p_para.m_sideLeftInclination;
    const double right = p_para.m_sideRightInclination;
    const auto atLeast = [](double p_size) { return std::max(p_size, MinProfileDimension); };
    switch (p_para.m_newPartProfile) {
    case 0:
        return p_graph.NewRoundTube(std::max(p_para.m_shapeCircleRadius, CTQMainService::MinNewRoundRadius), length,
                                    left, right);
    case 1:
        return p_graph.NewRectTube(p_para.m_shapeRectWidth, p_para.m_shapeRectHeight, p_para.m_shapeRectChamferRadius,
                                   length, left, right, p_para.m_shapeTubeThickness);
    case 3:
        return p_graph.NewLShapeTube(atLeast(p_para.m_profileOneDimensionA), atLeast(p_para.m_profileOneDimensionB),
                                     atLeast(p_para.m_profileOneDimensionC), atLeast(p_para.m_profileOneDimensionD),
                                     p_para.m_profileOneChamferRadius, length, left, right);
    case 4:
        return p_graph.NewUShapeTube(atLeast(p_para.m_profileTwoDimensionA), atLeast(p_para.m_profileTwoDimensionB),
                                     atLeast(p_para.m_profileTwoDimensionC), atLeast(p_para.m_profileTwoDimensionD),
                                     atLeast(p_para.m_profileTwoDimensionE), atLeast(p_para.m_profileTwoDimensionF),
                                     p_para.m_profileTwoChamferRadius1, p_para.m_profileTwoChamferRadius2, length,
                                     left, right);
    case 5:
        return p_graph.NewHShapeTube(atLeast(p_para.m_profileThreeDimensionA), atLeast(p_para.m_profileThreeDimensionB),
                                     atLeast(p_para.m_profileThreeDimensionC), atLeast(p_para.m_profileThreeDimensionD),
                                     p_para.m_profileThreeChamferRadius, length, left, right);
    case 6:
        return p_graph.NewObroundTube(p_para.m_shapeObroundWidth, p_para.m_shapeObroundHeight, length, left, right);
    default:
        return true;
    }
}
// The hub as the quick-draw window's host: its file choosers, its open and
// save on the window's graph service, and the main window's document.
class QuickDrawHubHost final : public IQuickDrawHost
{
public:
    explicit QuickDrawHubHost(CTQMainService &p_hub) : m_hub(p_hub) {}

    QStringList ChoosePartFiles(const QString &p_nameFilter, const QString &p_settingsKey, QWidget *p_parent) override
    {
        const CHubDialogs::FileChoice choice = m_hub.Dialogs().ChoosePreviewFiles(p_nameFilter, p_settingsKey, p_parent);
        return choice.accepted ? choice.files : QStringList();
    }
    SaveChoice ChooseSaveFile(const QString &p_nameFilter, const QString &p_settingsKey) override
    {
        const CHubDialogs::FileChoice choice = m_hub.Dialogs().ChooseSaveFile(p_nameFilter, p_settingsKey, false);
        return {choice.accepted, choice.files, choice.nameFilter};
    }
    bool OpenPartFile(CGraphService &p_service, const QString &p_path) override
    {
        return m_hub.OpenFileInto(p_service, p_path);
    }
    bool SavePartFile(CGraphService &p_service, const QString &p_fileName, const QString &p_nameFilter) override
    {
        return m_hub.SaveDocumentOf(p_service, p_fileName, p_nameFilter);
    }
    std::shared_ptr<CTubeDocument> MainDocument() const override
    {
        return m_hub.GetGraphService() ? m_hub.GetGraphService()->Document() : nullptr;
    }
    void HandOver(std::shared_ptr<CTubeDocument> p_document) override
    {
        m_hub.ShowHandedOverDocument(std::move(p_document));
    }

private:
    CTQMainService &m_hub;
};
} // namespace

// Edits not yet saved, or a part made in the program that has contours.  A
// part or result loaded from the nest panel stays in the panel: only its
// edits count.
bool CTQMainService::hasUnsavedWork() const
{
    return CCommandHistory::Instance()->Count() > 0 ||
           (OpenDocumentPath().isEmpty() && UnsavedDocumentName().isEmpty() && !IsDocumentEmpty());
}

bool CTQMainService::AskSaveCurrentGraphics()
{
    if (!hasUnsavedWork())
        return true;
    CCommandHistory &history = *CCommandHistory::Instance();
    bool goOn = true;
    if (RunFramelessBox(QMessageBox::Question, tr("Do you want to save current graphics?"),
                        QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        goOn = saveWithDialog() != SaveOutcome::Failed;
    // A failed save keeps what it could not write undoable.
    if (goOn)
        history.Clear();
    return goOn;
}

void CTQMainService::New()
{
    if (!IsIdle() || !AskSaveCurrentGraphics())
        return;
    if (m_dialogs->RunNewPartWizard(0))
        CreateStandardTube();
}

// The wizard records the profile, its sizes and the drawing in the live
// values; nothing is built from them here.
void CTQMainService::WrapDxf()
{
    if (IsIdle() && AskSaveCurrentGraphics())
        m_dialogs->RunNewPartWizard(1);
}

void CTQMainService::Open()
{
    if (!IsIdle() || !AskSaveCurrentGraphics())
        return;
    GetSysPara()->m_profileTubeType = 0;
    const CHubDialogs::FileChoice choice = m_dialogs->ChoosePreviewFiles(tr(OpenFilter), QStringLiteral("LastOpenIgesDir"), m_mainWindow);
    if (!choice.accepted || choice.files.isEmpty())
        return;
    OpenFileWithProgress(choice.files.front());
}

void CTQMainService::QuickDraw()
{
    if (!IsIdle() || !AskSaveCurrentGraphics())
        return;
    QuickDrawHubHost host(*this);
    m_dialogs->RunQuickDraw(host);
}

// A part handed over replaces the main document as an opened one does:
// the break point and the measured centre belonged to the one before.
void CTQMainService::ShowHandedOverDocument(std::shared_ptr<CTubeDocument> p_document)
{
    if (!m_graphService || !p_document)
        return;
    m_graphService->SetDocument(std::move(p_document));
    m_multiPtCenterValid = false;
    m_breakPoint = CAxisCoord();
}

void CTQMainService::OpenRecent()
{
    if (sender())
        OpenRecentEntry(sender()->objectName());
}

void CTQMainService::OpenRecentEntry(const QString &p_entryText)
{
    if (!IsIdle())
        return;
    RecentFileList::Entry entry;
    if (!RecentFileList::ParseEntryText(p_entryText, entry) || !AskSaveCurrentGraphics())
        return;
    GetSysPara()->m_stretchDirection = entry.stretchDirection;
    GetSysPara()->m_profileTubeType = entry.tubeType;
    OpenFileWithProgress(entry.path);
}

void CTQMainService::Import()
{
    if (!IsIdle() || !m_graphService)
        return;
    const CHubDialogs::FileChoice choice =
        m_dialogs->ChooseDxfFiles(tr(DxfFilter), QStringLiteral("LastOpenDxfDir"), nullptr);
    if (!choice.accepted || choice.files.isEmpty())
        return;
    const QString path = choice.files.front();
    // A drawing that gives no part leaves the shown one with its own path;
    // the reason names the file.
    QString reason;
    if (!m_graphService->ImportDxf(path, &reason)) {
        ShowWarningBox(reason.isEmpty() ? tr("Failed to import %1").arg(path) : reason);
        return;
    }
    SetOpenDocumentPath(path);
}

void CTQMainService::OpenFileWithProgress(QString p_path)
{
    // The remote open requests come here as well: they get the Open button's guard.
    if (m_busy || !IsIdle())
        return;
    const BusyScope busy(m_busy);
    GraphLoadDlg progress(tr("Graph Loading......"));
    progress.ShowPainted();
    OpenFile(p_path);
    progress.close();
}

bool CTQMainService::OpenFile(QString p_path)
{
    if (!m_graphService || !OpenFileInto(*m_graphService, p_path))
        return false;
    m_multiPtCenterValid = false;
    m_breakPoint = CAxisCoord();
    return true;
}

bool CTQMainService::OpenFileInto(CGraphService &p_service, const QString &p_path)
{
    CSysPara &para = *GetSysPara();
    QString reason;
    // The import's refusal of a part, a sentence of its own naming the file,
    // as the open dialog's preview gives it.
    QString refusal;
    bool opened = false;
    {
        ImmediateUpdatePause pause(p_service.Widget());
        if (hasSuffix(p_path, ".iges") || hasSuffix(p_path, ".igs"))
            opened = p_service.OpenModelFile(p_path, para.m_stretchDirection, para.m_profileTubeType, &refusal);
        else if (hasSuffix(p_path, ".tbf"))
            opened = p_service.OpenTubeFile(p_path, &reason);
        else
            reason = tr("Unknown file type");
    }
    if (!opened) {
        // The document shown stays with its own path, recent list and break point.
        if (!refusal.isEmpty())
            ShowWarningBox(refusal);
        else
            ShowWarningBox(reason.isEmpty() ? tr("Failed to open %1").arg(p_path)
                                            : tr("Failed to open %1: %2").arg(p_path, reason));
        return false;
    }
    const std::shared_ptr<CTubeDocument> document = p_service.Document();
    if (document && document->IsNestResult() && para.m_autoCombineContourAfterNest && p_service.Widget())
        p_service.Widget()->SetGraphOperateCmd(std::make_shared<CCombineContourCmd>(
            p_service.Widget(), false, true, para.m_aloneEdgesCombinedSingleLead));
    SetOpenDocumentPath(p_path);
    const QList<RecentFileList::Entry> recent = RecentFileList::WithOpened(
        RecentFileList::Load(), {p_path, para.m_stretchDirection, para.m_profileTubeType});
    RecentFileList::Store(recent);
    emit SignalUpdateOpenFileList(RecentFileList::EntryTexts(recent));
    return true;
}

void CTQMainService::Save()
{
    if (IsIdle())
        saveWithDialog();
}

void CTQMainService::SaveAs()
{
    Save();
}

CTQMainService::SaveOutcome CTQMainService::saveWithDialog()
{
    const CHubDialogs::FileChoice choice = m_dialogs->ChooseSaveFile(tr(SaveFilter), QStringLiteral("LastSaveDir"), false);
    if (!choice.accepted || choice.files.size() != 1)
        return SaveOutcome::Cancelled;
    return SaveToFile(choice.files.front(), choice.nameFilter);
}

QString CTQMainService::SaveFileName(const QString &p_fileName, const QString &p_nameFilter)
{
    QString suffix;
    if (p_nameFilter.contains(QLatin1String(".igs"), Qt::CaseInsensitive))
        suffix = QStringLiteral(".igs");
    else if (p_nameFilter.contains(QLatin1String(".tbf"), Qt::CaseInsensitive))
        suffix = QStringLiteral(".tbf");
    if (suffix.isEmpty() || p_fileName.endsWith(suffix, Qt::CaseInsensitive))
        return p_fileName;
    return p_fileName + suffix;
}

CTQMainService::SaveOutcome CTQMainService::SaveToFile(const QString &p_fileName, const QString &p_nameFilter)
{
    if (!m_graphService || !SaveDocumentOf(*m_graphService, p_fileName, p_nameFilter))
        return SaveOutcome::Failed;
    m_saveDone = true;
    return SaveOutcome::Written;
}

bool CTQMainService::SaveDocumentOf(CGraphService &p_service, const QString &p_fileName, const QString &p_nameFilter)
{
    const std::shared_ptr<CTubeDocument> document = p_service.Document();
    if (!document)
        return false;
    const QString path = SaveFileName(p_fileName, p_nameFilter);
    QString reason;
    bool written = false;
    if (hasSuffix(path, ".tbf")) {
        written = p_service.SaveDocument(path, &reason);
        if (written)
            document->GetTubeCore().SetName(path);
    } else if (hasSuffix(path, ".igs")) {
        if (document->IsNestResult())
            reason = tr("A nest result is saved as a tube graph file only");
        else
            written = writeIgesShape(path, document->GetTubeCore().Shape());
    } else {
        reason = tr("Unknown file type");
    }
    if (!written) {
        ShowWarningBox(reason.isEmpty() ? tr("Failed to save %1").arg(path)
                                        : tr("Failed to save %1: %2").arg(path, reason));
        return false;
    }
    SetOpenDocumentPath(path);
    return true;
}

void CTQMainService::CreateStandardTube()
{
    if (!IsIdle() || !m_graphService)
        return;
    // A part that could not be built leaves the shown one with its own path.
    if (!buildStandardTube(*m_graphService, *GetSysPara())) {
        ShowWarningBox(tr("The tube can not be built from these sizes"));
        return;
    }
    SetOpenDocumentPath(QString());
    m_multiPtCenterValid = false;
    m_graphService->SetDocument(m_graphService->Document());
    m_breakPoint = CAxisCoord();
}

void CTQMainService::SaveProjectForRemoteUI(QString p_path)
{
    const std::shared_ptr<CTubeDocument> document = m_graphService ? m_graphService->Document() : nullptr;
    if (!IsIdle() || !document || document->IsNestResult())
        return;
    // The path comes from the remote peer: nothing is written outside the
    // project folder.
    if (!RemoteProjectFolder::Holds(p_path)) {
        PostConsoleLine(tr("The project is saved inside %1 only, %2 is refused")
                            .arg(RemoteProjectFolder::Base(), p_path),
                        WarningColour);
        return;
    }
    // The writer tells the operator of a file it could not write.
    if (!writeIgesShape(p_path, document->GetTubeCore().Shape()))
        return;
    SetOpenDocumentPath(p_path);
    m_saveDone = true;
}

// The remote peer opens the file itself: the operator only chooses it here,
// whatever the machine does.
void CTQMainService::OpenGraphFileForRemoteUI()
{
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    GetSysPara()->m_profileTubeType = 0;
    const CHubDialogs::FileChoice choice =
        m_dialogs->ChoosePreviewFiles(tr(RemoteOpenFilter), QStringLiteral("LastOpenIgesDir"), m_mainWindow);
    IRemotePeer *peer = RemotePeer();
    if (choice.accepted && !choice.files.isEmpty() && peer)
        peer->ReportProjectChosen(choice.files.front());
}

void CTQMainService::SelectDxfForRemoteUI()
{
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    const CHubDialogs::FileChoice choice =
        m_dialogs->ChooseDxfFiles(tr(DxfFilter), QStringLiteral("LastOpenDxfDir"), m_mainWindow);
    IRemotePeer *peer = RemotePeer();
    if (choice.accepted && !choice.files.isEmpty() && peer)
        peer->ReportDxfChosen(choice.files.front());
}
