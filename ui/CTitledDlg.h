#pragma once

#include <QDialog>

// A frameless dialog with the program's title bar, its title as a line of
// text and a "Close" button, which (like the title bar's exit button)
// rejects it.  The window a command opens where the dialog of its own is
// not part of the program yet: the command keeps, shows and runs it as it
// would its own.
class CTitledDlg : public QDialog
{
    Q_OBJECT

public:
    CTitledDlg(QString p_objectName, const QString &p_title, QWidget *p_parent = nullptr);
};
