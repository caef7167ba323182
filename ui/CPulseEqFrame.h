#pragma once

#include <QFrame>

class QLineEdit;

// The editor of a pulse equivalent: pulses per length in mm, shown in two
// fields; its value text is "<pulses>, <length>" (the default "1000.0, 1.0").
class CPulseEqFrame : public QFrame
{
    Q_OBJECT

public:
    CPulseEqFrame();

    // Shows a value text: two parts give pulses and length (a length of 0
    // shows 1); one part gives the pulses and length 1; more than two give the
    // default 1000 per 1.
    void SetValueText(QString p_text);
    QString ValueText() const;
    QLineEdit *PulseEdit() const { return m_pulseEdit; }
    QLineEdit *LengthEdit() const { return m_lengthEdit; }

signals:
    // On every change of either field, by the operator or the program.
    void SignalTextChanged(QString p_text);

private:
    QLineEdit *m_pulseEdit;
    QLineEdit *m_lengthEdit;
};
