/*
 * Makes a part's row in the nest panel and carries edits in it back to the engine. NestFrame fills
 * the row through the setters; the check box and the wanted-count box are connected to slots, so a
 * setter that changes their value also runs the slot, which writes that value into the entity. The
 * slots look the entity up by index through the frame's engine at that moment instead of keeping a
 * pointer. AddInfoRow and ShowRowShortCut also serve the result rows.
 */
#include "view/NestInfoWidget.h"

#include "nest/TubeNestEngine.h"
#include "nest/TubeNestEntity.h"
#include "view/CustomSpinBox.h"
#include "view/NestFrame.h"
#include "widgets/UiHelpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace {

constexpr int ShortCutWidth = 280;
constexpr int ShortCutHeight = 100;

CustomSpinBox *MakeCountBox(QWidget *p_parent)
{
    auto *box = new CustomSpinBox(p_parent);
    box->setObjectName("NestNumSpinBox");
    box->setAlignment(Qt::AlignRight);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // A spin box stops at 99 by default and would show 250 copies as 99.
    box->setRange(0, INT_MAX);
    return box;
}

} // namespace

// Hands back two widgets, the label through p_infoLabel and the button as the result, both made
// with p_row as parent.
QToolButton *AddInfoRow(QVBoxLayout *p_layout, QWidget *p_row, QLabel *&p_infoLabel)
{
    auto *infoRow = new QHBoxLayout;
    p_infoLabel = new QLabel(p_row);
    p_infoLabel->setObjectName("PartInfoLabel");
    QToolButton *process = MakeToolButton("ProcessToolBtn", NestInfoWidget::tr("Process"),
                                          NestInfoWidget::tr("Process"), QIcon(), p_row, false,
                                          Qt::ToolButtonTextOnly);
    process->setMinimumSize(24, 24);
    infoRow->addWidget(p_infoLabel);
    infoRow->addStretch();
    infoRow->addWidget(process);
    p_layout->addLayout(infoRow);
    return process;
}

void ShowRowShortCut(QLabel *p_label, const QPixmap &p_picture)
{
    // The smaller of the two ratios wins: a 560 x 400 picture has 0.5 and 0.25 and becomes 140 x
    // 100.
    p_label->setPixmap(p_picture.scaled(ShortCutWidth, ShortCutHeight, Qt::KeepAspectRatio,
                                        Qt::FastTransformation));
    p_label->setScaledContents(true);
}

NestInfoWidget::NestInfoWidget(int p_index, NestFrame *p_frame)
    : index(p_index)
    , frame(p_frame)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);

    auto *nameRow = new QHBoxLayout;
    selectCheckBox = new QCheckBox(this);
    selectCheckBox->setObjectName("SelectCheckBox");
    // Checked before the connect: afterwards the signal would store true in the entity before
    // RefreshParts has read the entity's own selection.
    selectCheckBox->setChecked(true);
    selectCheckBox->setFixedSize(20, 20);
    connect(selectCheckBox, &QCheckBox::stateChanged, this, &NestInfoWidget::OnSelectChanged);
    nameLabel = new QLabel(this);
    nameLabel->setObjectName("PartNameLabel");
    nameRow->addWidget(selectCheckBox);
    nameRow->addWidget(nameLabel);
    layout->addLayout(nameRow);

    QToolButton *process = AddInfoRow(layout, this, infoLabel);
    connect(process, &QToolButton::clicked, this, &NestInfoWidget::OnProcessClicked);
    shortCutLabel = new QLabel(this);
    layout->addWidget(shortCutLabel);

    auto *countRow = new QHBoxLayout;
    useCountSpinBox = MakeCountBox(this);
    // Shows the nested copies; the operator can change only the wanted ones.
    useCountSpinBox->setReadOnly(true);
    planCountSpinBox = MakeCountBox(this);
    connect(planCountSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &NestInfoWidget::OnPlanCountChanged);
    countRow->addStretch();
    countRow->addWidget(new QLabel(tr("Nested / Total"), this));
    countRow->addWidget(useCountSpinBox);
    countRow->addWidget(new QLabel("/", this));
    countRow->addWidget(planCountSpinBox);
    layout->addLayout(countRow);
}

void NestInfoWidget::SetSelected(bool p_selected)
{
    selectCheckBox->setChecked(p_selected);
}

void NestInfoWidget::SetName(const QString &p_name)
{
    nameLabel->setText(p_name);
}

void NestInfoWidget::SetInfo(const QString &p_info)
{
    infoLabel->setText(p_info);
}

void NestInfoWidget::SetShortCut(const QPixmap &p_picture)
{
    ShowRowShortCut(shortCutLabel, p_picture);
}

void NestInfoWidget::SetUseCount(int p_count)
{
    useCountSpinBox->setValue(p_count);
}

void NestInfoWidget::SetPlanCount(int p_count)
{
    planCountSpinBox->setValue(p_count);
}

// Tests the range alone: an index still in range after a deletion may mean another entity, so the
// rows must be refreshed after each change of the list.
bool NestInfoWidget::IsCurrent() const
{
    const TubeNestEngine *engine = frame->Engine();
    return engine && index >= 0 && index < int(engine->entities.size());
}

void NestInfoWidget::OnSelectChanged()
{
    if (IsCurrent())
        frame->Engine()->entities[size_t(index)]->SetSelected(selectCheckBox->isChecked());
}

void NestInfoWidget::OnPlanCountChanged(int p_value)
{
    if (IsCurrent())
        frame->Engine()->entities[size_t(index)]->SetPlanCount(p_value);
}

void NestInfoWidget::OnProcessClicked()
{
    // False marks a part, for which LoadForCutting does not request combining.
    if (IsCurrent())
        frame->LoadForCutting(frame->Engine()->entities[size_t(index)]->Document(), false);
}
