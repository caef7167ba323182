#pragma once

#include "params/ParaDataInfo.h"

#include <QFrame>

class QHBoxLayout;

// The editor of one parameter of a PLC step, in its table cell.  Every kind
// exchanges its value as text, so the PLC dialogs load a step's stored texts
// into the editors and read them back without knowing the kinds; they tell an
// editor cell by its meta-object's direct superclass, "CellFrame".
class CellFrame : public QFrame
{
    Q_OBJECT

public:
    virtual QString ValueText() const = 0;
    virtual void SetValueText(const QString &p_text) = 0;

    const CParaDataInfo &Description() const { return m_description; }

signals:
    // The inner widget's value changed, by the operator or by SetValueText.
    void ValueChanged();

protected:
    // Made without a parent: the table takes the editor over as a cell widget.
    explicit CellFrame(const CParaDataInfo *p_description);

    // The row of label (when p_withLabel) and inner widget.
    void Arrange(QWidget *p_inner, bool p_withLabel);
    // The parameter's key through tr, which labels and names the editors.
    QString TranslatedKey() const;
    // " " and the unit's name, the spin boxes' suffix.
    QString UnitSuffix() const;

private:
    CParaDataInfo m_description;
};

// The editor of a parameter by its type code: integers, doubles, texts,
// option lists and flags; null for a type no PLC step edits.
CellFrame *MakeCellFrame(const CParaDataInfo *p_description);

// Whether the widget is a PLC step editor, by its meta-object's direct base.
bool IsCellFrame(const QWidget *p_widget);
