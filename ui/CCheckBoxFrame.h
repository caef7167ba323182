#pragma once

#include <QFrame>

class QCheckBox;

// A check box centred in a frame, for table cells and parameter rows.
class CCheckBoxFrame : public QFrame
{
    Q_OBJECT

public:
    // The frame gets its parent when it is placed in a layout or a cell.
    explicit CCheckBoxFrame(QWidget *p_parent = nullptr);

    QCheckBox *CheckBox() const { return m_checkBox; }

private:
    QCheckBox *m_checkBox;
};
