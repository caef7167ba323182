#pragma once

#include "CFileDialogFrame.h"

// Chooses one or more existing files (firmware, parameter imports).
class COpenFileDlg : public CFileDialogFrame
{
    Q_OBJECT

public:
    COpenFileDlg(QString p_nameFilter, QString p_settingsKey);
    ~COpenFileDlg() override;
};
