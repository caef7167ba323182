// The nest commands of the hub: parts offered to the nest engine from files
// or from the open document, the nesting itself, the results saved as tube
// graph files or cleared, and the nest panel's dock shown or hidden.
#include "service/CTQMainService.h"

#include "Graph/TubeDocument.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"
#include "params/ParaLiveValues.h"
#include "params/ParaVocabulary.h"
#include "service/CHubDialogs.h"
#include "ui/GraphLoadDlg.h"
#include "view/GraphService.h"
#include "widgets/MessageBoxes.h"

#include <Standard_Failure.hxx>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <exception>

namespace {
// Written out for lupdate, which extracts no text that reaches tr() through a name.
const char *const NestPartFilter =
    QT_TRANSLATE_NOOP("CTQMainService", "Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)");
const char *const NestResultFilter = QT_TRANSLATE_NOOP("CTQMainService", "Tube Graph files (*.tbf)");
const QString NestParametersFirst = "{1F9DD61C-D8A9-4B35-AFDB-19E493BF0C63}";
const QString NestParametersLast = "{CBAEF3EC-D576-4734-9167-3F2F58AAB68D}";
// The left edge of the floating view buttons beside the shown nest dock and
// with the dock hidden.
constexpr int ViewButtonsBesideDock = 317;
constexpr int ViewButtonsAtEdge = 2;

void showImportRefusal(int p_code)
{
    if (p_code > 0 && p_code < int(std::size(ImportErrorMessages)))
        ShowWarningBox(QObject::tr(ImportErrorMessages[p_code].toUtf8().constData()));
}

void moveViewButtons(QList<QWidget *> *p_buttons, int p_left)
{
    if (!p_buttons)
        return;
    for (QWidget *button : *p_buttons)
        button->move(p_left, button->y());
}
} // namespace

// The tube's name may be the path of the file it was last saved to: only its
// file name goes in, so the result is always a file of the chosen folder.
QString CTQMainService::NestResultFileName(const QString &p_tubeName, const QString &p_description)
{
    QString name = QFileInfo(QString(p_tubeName).replace('\\', '/')).fileName();
    if (name.endsWith(QLatin1String(".tbf"), Qt::CaseInsensitive))
        name.chop(4);
    QString fileName = name + p_description + QStringLiteral(".tbf");
    fileName.replace('/', '_').replace('\\', '_');
    return fileName;
}

void CTQMainService::ImportPart()
{
    if (!IsIdle())
        return;
    CSysPara &para = *GetSysPara();
    para.m_profileTubeType = 0;
    const CHubDialogs::FileChoice choice = m_dialogs->ChoosePreviewFiles(tr(NestPartFilter), QStringLiteral("LastOpenIgesDir"), m_mainWindow);
    if (!choice.accepted || choice.files.isEmpty())
        return;
    // A refused file ends the import; the files read before it stay offered.
    for (const QString &path : choice.files) {
        const int result = m_nestEngine.ReadNestEntity(path, para.m_stretchDirection, para.m_profileTubeType);
        if (result != 0) {
            showImportRefusal(result);
            return;
        }
    }
    emit SignalNestPartChanged();
    ShowPartList();
}

void CTQMainService::ImportCurrentDoc()
{
    if (!IsIdle() || !m_graphService)
        return;
    const std::shared_ptr<CTubeDocument> document = m_graphService->Document();
    const int result = m_nestEngine.ImportDocument(document);
    if (result != 0) {
        showImportRefusal(result);
        return;
    }
    m_graphService->SetDocument(document);
    emit SignalNestPartChanged();
    ShowPartList();
}

// A part the engine cannot nest (no two cut-offs) is reported with the
// engine's reason, as is a fault of the geometry kernel it meets; the parts
// and results shown are refreshed either way, as the engine may have
// prepared the parts' cut paths already.
void CTQMainService::AutoNest()
{
    if (!IsIdle() || !m_dialogs->EditManualParameters(NestParametersFirst, NestParametersLast))
        return;
    const int check = m_nestEngine.CheckEntities();
    if (check != 0) {
        showImportRefusal(check);
        return;
    }
    const CSysPara &para = *GetSysPara();
    QString failure;
    {
        GraphLoadDlg busy(tr("Graph Nesting......"));
        busy.ShowPainted();
        try {
            m_nestEngine.Nest(m_nestEngine.entities, para.m_nestMaxTubeCount, para.m_nestTubeLength,
                              para.m_nestPartGap);
        } catch (const std::exception &p_error) {
            failure = tr(p_error.what());
        } catch (const Standard_Failure &p_failure) {
            failure = QString::fromUtf8(p_failure.GetMessageString());
        }
    }
    emit SignalNestPartChanged();
    emit SignalNestResultChanged();
    if (!failure.isEmpty())
        ShowWarningBox(failure);
}

// Each result goes to a file of the chosen folder; a file that cannot be
// written is reported and the others are still written.
void CTQMainService::ExportNestResult()
{
    if (!IsIdle() || m_nestEngine.results.empty() || !m_graphService)
        return;
    const CHubDialogs::FileChoice choice =
        m_dialogs->ChooseSaveFile(tr(NestResultFilter), QStringLiteral("LastSaveDir"), true);
    if (!choice.accepted || choice.files.size() != 1)
        return;
    const QString folder = choice.files.front();
    for (const std::shared_ptr<TubeNestResult> &result : m_nestEngine.results) {
        const std::shared_ptr<CTubeDocument> document = result->Document();
        if (!document)
            continue;
        const CTubeCore &tube = document->GetTubeCore();
        const QString path = QDir(folder).filePath(NestResultFileName(tube.Name(), tube.Description()));
        QString reason;
        if (!m_graphService->SaveDocumentAs(document, path, &reason)) {
            ShowWarningBox(reason.isEmpty() ? tr("Failed to save %1").arg(path)
                                            : tr("Failed to save %1: %2").arg(path, reason));
            continue;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    }
}

void CTQMainService::ClearNestResult()
{
    if (!IsIdle() || m_nestEngine.results.empty())
        return;
    for (const std::shared_ptr<CTubeNestEntity> &entity : m_nestEngine.entities)
        entity->SetUseCount(0);
    m_nestEngine.results.clear();
    emit SignalNestPartChanged();
    emit SignalNestResultChanged();
}

void CTQMainService::PartList()
{
    if (!m_nestFrame)
        return;
    QWidget *dock = m_nestFrame->parentWidget();
    if (!dock || dock->isHidden()) {
        ShowPartList();
        return;
    }
    dock->hide();
    moveViewButtons(m_viewButtons, ViewButtonsAtEdge);
}

void CTQMainService::ShowPartList()
{
    if (m_nestFrame && m_nestFrame->parentWidget())
        m_nestFrame->parentWidget()->show();
    moveViewButtons(m_viewButtons, ViewButtonsBesideDock);
}
