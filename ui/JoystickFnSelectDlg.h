#pragma once

#include <QDialog>

class QComboBox;

// Chooses what the remote's custom key runs: one of the functions of the
// remote's function table, opened on the one "Joystick Custom Fn" names
// ("Disabled" when it names none).  OK keeps the choice and saves the manual
// parameters at once; Cancel changes nothing.  Modal, one run; no parent.
class JoystickFnSelectDlg : public QDialog
{
    Q_OBJECT

public:
    explicit JoystickFnSelectDlg(QWidget *p_parent = nullptr);

private:
    void keepChoice();

    QComboBox *m_functions;
};
