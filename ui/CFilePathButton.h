#pragma once

#include <QPushButton>

// The button of a file path on a parameter page: its text is the path, which
// a click asks to replace.  It is as wide as the whole path up to half the
// screen's width, so that its page (and the dialog fitted to the page) shows
// an operator's path whole; a longer path is drawn with its middle left out,
// the file's name whole, and reads whole in the button's tool tip.
class CFilePathButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CFilePathButton(QWidget *p_parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *p_event) override;
    void paintEvent(QPaintEvent *p_event) override;
};
