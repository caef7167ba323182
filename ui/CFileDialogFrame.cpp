#include "CFileDialogFrame.h"

#include "FileListColumns.h"
#include "params/FlatConfig.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/UiHelpers.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QListView>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

CFileDialogFrame::CFileDialogFrame(QWidget *p_parent, const QString &p_nameFilter,
                                   const QString &p_settingsKey, const QString &p_lookInLabel,
                                   const QList<QStandardPaths::StandardLocation> &p_sidebarPlaces)
    : QDialog(p_parent, Qt::Dialog | Qt::FramelessWindowHint), m_settingsKey(p_settingsKey)
{
    m_titleBar = MakeDialogTitleBar(this, [this] { OnRejected(); });

    m_fileDialog = new QFileDialog(this, Qt::SubWindow);
    m_fileDialog->setOption(QFileDialog::DontUseNativeDialog, true);
    // Embedded at a size of its frame's choosing: a size grip would only lie
    // over its buttons.
    m_fileDialog->setSizeGripEnabled(false);
    m_fileDialog->setNameFilter(p_nameFilter);
    m_fileDialog->setFileMode(QFileDialog::ExistingFiles);
    m_fileDialog->setLabelText(QFileDialog::LookIn, p_lookInLabel);
    m_fileDialog->setLabelText(QFileDialog::FileName, tr("File Name"));
    m_fileDialog->setLabelText(QFileDialog::FileType, tr("File Type"));
    m_fileDialog->setLabelText(QFileDialog::Accept, tr("OK"));
    m_fileDialog->setLabelText(QFileDialog::Reject, tr("Cancel"));
    m_fileDialog->setDirectory(
        ReadUIConfig(m_settingsKey, QVariant(QCoreApplication::applicationDirPath())).toString());

    setUpSidebar(p_sidebarPlaces);
    // The names whole first: the dialogs with a preview give the file
    // chooser 550 px of their 1000.
    if (auto *list = m_fileDialog->findChild<QTreeView *>("treeView"))
        new FileListColumns(*list);

    connect(m_fileDialog, &QFileDialog::accepted, this, &CFileDialogFrame::OnAccepted);
    connect(m_fileDialog, &QFileDialog::rejected, this, &CFileDialogFrame::OnRejected);
}

// The side bar's name of a place in the operator's language: the program's
// own for the places its dialogs show, as the toolkit's Spanish names the
// downloads folder with a verb ("Descargar"); the toolkit's for any other.
QString CFileDialogFrame::PlaceName(QStandardPaths::StandardLocation p_place)
{
    switch (p_place) {
    case QStandardPaths::DesktopLocation:
        return tr("Desktop");
    case QStandardPaths::DownloadLocation:
        return tr("Download");
    case QStandardPaths::DocumentsLocation:
        return tr("Documents");
    default:
        return QStandardPaths::displayName(p_place);
    }
}

// The side bar names a place in the operator's language (PlaceName), where
// the list shows its folder's name on disk, which follows the language the
// system was set up in.  The list names an
// entry anew whenever the folder's entry changes, so the names are put back
// each time.  The dialog's side bar URLs are the list's rows in order.
void CFileDialogFrame::setUpSidebar(const QList<QStandardPaths::StandardLocation> &p_places)
{
    QList<QUrl> sidebar;
    for (const QFileInfo &drive : QDir::drives())
        sidebar.append(QUrl::fromLocalFile(drive.filePath()));
    QHash<QUrl, QString> names;
    for (QStandardPaths::StandardLocation place : p_places) {
        const QStringList paths = QStandardPaths::standardLocations(place);
        if (paths.isEmpty())
            continue;
        sidebar.append(QUrl::fromLocalFile(paths.first()));
        names.insert(sidebar.last(), PlaceName(place));
    }
    m_fileDialog->setSidebarUrls(sidebar);
    auto *list = m_fileDialog->findChild<QListView *>("sidebar");
    if (!list)
        return;
    QAbstractItemModel *model = list->model();
    // Each entry's tool tip is its name, whole whatever the bar's width.
    const auto nameThePlaces = [dialog = m_fileDialog, model, names] {
        const QList<QUrl> urls = dialog->sidebarUrls();
        for (int row = 0; row < qMin(model->rowCount(), urls.size()); ++row) {
            const auto name = names.constFind(urls.at(row));
            const QModelIndex entry = model->index(row, 0);
            if (name != names.cend() && entry.data().toString() != *name)
                model->setData(entry, *name);
            const QString shown = entry.data().toString();
            if (entry.data(Qt::ToolTipRole).toString() != shown)
                model->setData(entry, shown, Qt::ToolTipRole);
        }
    };
    nameThePlaces();
    connect(model, &QAbstractItemModel::dataChanged, list, nameThePlaces);
    connect(model, &QAbstractItemModel::rowsInserted, list, nameThePlaces);
    // Never narrower than its longest name: the list starts as wide as its
    // first entry, the drive, and cut the places' names after a few letters.
    list->ensurePolished();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth());
}

QStringList CFileDialogFrame::SelectedFiles() const
{
    return m_selectedFiles;
}

QString CFileDialogFrame::SelectedNameFilter() const
{
    return m_fileDialog->selectedNameFilter();
}

void CFileDialogFrame::LayOutCentred()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_fileDialog);
    setFixedSize(900, 600);
    MoveToDesktopCentre(this);
}

void CFileDialogFrame::FixSizeAtLeast(const QSize &p_size)
{
    ::FixSizeAtLeast(*this, p_size);
}

QString CFileDialogFrame::FolderToRemember(const QString &p_firstPath) const
{
    return QFileInfo(p_firstPath).path();
}

void CFileDialogFrame::OnAccepted()
{
    m_selectedFiles = m_fileDialog->selectedFiles();
    if (!m_selectedFiles.isEmpty())
        WriteUIConfig(m_settingsKey, QVariant(FolderToRemember(m_selectedFiles.first())));
    accept();
}

void CFileDialogFrame::OnRejected()
{
    m_selectedFiles.clear();
    reject();
}
