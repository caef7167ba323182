/*
 * Lets the operator pick a tube from a grid of pictures and then set its parameters beside a
 * drawing of it. The library is page 0 of a stack and the parameter page is page 1, which is
 * emptied and refilled for each part picked. ShowPartPage keeps the picked kind and style in
 * members, and AcceptPart writes them to the system parameters on OK. The values themselves go to
 * StoreParaValue at each edit, not at OK.
 */
#include "CGraphicWarehouseDlg.h"
#include "widgets/CCustomTitleBar.h"

#include "CParaItemWidget.h"
#include "ParaValueWriters.h"
#include "WallThicknessCheck.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// The kinds also serve as indices of the two grids in MakeLibraryPage and are stored as
// m_newPartProfile, so they must stay 0 and 1.
constexpr int RoundKind = 0;
constexpr int RectKind = 1;
constexpr int EndStyleCount = 9;
// Four icons of 180 px and three gaps of 15 px take 765 px of the dialog's 1000. Seven parts of a
// kind fill a row of four and a row of three; the four rows of both kinds need over 720 px of the
// 700 px height, hence the scroll area.
constexpr int ButtonsPerRow = 4;
constexpr int LibrarySpacing = 15;
constexpr int DialogSpacing = 10;
const QSize LibraryIconSize(180, 180);
const QSize LibraryDialogSize(1000, 700);
// A rectangular tube takes a hole on any of the eight curves of its section.
constexpr double RectSideCount = 8;
const char *const TransparentViewport = "background: transparent;";

// The text is only marked for translation here and is translated by tr() when the button is made,
// as the table is built before a translator can be installed.
struct LibraryButton
{
    int kind;
    int style;
    const char *text;
    const char *icon;
};

// Round tubes first, each grid filled row by row.
const LibraryButton LibraryButtons[] = {
    {RoundKind, 0, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Circle Tube"), "Resources/Images/CircleFlat.png"},
    {RoundKind, 2, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Circle Tube Twin Oblique"),
     "Resources/Images/CircleTwinOblique.png"},
    {RoundKind, 3, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Circle Tube Single Curve"),
     "Resources/Images/CircleSingleCurve.png"},
    {RoundKind, 4, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Circle Tube Twin Curve"),
     "Resources/Images/CircleTwinCurve.png"},
    {RoundKind, 5, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Circle Tube Circle Hole"),
     "Resources/Images/CircleCircleHole.png"},
    {RoundKind, 6, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Circle Tube Rect Hole"),
     "Resources/Images/CircleRectHole.png"},
    {RoundKind, 7, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Circle Tube Rhombus Hole"),
     "Resources/Images/CircleRhombusHole.png"},
    {RectKind, 0, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Rectangle Tube"), "Resources/Images/RectFlat.png"},
    {RectKind, 2, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Rect Tube Twin Oblique"),
     "Resources/Images/RectTwinOblique.png"},
    {RectKind, 3, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Rect Tube Single Curve"),
     "Resources/Images/RectSingleCurve.png"},
    {RectKind, 4, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Rect Tube Twin Curve"),
     "Resources/Images/RectTwinCurve.png"},
    {RectKind, 5, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Rect Tube Circle Hole"),
     "Resources/Images/RectCircleHole.png"},
    {RectKind, 6, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Rect Tube Rect Hole"),
     "Resources/Images/RectRectHole.png"},
    {RectKind, 7, QT_TRANSLATE_NOOP("CGraphicWarehouseDlg", "Rect Tube Rhombus Hole"),
     "Resources/Images/RectRhombusHole.png"},
};

// The picture of each end style, after "Circle" or "Rect".
const char *const EndStylePictures[EndStyleCount] = {
    "FlatExpand",      "SingleObliqueExpand", "TwinObliqueExpand", "SingleCurveExpand", "TwinCurveExpand",
    "CircleHoleExpand", "RectHoleExpand",     "RhombusHoleExpand", "VGrooveExpand",
};

// A parameter page: the Manual entries from one GUID to another.
struct GuidRange
{
    // Both ends belong to the range: a page of one entry, such as LengthRange, names the same GUID
    // twice.
    const char *first;
    const char *last;
};

const GuidRange RoundTubeRange = {"{AA516CE5-E29E-4BEE-99C9-6A4AA0B8AFBD}",
                                  "{DAA252A6-27F5-4995-BECF-E5548B239598}"};
const GuidRange RectTubeRange = {"{F5A59199-2578-44EC-8E4A-81E99B670F73}",
                                 "{6F869AE9-800F-418F-BCD7-3EC62245C86C}"};
// The three length ranges start at the same entry and differ in where they end, so a style with
// oblique ends shows further entries after the length.
const GuidRange LengthRange = {"{AB77BFD7-3EDB-4FB1-82E1-15B54218B68F}",
                               "{AB77BFD7-3EDB-4FB1-82E1-15B54218B68F}"};
const GuidRange LengthLeftRange = {"{AB77BFD7-3EDB-4FB1-82E1-15B54218B68F}",
                                   "{296B5362-8F3E-4045-B603-4052136588DE}"};
const GuidRange LengthBothRange = {"{AB77BFD7-3EDB-4FB1-82E1-15B54218B68F}",
                                   "{70796649-08A7-42D8-BDA3-0E97966784EF}"};
const GuidRange RoundHoleRange = {"{4DD55D2A-3957-4A99-9CF9-FCDC8F7E16A3}",
                                  "{4DD55D2A-3957-4A99-9CF9-FCDC8F7E16A3}"};
const GuidRange RectHoleRange = {"{37411C61-8ACB-438A-9479-34F0DDD7F783}",
                                 "{0153B8F2-6743-44ED-AE01-37DA42BD7362}"};
const GuidRange VGrooveRange = {"{7D5A878B-FE6F-4531-A0EF-168FAE94B36A}",
                                "{6FD857A8-8F71-4342-B3AC-A70ECDAA05ED}"};
const GuidRange RoundHoleDepthRange = {"{9FE0299F-9396-4261-B2A9-67D968F33B5A}",
                                       "{6798DAA2-7FB9-4E49-958B-425F463BE899}"};
const GuidRange RectHoleDepthRange = {"{F6D6E296-8DC9-4C33-8882-C22123969840}",
                                      "{9ADD95DC-6DBE-4F30-85C0-BE15102B74FF}"};
const GuidRange RoundHolePlaceRange = {"{7B988356-CAC7-45AF-95B7-198B98B35B37}",
                                       "{3B1A7167-36D4-4325-BC10-9D53DE4E1EE7}"};
const GuidRange RoundGroovePlaceRange = {"{7B988356-CAC7-45AF-95B7-198B98B35B37}",
                                         "{764AEED8-BC00-4151-BD31-FC6DD064F9F3}"};
const GuidRange RectHolePlaceRange = {"{4125C29B-1F64-4033-8121-FE95B18877F9}",
                                      "{B9E9BCAD-94CD-4C96-9544-EA3842D796F6}"};
const GuidRange RectGroovePlaceRange = {"{4125C29B-1F64-4033-8121-FE95B18877F9}",
                                        "{FFB3600B-AD65-4218-934F-C64333E26F42}"};
// The first entry of both rectangular place ranges; PartParameterRanges raises its limit.
const char *const LibrarySideIndexGuid = "{4125C29B-1F64-4033-8121-FE95B18877F9}";

// Guards the lookup in EndStylePictures, which has one picture for each style from 0 to 8.
bool isEndStyle(int p_style)
{
    return p_style >= 0 && p_style < EndStyleCount;
}

// The pages of a part; a style without pages of its own has the square-ended tube's.
std::vector<GuidRange> partGuidRanges(int p_kind, int p_style)
{
    // The tube's kind picks the section, depth and place pages, while the style picks the hole's
    // own page. A rectangular tube of style 6 gets five pages: RectTubeRange, LengthRange,
    // RectHoleRange, RectHoleDepthRange and RectHolePlaceRange. Style 8 gets four, having no depth
    // page.
    const bool rect = p_kind == RectKind;
    const GuidRange tube = rect ? RectTubeRange : RoundTubeRange;
    const GuidRange holeDepth = rect ? RectHoleDepthRange : RoundHoleDepthRange;
    const GuidRange holePlace = rect ? RectHolePlaceRange : RoundHolePlaceRange;
    switch (p_style) {
    case 1:
        return {tube, LengthLeftRange};
    case 2:
        return {tube, LengthBothRange};
    case 5:
        return {tube, LengthRange, RoundHoleRange, holeDepth, holePlace};
    case 6:
    case 7:
        return {tube, LengthRange, RectHoleRange, holeDepth, holePlace};
    case 8:
        return {tube, LengthRange, VGrooveRange, rect ? RectGroovePlaceRange : RoundGroovePlaceRange};
    default:
        return {tube, LengthRange};
    }
}

// Every item of the frame's layout goes with its widget, then the layout.
void emptyFrame(QWidget *p_frame)
{
    QLayout *layout = p_frame->layout();
    if (!layout)
        return;
    // takeAt hands over the item and moves the rest down, so index 0 is taken until nothing is
    // left.
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Deleting a layout item does not delete its widget, so the widget goes first. An item
        // without a widget gives null, which delete accepts.
        delete item->widget();
        delete item;
    }
    // A widget keeps its layout until that is deleted and takes no second one, so FillPartPage
    // could not install its new layouts without this.
    delete layout;
}

QScrollArea *makeScrollArea(const QString &p_objectName, QWidget *p_parent)
{
    auto *area = new QScrollArea(p_parent);
    area->setObjectName(p_objectName);
    area->viewport()->setStyleSheet(TransparentViewport);
    area->setWidgetResizable(true);
    return area;
}

} // namespace

// The dialog works on its own copy of the Manual table, so that a limit changed for a part does
// not reach the shared table. The copy keeps the table's full length and order, because indices
// from GetParaIndex are used on it.
CGraphicWarehouseDlg::CGraphicWarehouseDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      m_paraCopy(ManualParaTable, ManualParaTable + ManualParaCount)
{
    QWidget *titleBar = MakeDialogTitleBar(this, [this] { reject(); });
    m_titleLabel = MakeLabel("GraphicWarehouseTitleLabel", "Title Label", this);
    m_titleLabel->setText(tr("Please select a standand pipe"));

    m_pages = new QStackedWidget(this);
    QScrollArea *library = makeScrollArea("GroupScrollArea", m_pages);
    library->setWidget(MakeLibraryPage());
    m_pages->addWidget(library);

    auto *partPage = new QFrame(m_pages);
    auto *partLayout = new QHBoxLayout(partPage);
    QScrollArea *parameters = makeScrollArea("PosScrollArea", partPage);
    // Has no parent here; setWidget below gives it to the scroll area, from which ShowPartPage
    // fetches it again.
    auto *leftFrame = new QFrame;
    leftFrame->setObjectName("LeftFrame");
    leftFrame->setFrameShape(QFrame::NoFrame);
    leftFrame->setContentsMargins(0, 0, 0, 0);
    parameters->setWidget(leftFrame);
    auto *rightFrame = new QFrame(partPage);
    rightFrame->setObjectName("RightFrame");
    partLayout->addWidget(parameters, 2);
    // Must be added second, as ShowPartPage finds the picture frame as item 1 of this layout. The
    // stretches 2 and 3 give it three fifths of the width.
    partLayout->addWidget(rightFrame, 3);
    // Becomes page 1 because the library was added before it; ShowPartPage and ShowLibrary switch
    // by these numbers.
    m_pages->addWidget(partPage);

    auto *stack = new QHBoxLayout;
    stack->addWidget(m_pages);

    m_prevBtn = new QPushButton(tr("Previous"), this);
    m_okBtn = new QPushButton(tr("OK"), this);
    m_cancelBtn = new QPushButton(tr("Cancel"), this);
    connect(m_prevBtn, &QPushButton::clicked, this, &CGraphicWarehouseDlg::ShowLibrary);
    connect(m_okBtn, &QPushButton::clicked, this, &CGraphicWarehouseDlg::AcceptPart);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(DialogSpacing);
    buttons->addStretch();
    for (QPushButton *button : {m_prevBtn, m_okBtn, m_cancelBtn})
        buttons->addWidget(button);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(DialogSpacing);
    layout->addWidget(titleBar);
    layout->addWidget(m_titleLabel);
    layout->addLayout(stack);
    layout->addLayout(buttons);
    // Comes before the move, so that the dialog is centred at its final size.
    setFixedSize(LibraryDialogSize);
    MoveToDesktopCentre(this);
    // The library is shown without Previous and OK.
    m_prevBtn->hide();
    m_okBtn->hide();
}

CGraphicWarehouseDlg::~CGraphicWarehouseDlg() = default;

QWidget *CGraphicWarehouseDlg::MakeLibraryPage()
{
    auto *page = new QFrame;
    QGridLayout *grids[2] = {new QGridLayout, new QGridLayout};
    for (QGridLayout *grid : grids) {
        grid->setVerticalSpacing(LibrarySpacing);
        grid->setHorizontalSpacing(LibrarySpacing);
        grid->setAlignment(Qt::AlignTop);
    }
    int placed[2] = {0, 0};
    QSizePolicy policy;
    for (const LibraryButton &part : LibraryButtons) {
        QToolButton *button = MakeSizedToolButton("NewComponentBtn", tr(part.text), QString(), QIcon(part.icon),
                                                  LibraryIconSize, page, Qt::ToolButtonTextUnderIcon);
        // The loop variable is a reference, so its address tells the first entry. The policy taken
        // from that button, made expanding in width, is then given to all of them.
        if (&part == std::begin(LibraryButtons)) {
            policy = button->sizePolicy();
            policy.setHorizontalPolicy(QSizePolicy::Expanding);
        }
        button->setSizePolicy(policy);
        const int kind = part.kind;
        const int style = part.style;
        // The button is the connection's context, so the connection ends with it.
        connect(button, &QToolButton::clicked, button, [this, kind, style] { ShowPartPage(kind, style); });
        // Counted separately for each kind: the fifth rectangular part has index 4 and lands in
        // row 1, column 0 of its own grid.
        const int index = placed[kind]++;
        grids[kind]->addWidget(button, index / ButtonsPerRow, index % ButtonsPerRow);
    }
    auto *layout = new QVBoxLayout(page);
    // The grids had no parent until now; the page's layout takes them over, round tubes on top.
    layout->addLayout(grids[RoundKind]);
    layout->addLayout(grids[RectKind]);
    return page;
}

void CGraphicWarehouseDlg::ShowPartPage(int p_kind, int p_style)
{
    m_titleLabel->setText(tr("Please set pipe parameters"));
    m_prevBtn->show();
    m_okBtn->show();
    // Kept for AcceptPart, which has no other record of the picked part.
    m_kind = p_kind;
    m_endStyle = p_style;
    QWidget *partPage = m_pages->widget(1);
    // Found by the object name given in the constructor, so the two must change together.
    auto *parameters = partPage->findChild<QScrollArea *>("PosScrollArea");
    QWidget *rightFrame = partPage->layout()->itemAt(1)->widget();
    // The ranges are worked out before FillPartPage starts, so its editors are built with the
    // limits already adjusted. The page is filled before it is brought to the front, and the
    // previous part's entries do not show.
    FillPartPage(parameters->widget(), PartParameterRanges(p_kind, p_style), rightFrame,
                 PartImages(p_kind, p_style));
    parameters->repaint();
    m_pages->setCurrentIndex(1);
}

// Besides turning the GUID pairs into index pairs, this sets the largest side number to 8 in the
// dialog's copy when the tube is rectangular.
QList<QPair<int, int>> CGraphicWarehouseDlg::PartParameterRanges(int p_kind, int p_style)
{
    if (p_kind == RectKind) {
        const int sideIndex = GetParaIndex(LibrarySideIndexGuid);
        // A negative index must not reach the cast to size_t, where it would become a huge
        // position.
        if (sideIndex >= 0)
            m_paraCopy[size_t(sideIndex)].maxValue = RectSideCount;
    }
    QList<QPair<int, int>> ranges;
    for (const GuidRange &range : partGuidRanges(p_kind, p_style))
        ranges.append({GetParaIndex(range.first), GetParaIndex(range.last)});
    return ranges;
}

QStringList CGraphicWarehouseDlg::PartImages(int p_kind, int p_style)
{
    const QString profile = p_kind == RectKind ? "Rect" : "Circle";
    // A style outside 0 to 8 falls back to the flat-ended picture. Rectangular style 5 gives
    // "Resources/Images/RectCircleHoleExpand.png".
    const char *picture = EndStylePictures[isEndStyle(p_style) ? p_style : 0];
    return {QString("Resources/Images/%1%2.png").arg(profile, QLatin1String(picture))};
}

// The pages of the part shown before go, with their editors.
void CGraphicWarehouseDlg::FillPartPage(QWidget *p_paramFrame, const QList<QPair<int, int>> &p_ranges,
                                       QWidget *p_pictureFrame, const QStringList &p_pictures)
{
    // The old layouts must be gone before new ones are made on the same frames.
    emptyFrame(p_paramFrame);
    emptyFrame(p_pictureFrame);
    auto *grid = new QGridLayout(p_paramFrame);
    grid->setAlignment(Qt::AlignTop);
    auto *pictures = new QVBoxLayout(p_pictureFrame);
    pictures->setAlignment(Qt::AlignTop);
    for (int row = 0; row < p_ranges.size(); ++row) {
        auto *page = new CParaItemWidget("AxisParaItems");
        // Built on the dialog's copy, so the indices in p_ranges have to be those of the Manual
        // table.
        page->BuildParaItems(m_paraCopy.data(), p_ranges[row].first, p_ranges[row].second, 1, 1, 6, 10);
        page->UpdateItems(0);
        // Connected after the first fill, so that only later changes are stored.
        connect(page, &CParaItemWidget::SignalItemValueChanged, page, &StoreParaValue);
        page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        page->setFrameShape(QFrame::NoFrame);
        page->setContentsMargins(0, 0, 0, 0);
        // The page was made without a parent; adding it to the grid hands it to the frame, and
        // emptyFrame deletes it when the next part is shown.
        grid->addWidget(page, row, 0, Qt::AlignTop);
    }
    grid->setVerticalSpacing(0);
    for (const QString &path : p_pictures) {
        auto *picture = new QLabel;
        // The label is not laid out yet, so size() is Qt's default for a new widget. The picture
        // is scaled to cover that size in its own proportions, and setScaledContents then fits it
        // to the label's real size.
        picture->setPixmap(QPixmap(path).scaled(picture->size(), Qt::KeepAspectRatioByExpanding));
        picture->setScaledContents(true);
        pictures->addWidget(picture);
    }
}

// Leaves the part page and the remembered kind and style alone, as the next ShowPartPage replaces
// them.
void CGraphicWarehouseDlg::ShowLibrary()
{
    m_titleLabel->setText(tr("Please select a standand pipe"));
    m_prevBtn->hide();
    m_okBtn->hide();
    m_pages->setCurrentIndex(0);
}

void CGraphicWarehouseDlg::AcceptPart()
{
    CSysPara &para = *GetSysPara();
    // Only a rectangular tube has a corner radius to compare with. The check reads the system
    // parameters, not m_paraCopy, and a refusal keeps the dialog open with neither kind nor style
    // written.
    if (m_kind == RectKind && WallThickerThanCorner(para.m_shapeTubeThickness, para.m_shapeRectChamferRadius)) {
        ShowWarningBox(tr("The thickness can not larger than chamfer radius, please check the parameters"));
        return;
    }
    // Written only after the check has passed, so leaving by Cancel keeps the former profile and
    // end style.
    para.m_newPartProfile = m_kind;
    para.m_libraryEndStyle = m_endStyle;
    accept();
}
