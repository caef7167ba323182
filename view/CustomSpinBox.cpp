/*
 * Overrides the wheel handler with an empty one, so scrolling changes no value.
 */
#include "view/CustomSpinBox.h"

void CustomSpinBox::wheelEvent(QWheelEvent *) {}
