/*
 * Drops wheel events unhandled, so the base class never steps the value.
 */
#include "ui/CustomDoubleSpinBox.h"

void CustomDoubleSpinBox::wheelEvent(QWheelEvent *) {}
