/*
 * Picks the editor widget for a parameter by its type code and gives all editors their common row,
 * label and unit text. The base keeps its own copy of the description, so the caller's may go away
 * once the editor is made.
 */
#include "ui/CellFrame.h"

#include "ui/CheckBoxFrame.h"
#include "ui/ComboBoxFrame.h"
#include "ui/DoubleSpinBoxFrame.h"
#include "ui/LineEditFrame.h"
#include "ui/PageLabels.h"
#include "ui/SpinBoxFrame.h"

#include <QHBoxLayout>
#include <QLabel>


// Dereferences the pointer at once, so it must not be null; MakeCellFrame tests that before it
// makes an editor.
CellFrame::CellFrame(const CParaDataInfo *p_description) : m_description(*p_description) {}

void CellFrame::Arrange(QWidget *p_inner, bool p_withLabel)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(10);
    if (p_withLabel)
        row->addWidget(new QLabel(TranslatedKey(), this));
    row->addWidget(p_inner);
}

QString CellFrame::TranslatedKey() const
{
    return TranslatedPageText(m_description.keyText);
}

QString CellFrame::UnitSuffix() const
{
    return QLatin1Char(' ') + TranslatedUnitName(m_description.unitCode);
}

CellFrame *MakeCellFrame(const CParaDataInfo *p_description)
{
    if (!p_description)
        return nullptr;
    switch (p_description->typeCode) {
    case ParaTypeInt:
        return new SpinBoxFrame(p_description);
    case ParaTypeDouble:
        return new DoubleSpinBoxFrame(p_description);
    case ParaTypeText:
        return new LineEditFrame(p_description);
    case ParaTypeOption:
    case ParaTypeSelector:
        return new ComboBoxFrame(p_description);
    case ParaTypeBool:
        return new CheckBoxFrame(p_description);
    default:
        return nullptr;
    }
}

bool IsCellFrame(const QWidget *p_widget)
{
    // Only the direct base counts, so a class derived from one of the editors would not be
    // recognised. Each editor class also needs Q_OBJECT, or its meta-object would be CellFrame's
    // own, with QFrame as its base.
    const QMetaObject *base = p_widget ? p_widget->metaObject()->superClass() : nullptr;
    return base && qstrcmp(base->className(), "CellFrame") == 0;
}
