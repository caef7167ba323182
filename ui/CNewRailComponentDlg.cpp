/*
 * Lays out the railing's parameter pages beside a picture and lets OK through only when the tube
 * sizes agree with each other. Each page covers an index range of the dialog's copy of the Manual
 * table, and an edit goes straight into the live value. An edit of a material then drives the four
 * size stacks, which read the live railing members to choose between the round and the rectangular
 * page. The checks behind OK read the same live members, not the widgets, so both rely on the
 * store having run before them.
 */
#include "CNewRailComponentDlg.h"

#include "CParaItemWidget.h"
#include "ParaValueWriters.h"
#include "WallThicknessCheck.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QSize RailDialogSize(1000, 750);
constexpr int RailSpacing = 10;
constexpr int ItemVerticalSpacing = 6;
constexpr int ScrollStretch = 2;
constexpr int PictureStretch = 3;
const char *const RailPicture = "Resources/Images/StairRailing.png";

// The overall sizes (W, H1, H2, L, M, N) and the four members' materials.
const char *const SizesFirst = "{A23B4978-9CA2-4E12-850A-BD70502F8401}";
const char *const SizesLast = "{736218D6-9538-4050-9E3A-486D75F91851}";
const char *const MaterialsFirst = "{B62CE04A-A69E-48D2-B4BC-86C8D807EB20}";
const char *const MaterialsLast = "{A9011F9C-6998-47BB-B83D-9EA2C80BC871}";

// Each member's size pages: round tube first to last, rectangular tube
// first to last.
const char *const CrosspieceGuids[4] = {
    "{01D1BAA2-355D-4847-B0A0-DD56646AE350}", "{5DA9D5BB-85F9-4FAC-9C1E-0CB84A85EF9D}",
    "{3BA15CA9-57AC-46D0-96FE-10CECCD7E7F3}", "{B9D41F99-83A4-488E-94B1-0CDE76F12865}"};
const char *const ColumnGuids[4] = {
    "{AFEB1CC1-C5AE-4DA1-B550-77F1C3F04843}", "{BEA49858-BB29-4E48-976A-9319783DAE51}",
    "{E392D120-F04B-40C6-848C-D5A4D442C7F6}", "{8D8FDA0F-6F67-4F94-8033-D4456462F6E6}"};
const char *const MontantGuids[4] = {
    "{F2292DFB-9ED8-4118-9716-8D2292C97103}", "{9C8C293C-DA5E-4FC0-9E5A-2BF20059DDC2}",
    "{DA6C65E8-A05A-4747-8ECE-A4F5A2187574}", "{3508248F-5F89-4FF2-8F80-554BE7300B36}"};
const char *const SurfacePipeGuids[4] = {
    "{155250A8-4864-4149-84D8-6AF793130189}", "{C81ABC45-5D01-48BC-96B3-8126E1DF80ED}",
    "{11C7316A-0837-4022-BBA3-FDCAECDBBE30}", "{CB654C93-9F6C-40A0-B59E-07B48B24DA2C}"};

constexpr int RectangleTubeMaterial = 1;

// Any other material value counts as round: such a member shows the round page and is passed over
// by the wall check.
bool isRectangular(const CRailingMember &p_member)
{
    return p_member.material == RectangleTubeMaterial;
}

// The size a montant or crosspiece takes along the other: a rectangular
// tube's width, a round tube's diameter.
double crossSize(const CRailingMember &p_member)
{
    // The radius is doubled so that both shapes compare as full widths: a round tube of radius 20
    // counts as 40.
    return isRectangular(p_member) ? p_member.rectWidth : 2.0 * p_member.circleRadius;
}

// Shows the member's page of its material; the page hidden takes no room, so
// the round tube's two rows leave no gap below them.
void showSizePage(QStackedWidget *p_stack, const CRailingMember &p_member)
{
    // The indexes follow the order in which makeSizeStack adds the pages: round first, rectangular
    // second.
    const int shown = isRectangular(p_member) ? 1 : 0;
    for (int page = 0; page < p_stack->count(); ++page) {
        // A stacked widget asks for room for its largest page, the hidden ones included; a page
        // whose policy is Ignored counts as zero in that sum, so only the shown page sets the
        // size.
        const QSizePolicy::Policy policy = page == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        p_stack->widget(page)->setSizePolicy(policy, policy);
    }
    p_stack->setCurrentIndex(shown);
    // Selecting the index that is already current changes nothing in the stack, so the layout
    // around it is told here to ask for the size again.
    p_stack->updateGeometry();
}

} // namespace

CNewRailComponentDlg::CNewRailComponentDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      m_paraCopy(ManualParaTable, ManualParaTable + ManualParaCount)
{
    // The window has no system frame, so this bar carries the exit, which ends the dialog just as
    // Cancel does.
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { reject(); });
    m_titleLabel = MakeLabel("NewRailComponentTitleLabel", "Title Label", this);
    m_titleLabel->setText(tr("Please set pipe parameters"));

    auto *frame = new QFrame;
    auto *frameLayout = new QHBoxLayout(frame);
    auto *leftFrame = new QFrame;
    leftFrame->setObjectName("LeftFrame");
    leftFrame->setFrameShape(QFrame::NoFrame);
    leftFrame->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout(leftFrame);
    grid->setAlignment(Qt::AlignTop);
    grid->setVerticalSpacing(0);

    grid->addWidget(MakeRailParaPage(GetParaIndex(SizesFirst), GetParaIndex(SizesLast)), 0, 0, Qt::AlignTop);
    CParaItemWidget *materials = MakeRailParaPage(GetParaIndex(MaterialsFirst), GetParaIndex(MaterialsLast));
    // Connected after the page's store, so the stacks follow the stored value.
    connect(materials, &CParaItemWidget::SignalItemValueChanged, this, [this] { ShowMaterialPages(); });
    grid->addWidget(materials, 1, 0, Qt::AlignTop);
    m_crosspieceSizes = makeSizeStack(leftFrame, CrosspieceGuids);
    m_columnSizes = makeSizeStack(leftFrame, ColumnGuids);
    m_montantSizes = makeSizeStack(leftFrame, MontantGuids);
    m_surfacePipeSizes = makeSizeStack(leftFrame, SurfacePipeGuids);
    int row = 2;
    for (QStackedWidget *stack : {m_crosspieceSizes, m_columnSizes, m_montantSizes, m_surfacePipeSizes})
        grid->addWidget(stack, row++, 0, Qt::AlignTop);
    // No material edit has been signalled yet, so the pages are set once here; a new stack stands
    // on its first page, the round one, whatever material is stored.
    ShowMaterialPages();

    auto *scrollArea = new QScrollArea;
    scrollArea->setObjectName("PosScrollArea");
    scrollArea->setWidget(leftFrame);
    // The frame follows its layout's size, so the scroll range changes when a member is switched
    // to the tube with more or fewer rows.
    scrollArea->setWidgetResizable(true);

    auto *picture = new QLabel;
    const QPixmap railing(RailPicture);
    if (!railing.isNull())
        picture->setPixmap(railing.scaled(picture->size(), Qt::KeepAspectRatioByExpanding));
    // The label had no laid-out size when the pixmap was scaled above; this fits the picture to
    // the size the layout gives it later.
    picture->setScaledContents(true);
    frameLayout->addWidget(scrollArea, ScrollStretch);
    frameLayout->addWidget(picture, PictureStretch);

    m_okBtn = new QPushButton(tr("OK"), this);
    m_cancelBtn = new QPushButton(tr("Cancel"), this);
    connect(m_okBtn, &QPushButton::clicked, this, &CNewRailComponentDlg::AcceptRail);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(RailSpacing);
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);

    auto *middle = new QHBoxLayout;
    middle->addWidget(frame);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(RailSpacing);
    layout->addWidget(titleBar);
    layout->addWidget(m_titleLabel);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    setFixedSize(RailDialogSize);
    // The pages scroll up and down only: the column is as wide as their
    // longest texts and fields, in any language, and the picture takes the
    // rest.
    ensurePolished();
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal bar off, anything wider than the area would be out of reach, so the
    // vertical bar and the frame on both sides are added to the contents: 300 wide with a bar of
    // 16 and a frame of 1 gives 300 + 16 + 2 = 318.
    scrollArea->setMinimumWidth(leftFrame->sizeHint().width() + scrollArea->verticalScrollBar()->sizeHint().width()
                                + 2 * scrollArea->frameWidth());
    MoveToDesktopCentre(this);
}

CNewRailComponentDlg::~CNewRailComponentDlg() = default;

// One page over the dialog's copy of the table; an edit is stored in the live
// value at once.
CParaItemWidget *CNewRailComponentDlg::MakeRailParaPage(int p_first, int p_last)
{
    // The page gets no parent here; the grid or stack it is added to takes it over.
    auto *page = new CParaItemWidget("AxisParaItems");
    page->BuildParaItems(m_paraCopy.data(), p_first, p_last, 1, 1, ItemVerticalSpacing, RailSpacing);
    page->UpdateItems(0);
    // Qt calls slots in the order of their connection, so this store runs before any slot a caller
    // connects to the returned page. The material page relies on that: its stacks read the live
    // value.
    connect(page, &CParaItemWidget::SignalItemValueChanged, page, &StoreParaValue);
    page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    page->setFrameShape(QFrame::NoFrame);
    page->setContentsMargins(0, 0, 0, 0);
    return page;
}

// Entries 0 and 1 bound the round tube's page, 2 and 3 the rectangular tube's. showSizePage counts
// on this order: with the pages swapped, the operator would edit the sizes of the tube that was
// not chosen.
QStackedWidget *CNewRailComponentDlg::makeSizeStack(QWidget *p_parent, const char *const p_guids[4])
{
    auto *stack = new QStackedWidget(p_parent);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(MakeRailParaPage(GetParaIndex(p_guids[0]), GetParaIndex(p_guids[1])));
    stack->addWidget(MakeRailParaPage(GetParaIndex(p_guids[2]), GetParaIndex(p_guids[3])));
    return stack;
}

// Reads the materials from the live values, so it must run after an edit has been stored. All four
// stacks are set each time, whichever member was edited.
void CNewRailComponentDlg::ShowMaterialPages()
{
    const CRailingMember *members = GetSysPara()->m_railingMembers;
    showSizePage(m_crosspieceSizes, members[RailingCrosspiece]);
    showSizePage(m_columnSizes, members[RailingColumn]);
    showSizePage(m_montantSizes, members[RailingMontant]);
    showSizePage(m_surfacePipeSizes, members[RailingSurfacePipe]);
}

// The search ends at the first hit, so with a failing montant and a failing column the montant is
// returned. The results are array indexes, which leaves -1 free to mean that no wall fails.
int CNewRailComponentDlg::FirstTooThickWall(const CRailingMember *p_members)
{
    for (const int member : {RailingCrosspiece, RailingMontant, RailingColumn, RailingSurfacePipe}) {
        const CRailingMember &tube = p_members[member];
        if (isRectangular(tube) && WallThickerThanCorner(tube.tubeThickness, tube.chamferRadius))
            return member;
    }
    return -1;
}

bool CNewRailComponentDlg::MontantFitsCrosspiece(const CRailingMember *p_members)
{
    // Equal sizes do not fit: a round montant of radius 10 counts as 20 and passes a crosspiece 21
    // wide, but not one 20 wide.
    return crossSize(p_members[RailingMontant]) < crossSize(p_members[RailingCrosspiece]);
}

// A refused OK leaves the dialog open with the edits as they are, and one press shows at most one
// warning, the wall's first. Nothing is stored here, since each edit already went into the live
// values; accepting only reports that the sizes passed.
void CNewRailComponentDlg::AcceptRail()
{
    const CRailingMember *members = GetSysPara()->m_railingMembers;
    // The message names no member: the operator finds it among the pages.
    if (FirstTooThickWall(members) >= 0) {
        ShowWarningBox(tr("The thickness can not larger than chamfer radius, please check the parameters"));
        return;
    }
    // The montants pass through the crosspiece.
    if (!MontantFitsCrosspiece(members)) {
        ShowWarningBox(tr("The Montant Size Cannot Be Greater Than The Crosspiece Size"));
        return;
    }
    accept();
}
