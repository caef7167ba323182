#pragma once

#include <QValidator>

// Refuses a table cell text that holds the stored table's row or cell
// separator ("#-#", "|-|"): such a cell would shift every later cell of the
// stored table.
class CParaTableCellValidator : public QValidator
{
    Q_OBJECT

public:
    explicit CParaTableCellValidator(QObject *p_parent);

    State validate(QString &p_input, int &p_position) const override;
};
