/*
 * Builds a horizontal strip of radio buttons whose group ids double as their positions, so a
 * click, a lookup and a selection all use the same index.
 */
#include "CRadioGroup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

CRadioGroup::CRadioGroup() : m_layout(new QHBoxLayout), m_buttonGroup(new QButtonGroup(this))
{
    setObjectName("RadioGroup");
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_layout);
    connect(m_buttonGroup, &QButtonGroup::idClicked, this,
            &CRadioGroup::SignalRadioChanged);
}

void CRadioGroup::AddButton(QString p_text)
{
    auto *button = new QRadioButton(p_text, this);
    // The id is given explicitly because QButtonGroup would otherwise hand out negative ids; the
    // first button gets 0, the second 1.
    m_buttonGroup->addButton(button, m_buttonGroup->buttons().size());
    m_layout->addWidget(button);
}

void CRadioGroup::SetCurrentIndex(int p_index)
{
    // An index without a button leaves the present choice as it is.
    if (QAbstractButton *button = m_buttonGroup->button(p_index))
        button->setChecked(true);
}

int CRadioGroup::CurrentIndex() const
{
    // checkedId() is -1 while nothing is checked, which becomes 0 here.
    return qMax(0, m_buttonGroup->checkedId());
}
