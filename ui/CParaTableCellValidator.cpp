/*
 * Answers Invalid, not Intermediate, for text holding a separator, so a QLineEdit drops the edit
 * that would complete one.
 */
#include "CParaTableCellValidator.h"

CParaTableCellValidator::CParaTableCellValidator(QObject *p_parent) : QValidator(p_parent) {}

QValidator::State CParaTableCellValidator::validate(QString &p_input, int &) const
{
    if (p_input.contains(QLatin1String("#-#")) || p_input.contains(QLatin1String("|-|")))
        return Invalid;
    return Acceptable;
}
