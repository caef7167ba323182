#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for an access code and, on a match, sets the access level to the
// code's level (CAccessCodes).  After three wrong codes in a row OK waits
// 2 s, and twice as long after each further one, up to 60 s; the count is
// the program's, not the dialog's, and an accepted code resets it.
class CPwdVerifyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPwdVerifyDlg(QWidget *p_parent);

public slots:
    void okSlot();
    void cancelSlot();

private:
    // Disables OK for what remains of the wait after failed codes.
    void holdOkWhileWaiting();

    QLabel *m_label;
    QLineEdit *m_passwordEdit;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
