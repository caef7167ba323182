/*
 * Empties Qt's nextCheckState hook, so a click does not toggle the button.
 */
#include "CToolCheckBtn.h"

CToolCheckBtn::CToolCheckBtn(QWidget *p_parent) : QToolButton(p_parent) {}

void CToolCheckBtn::nextCheckState() {}
