#pragma once

#include <QDialog>

// The busy box shown while a long operation runs on the GUI thread: one line
// of text, no buttons.  Its owner shows it with ShowPainted, runs the
// operation and destroys it.  A modal window that shows while it is up (the
// warning of a refused file, a question) ends it: the operation then waits
// for the operator, and the box would stand behind that window.
class GraphLoadDlg : public QDialog
{
    Q_OBJECT

public:
    explicit GraphLoadDlg(QString p_text);

    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

    // Shows the box modal and raised, and returns once it is painted on the
    // screen (or after a second without the window system's exposure): the
    // operation that follows holds the event loop, so the box gets no later
    // paint.
    void ShowPainted();

signals:
    void SignalCloseDlg();
};
