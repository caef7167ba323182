#include "ui/ComboBoxFrame.h"

#include "ui/CCustomComboBox.h"
#include "ui/PageLabels.h"

#include <QListView>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// A combo box as wide as its longest option and no wider: a port named by
// the functions wired to it is read whole, and a wide cell does not stretch
// it.  The width comes from the field the style leaves for the text, which
// a style sheet's frame makes narrower than the plain size hint allows for.
class WholeOptionsComboBox : public CCustomComboBox
{
public:
    explicit WholeOptionsComboBox(QWidget *p_parent) : CCustomComboBox(p_parent)
    {
        setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
    }

    QSize sizeHint() const override
    {
        QSize hint = CCustomComboBox::sizeHint();
        int widest = 0;
        for (int option = 0; option < count(); ++option)
            widest = qMax(widest, fontMetrics().horizontalAdvance(itemText(option)));
        QStyleOptionComboBox frame;
        initStyleOption(&frame);
        frame.rect = QRect(QPoint(0, 0), hint);
        const int field =
            style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this).width();
        // The text keeps a little room on both sides of the field.
        const int needed = widest + 2 * fontMetrics().horizontalAdvance(QLatin1Char(' '));
        if (field < needed)
            hint.rwidth() += needed - field;
        return hint;
    }
};

} // namespace

ComboBoxFrame::ComboBoxFrame(const CParaDataInfo *p_description)
    : CellFrame(p_description), m_comboBox(new WholeOptionsComboBox(this))
{
    m_comboBox->setView(new QListView(m_comboBox));
    m_comboBox->setObjectName(TranslatedKey());
    for (int option = 0; option < p_description->optionCount; ++option)
        m_comboBox->addItem(TranslatedOptionText(*p_description, option));
    m_comboBox->setCurrentIndex(p_description->defaultText.toInt());
    Arrange(m_comboBox, !TranslatedKey().isEmpty());
    connect(m_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CellFrame::ValueChanged);
}

QString ComboBoxFrame::ValueText() const
{
    return QString::number(m_comboBox->currentIndex());
}

void ComboBoxFrame::SetValueText(const QString &p_text)
{
    m_comboBox->setCurrentIndex(p_text.toInt());
}
