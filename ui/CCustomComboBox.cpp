#include "CCustomComboBox.h"

#include <QWheelEvent>

CCustomComboBox::CCustomComboBox(QWidget *p_parent) : QComboBox(p_parent) {}

// Ignored, so that the scroll area around the page scrolls instead.
void CCustomComboBox::wheelEvent(QWheelEvent *p_event)
{
    p_event->ignore();
}
