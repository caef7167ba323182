#pragma once

#include <QFrame>

class QButtonGroup;
class QHBoxLayout;

// A row of radio buttons that reports the index of the one the operator
// clicks (also when it was already checked); checking by program is silent.
class CRadioGroup : public QFrame
{
    Q_OBJECT

public:
    CRadioGroup();

    // Appends a button whose index is the number of buttons before it.
    void AddButton(QString p_text);
    void SetCurrentIndex(int p_index);
    // The checked button's index, 0 when none is checked.
    int CurrentIndex() const;
    QButtonGroup *ButtonGroup() const { return m_buttonGroup; }

signals:
    void SignalRadioChanged(int p_index);

private:
    QHBoxLayout *m_layout;
    QButtonGroup *m_buttonGroup;
};
