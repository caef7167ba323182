/*
 * Lays out a fixed 400 x 200 window in the constructor and keeps no state; its Close button and
 * the title bar's exit both end in reject().
 */
#include "CTitledDlg.h"

#include "widgets/CCustomTitleBar.h"
#include "widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CTitledDlg::CTitledDlg(QString p_objectName, const QString &p_title, QWidget *p_parent)
    : QDialog(p_parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(std::move(p_objectName));
    setWindowTitle(p_title);
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { reject(); });

    auto *title = new QLabel(p_title, this);
    title->setAlignment(Qt::AlignCenter);
    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addWidget(title);
    // Takes the spare height, so the title stays under the bar and the button at the bottom.
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(400, 200);
    MoveToDesktopCentre(this);
}
