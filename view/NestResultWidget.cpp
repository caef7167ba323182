/*
 * Makes a result's row in the nest panel from the same pieces as a part row, but without a
 * selection or counts, so the row has nothing to edit. Its button loads the result's document
 * through the frame.
 */
#include "view/NestResultWidget.h"

#include "nest/TubeNestEngine.h"
#include "nest/TubeNestResult.h"
#include "view/NestFrame.h"
#include "view/NestInfoWidget.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

NestResultWidget::NestResultWidget(int p_index, NestFrame *p_frame)
    : index(p_index)
    , frame(p_frame)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    nameLabel = new QLabel(this);
    nameLabel->setObjectName("PartNameLabel");
    layout->addWidget(nameLabel);

    QToolButton *process = AddInfoRow(layout, this, infoLabel);
    connect(process, &QToolButton::clicked, this, &NestResultWidget::OnProcessClicked);
    shortCutLabel = new QLabel(this);
    layout->addWidget(shortCutLabel);
}

void NestResultWidget::SetName(const QString &p_name)
{
    nameLabel->setText(p_name);
}

void NestResultWidget::SetInfo(const QString &p_info)
{
    infoLabel->setText(p_info);
}

void NestResultWidget::SetShortCut(const QPixmap &p_picture)
{
    ShowRowShortCut(shortCutLabel, p_picture);
}

void NestResultWidget::OnProcessClicked()
{
    const TubeNestEngine *engine = frame->Engine();
    // The list may have shrunk since the row was made, so the index is tested first; true tells
    // LoadForCutting that this is a nest result, which may have its contours combined.
    if (engine && index >= 0 && index < int(engine->results.size()))
        frame->LoadForCutting(engine->results[size_t(index)]->Document(), true);
}
