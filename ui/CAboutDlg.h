#pragma once

#include <QDialog>

// The about box: the logo, the version, and two service shortcuts that open
// the operator's parameter folder and the system log of the day the program
// started.  Closed by "Cancel" only.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *p_parent);

public slots:
    void SlotParamFolder();
    // Opens the day's log with the desktop's opener; a failed start is
    // reported on the console.
    void SlotSysLog();
    void SlotCancel();
};
