/*
 * Lays out one check box centred in a frame that starts without a parent, whatever the caller
 * passes in.
 */
#include "CCheckBoxFrame.h"

#include <QCheckBox>
#include <QHBoxLayout>

CCheckBoxFrame::CCheckBoxFrame(QWidget *) : QFrame(nullptr), m_checkBox(new QCheckBox(this))
{
    setObjectName("CCheckBoxFrame");
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(1);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_checkBox);
}
