/*
 * Sets up the shared file dialog frame for saving, starting from the desktop location, in one of
 * two modes fixed at construction: naming a file or picking a folder.
 */
#include "CSaveFileDlg.h"

#include <QFileDialog>

CSaveFileDlg::CSaveFileDlg(QString p_nameFilter, QString p_settingsKey, bool p_folderOnly)
    : CFileDialogFrame(nullptr, p_nameFilter, p_settingsKey, tr("Save File"),
                       {QStandardPaths::DesktopLocation}),
      m_folderOnly(p_folderOnly)
{
    if (m_folderOnly) {
        FileDialog()->setFileMode(QFileDialog::Directory);
        // Qt honours this option only in Directory mode, which is set just before.
        FileDialog()->setOption(QFileDialog::ShowDirsOnly, true);
        FileDialog()->setReadOnly(true);
    } else {
        // AnyFile also accepts a name that does not exist yet, as a new file needs.
        FileDialog()->setFileMode(QFileDialog::AnyFile);
    }
    FileDialog()->setAcceptMode(QFileDialog::AcceptSave);
    LayOutCentred();
}

CSaveFileDlg::~CSaveFileDlg() = default;

QString CSaveFileDlg::FolderToRemember(const QString &p_firstPath) const
{
    return m_folderOnly ? p_firstPath : CFileDialogFrame::FolderToRemember(p_firstPath);
}
