/*
 * Edits a pulse count and a length in two number fields and exchanges them as one comma-separated
 * text. SetValueText splits the text into the fields and ValueText joins them again. Each field
 * reports its own change, so setting a value can emit SignalTextChanged twice, first with the new
 * pulses beside the old length.
 */
#include "CPulseEqFrame.h"

#include "PageLabels.h"

#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit *makePulseField(QWidget *p_parent)
{
    auto *edit = new QLineEdit(p_parent);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Restricts typing only; text set by the program is not checked against it.
    edit->setValidator(new QDoubleValidator(0, 10000000, 10, edit));
    return edit;
}

QLabel *makeUnitLabel(const QString &p_text, QWidget *p_parent)
{
    auto *label = new QLabel(p_text, p_parent);
    label->setObjectName("ParaDescLabel");
    return label;
}

QString shortestForm(double p_value)
{
    // Ten significant digits without trailing zeros: 1000.0 shows as "1000", and whole numbers up
    // to the validator's limit need no exponent.
    return QString::number(p_value, 'g', 10);
}

} // namespace

CPulseEqFrame::CPulseEqFrame() : m_pulseEdit(makePulseField(this)), m_lengthEdit(makePulseField(this))
{
    setObjectName("PulseEqFrame");
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(m_pulseEdit);
    layout->addWidget(makeUnitLabel(tr("pulse /"), this));
    layout->addWidget(m_lengthEdit);
    layout->addWidget(makeUnitLabel(TranslatedUnitName(UnitMm), this));
    for (QLineEdit *edit : {m_pulseEdit, m_lengthEdit})
        connect(edit, &QLineEdit::textChanged, this, [this] { emit SignalTextChanged(ValueText()); });
}

void CPulseEqFrame::SetValueText(QString p_text)
{
    const QStringList parts = p_text.split(',');
    if (parts.size() == 2) {
        const double length = parts[1].trimmed().toDouble();
        m_pulseEdit->setText(shortestForm(parts[0].trimmed().toDouble()));
        // Text that is no number also reads as 0 and so becomes 1, which keeps the length usable
        // as a divisor: "2000, 0" shows 2000 and 1.
        m_lengthEdit->setText(shortestForm(length == 0.0 ? 1.0 : length));
    } else if (parts.size() == 1) {
        m_pulseEdit->setText(shortestForm(parts[0].trimmed().toDouble()));
        m_lengthEdit->setText("1");
    } else {
        m_pulseEdit->setText("1000");
        m_lengthEdit->setText("1");
    }
}

QString CPulseEqFrame::ValueText() const
{
    return m_pulseEdit->text() + ", " + m_lengthEdit->text();
}
