/*
 * Sets up the shared file dialog frame for opening files, with the desktop as standard location.
 */
#include "COpenFileDlg.h"

COpenFileDlg::COpenFileDlg(QString p_nameFilter, QString p_settingsKey, QWidget *p_parent)
    : CFileDialogFrame(p_parent, p_nameFilter, p_settingsKey, tr("Open File"),
                       {QStandardPaths::DesktopLocation})
{
    LayOutCentred();
}

COpenFileDlg::~COpenFileDlg() = default;
