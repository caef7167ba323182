#pragma once

#include <QToolButton>

// A checkable tool button whose check state only the program sets: a click
// emits clicked() with the state it has, and leaves it.
class CToolCheckBtn : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolCheckBtn(QWidget *p_parent);

protected:
    void nextCheckState() override;
};
