/*
 * Builds a dialog with one parameter page beside a picture. The page is filled from the live
 * values before its change signal is connected, so the filling stores nothing; from then on each
 * edit goes straight to StoreParaValue. OK and the exit button therefore just close the dialog,
 * and neither undoes an edit.
 */
#include "CSingleSidedCenterDlg.h"

#include "CParaItemWidget.h"
#include "ParaValueWriters.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// "Enable Single Sided Center" to "Single Sided Center Deviation D".
const char *const SingleSidedFirstGuid = "{B1BEC3D8-F034-4C4A-A6A9-4543CC5D4940}";
const char *const SingleSidedLastGuid = "{BDE99031-141B-44D5-8B7D-D8E5CF146ABF}";
const char *const SingleSidedPicture = "Resources/Images/manuFaceCenter.png";
const QSize PictureSize(258, 218);

// The widgets are made without a parent; the layouts they are added to hand them to the dialog,
// which then deletes them.
QWidget *MakePictureFrame()
{
    auto *picture = new QLabel;
    picture->setFixedSize(PictureSize);
    picture->setPixmap(
        QPixmap(SingleSidedPicture).scaled(PictureSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    // Scaling by expanding keeps the proportions and may overshoot one side: 100 x 100 becomes 258
    // x 258. This setting presses the result into the label's 258 x 218 instead of cutting it.
    picture->setScaledContents(true);
    auto *frame = new QWidget;
    frame->setObjectName("RightFrame");
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(picture);
    return frame;
}

} // namespace

CSingleSidedCenterDlg::CSingleSidedCenterDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      m_page(new CParaItemWidget("AxisParaItems", nullptr))
{
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { reject(); });
    AddTitleBarLabel(titleBar, MakeLabel("SingleSidedCenterTitleLabel",
                                         tr("Single sided center deviation setting"), titleBar));

    const int first = GetParaIndex(SingleSidedFirstGuid);
    const int last = GetParaIndex(SingleSidedLastGuid);
    // If either GUID is unknown the page stays empty and the dialog still opens.
    if (first >= 0 && last >= first)
        m_page->BuildParaItems(ManualParaTable, first, last, 1, 1, 6, 10);
    m_page->UpdateItems(0);
    connect(m_page, &CParaItemWidget::SignalItemValueChanged, this, &StoreParaValue);

    auto *pageRow = new QHBoxLayout;
    pageRow->setSpacing(0);
    pageRow->setContentsMargins(0, 0, 0, 0);
    pageRow->addWidget(m_page);
    pageRow->addWidget(MakePictureFrame());

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addLayout(pageRow);
    layout->addLayout(buttons);
    // Wider where a translation's rows need it: at its own 600 x 400 the
    // Spanish and Russian deviations were cut.
    FixSizeAtLeast(*this, QSize(600, 400));
    // Comes last because the centred position depends on the final size.
    MoveToDesktopCentre(this);
}
