#include "DxfPathRequests.h"

#include "CDxfPreviewDlg.h"
#include "CParaItemWidget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

namespace {

// The folder the button's path names: the file's own folder, or the folder
// itself; empty for anything else (the dialog then opens where the last
// drawing was chosen).
QString folderOfShownPath(const QString &p_shown)
{
    const QFileInfo shown(p_shown);
    if (p_shown.isEmpty() || !shown.exists())
        return QString();
    return shown.isDir() ? shown.absoluteFilePath() : shown.absolutePath();
}

} // namespace

void AnswerDxfPathRequests(CParaItemWidget &p_page)
{
    CParaItemWidget *page = &p_page;
    QObject::connect(page, &CParaItemWidget::SignalFilePathRequested, page,
                     [page](QPushButton *p_button, const CParaDataInfo *, const QString &p_shown) {
                         CDxfPreviewDlg dialog(QCoreApplication::translate("CDxfPreviewDlg", "Graph files (*.dxf)"),
                                               "LastOpenDxfDir", page->window());
                         const QString folder = folderOfShownPath(p_shown);
                         if (!folder.isEmpty())
                             dialog.SetDirectory(folder);
                         dialog.setModal(true);
                         if (dialog.exec() == QDialog::Accepted && !dialog.SelectedFiles().isEmpty())
                             page->SetChosenFilePath(p_button, dialog.SelectedFiles().first());
                     });
}
