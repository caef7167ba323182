#pragma once

#include <QDialog>

// The busy box shown while a long operation runs on the GUI thread: one line
// of text, no buttons.  Its owner shows it, lets it paint once, runs the
// operation and destroys it.
class GraphLoadDlg : public QDialog
{
    Q_OBJECT

public:
    explicit GraphLoadDlg(QString p_text);

signals:
    void SignalCloseDlg();
};
