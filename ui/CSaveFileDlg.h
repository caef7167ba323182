#pragma once

#include "CFileDialogFrame.h"

// Chooses a file name to save to or, folder-only, a folder.
class CSaveFileDlg : public CFileDialogFrame
{
    Q_OBJECT

public:
    CSaveFileDlg(QString p_nameFilter, QString p_settingsKey, bool p_folderOnly);
    ~CSaveFileDlg() override;

protected:
    // Folder-only: the chosen path is the folder itself.
    QString FolderToRemember(const QString &p_firstPath) const override;

private:
    bool m_folderOnly;
};
