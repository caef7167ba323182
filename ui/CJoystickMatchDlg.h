#pragma once

#include <QDialog>

class CSysRemoter;
class QLabel;
class QLineEdit;

// Pairs a hand-held remote: while it runs the remote reports the operator's
// LEFT + RIGHT press instead of driving the machine, the field shows the
// five identity words of the remote that sent it (ShowKeyCombination, on the
// remote's pairing signal), and OK keeps them as the paired remote ("Match
// Joystick ID 1" to 5) and saves the manual parameters.  "Custom Fn" chooses
// what the remote's custom key runs (JoystickFnSelectDlg).  OK with no remote
// open accepts and stores nothing; OK before the remote reported a key (a
// word still 0) rejects, the words before it kept in the live values only.
// Modal, one run; it has no parent.
class CJoystickMatchDlg : public QDialog
{
    Q_OBJECT

public:
    // An empty p_pattern sets no validator on the field.  The remote is
    // the program's unless another is given.
    CJoystickMatchDlg(const QString &p_labelText, const QString &p_fieldText,
                      const QString &p_pattern, QWidget *p_parent = nullptr,
                      CSysRemoter *p_remoter = nullptr);

    // The field's text without surrounding white space.
    QString FieldText() const;

public slots:
    void ShowKeyCombination();
    // Runs the chooser of the custom key's function; this dialog stays.
    void SlotCustomFn();
    void SlotOK();
    void SlotCancel();

private:
    CSysRemoter *m_remoter;
    QLabel *m_label;
    QLineEdit *m_field;
};
