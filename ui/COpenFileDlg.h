#pragma once

#include "CFileDialogFrame.h"

// Chooses one or more existing files (firmware, parameter imports; the part
// and drawing files of the remote interface, over the main window).
class COpenFileDlg : public CFileDialogFrame
{
    Q_OBJECT

public:
    COpenFileDlg(QString p_nameFilter, QString p_settingsKey, QWidget *p_parent = nullptr);
    ~COpenFileDlg() override;
};
