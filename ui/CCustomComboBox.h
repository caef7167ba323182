#pragma once

#include <QComboBox>

// A combo box the mouse wheel cannot change: scrolling a page over it must
// not change a parameter by accident.
class CCustomComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CCustomComboBox(QWidget *p_parent = nullptr);

    // Shows the options in a plain list view (which the style sheets style
    // item by item) instead of the platform's popup.  The view is made when
    // the popup first opens: a page holds hundreds of boxes, and a popup
    // frame made for each at once would take most of the page's build time.
    void UseListViewPopup();

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent *p_event) override;

private:
    bool m_listViewPending = false;
};
