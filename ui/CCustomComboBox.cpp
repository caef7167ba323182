#include "CCustomComboBox.h"

#include <QListView>
#include <QWheelEvent>

CCustomComboBox::CCustomComboBox(QWidget *p_parent) : QComboBox(p_parent) {}

// Ignored, so that the scroll area around the page scrolls instead.
void CCustomComboBox::wheelEvent(QWheelEvent *p_event)
{
    p_event->ignore();
}

void CCustomComboBox::UseListViewPopup()
{
    m_listViewPending = true;
}

void CCustomComboBox::showPopup()
{
    if (m_listViewPending) {
        m_listViewPending = false;
        setView(new QListView(this));
    }
    QComboBox::showPopup();
}
