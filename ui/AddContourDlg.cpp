#include "AddContourDlg.h"

#include "CParaItemWidget.h"
#include "DxfPathRequests.h"
#include "Graph/TubeDocument.h"
#include "ParaValueWriters.h"
#include "geometry/TubeCore.h"
#include "import/HoleCutting.h"
#include "import/HolePositionInfo.h"
#include "import/HoleShapeInfo.h"
#include "import/HoleWireCreator.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "view/CommandHistory.h"
#include "view/GraphOperateCommand.h"
#include "view/GraphService.h"
#include "view/TubeGeneralEditCmd.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <Standard_Failure.hxx>

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int KindListWidth = 180;
constexpr int AddContourSpacing = 10;
const QSize AddContourSize(1000, 750);

// The outline kinds the list offers, in its order (the rows are the
// outline maker's kinds), with the range of their shape page.
struct OutlineKind
{
    const char *text;
    const char *firstGuid;
    const char *lastGuid;
};

const OutlineKind OutlineKinds[] = {
    {QT_TRANSLATE_NOOP("AddContourDlg", "Circle"), "{94F250FD-31FE-4913-AE69-B2E01D235886}",
     "{94F250FD-31FE-4913-AE69-B2E01D235886}"},
    {QT_TRANSLATE_NOOP("AddContourDlg", "Rectangle"), "{60188CE1-696D-47A3-8C5A-D5B3B3894CA5}",
     "{75881D9F-F5CC-42EB-B599-BC7482A00E6B}"},
    {QT_TRANSLATE_NOOP("AddContourDlg", "Obround"), "{FD592F0C-21FC-4485-B514-929507BA9D3F}",
     "{FD1C1515-7A0F-477A-B3B3-BE29259983F0}"},
    {QT_TRANSLATE_NOOP("AddContourDlg", "Elips"), "{FDBC402B-D6E2-495A-8D57-AB25E9C16B09}",
     "{CCB3481B-48AA-4B49-A243-CF34D67C8C41}"},
    {QT_TRANSLATE_NOOP("AddContourDlg", "Vgroove"), "{7D5A878B-FE6F-4531-A0EF-168FAE94B36A}",
     "{E18CBCF5-571B-4BBA-958B-7E98F7CFB7B9}"},
    {QT_TRANSLATE_NOOP("AddContourDlg", "ReleaseVgroove"), "{36B1F25C-F4A0-42C3-8755-2392E19C95B6}",
     "{C77EECB0-59AB-4E00-9427-DFB2E3DE192F}"},
};

// The placement page: by angle on round tubes, by side on all others.
const char *const RoundPlacementFirst = "{9FE0299F-9396-4261-B2A9-67D968F33B5A}";
const char *const RoundPlacementLast = "{3B1A7167-36D4-4325-BC10-9D53DE4E1EE7}";
const char *const SidePlacementFirst = "{F6D6E296-8DC9-4C33-8882-C22123969840}";
const char *const SidePlacementLast = "{B9E9BCAD-94CD-4C96-9544-EA3842D796F6}";
const char *const AddSideIndexGuid = "{4125C29B-1F64-4033-8121-FE95B18877F9}";

} // namespace

AddContourDlg::AddContourDlg(int p_sideCount, CGraphService &p_graphService)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      m_graphService(p_graphService),
      m_tubeType(p_graphService.Document() ? p_graphService.Document()->GetTubeCore().Type() : int(NoneTube)),
      m_paraCopy(ManualParaTable, ManualParaTable + ManualParaCount),
      m_kindList(new QListWidget(this)),
      m_kindPages(new QStackedWidget(this))
{
    setObjectName("AddContourDlg");
    const int sideIndex = GetParaIndex(AddSideIndexGuid);
    if (sideIndex >= 0)
        m_paraCopy[size_t(sideIndex)].maxValue = double(p_sideCount);

    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { reject(); });
    m_kindList->setFixedWidth(KindListWidth);
    for (const OutlineKind &kind : OutlineKinds) {
        m_kindList->addItem(tr(kind.text));
        m_kindPages->addWidget(makeParaPage(kind.firstGuid, kind.lastGuid));
    }
    connect(m_kindList, &QListWidget::currentRowChanged, this, &AddContourDlg::ShowKind);

    const bool round = m_tubeType == CircleTube;
    m_placementPage = makeParaPage(round ? RoundPlacementFirst : SidePlacementFirst,
                                   round ? RoundPlacementLast : SidePlacementLast);
    auto *placementArea = new QScrollArea(this);
    placementArea->setObjectName("PosScrollArea");
    placementArea->setWidgetResizable(true);
    placementArea->setWidget(m_placementPage);

    auto *pages = new QVBoxLayout;
    pages->addWidget(m_kindPages);
    pages->addWidget(placementArea);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(m_kindList);
    kinds->addLayout(pages);

    auto *ok = new QPushButton(tr("OK"), this);
    connect(ok, &QPushButton::clicked, this, &AddContourDlg::acceptContour);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(AddContourSpacing);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(AddContourSpacing);
    layout->addWidget(titleBar);
    layout->addLayout(kinds);
    layout->addLayout(buttons);
    setFixedSize(AddContourSize);
    m_kindList->setCurrentRow(0);
}

AddContourDlg::~AddContourDlg() = default;

// A page edit is stored in the live value at once; the Manual file gets it
// with the next save.
CParaItemWidget *AddContourDlg::makeParaPage(const QString &p_firstGuid, const QString &p_lastGuid)
{
    auto *page = new CParaItemWidget("AxisParaItems");
    const int first = GetParaIndex(p_firstGuid);
    const int last = GetParaIndex(p_lastGuid);
    if (first >= 0 && last >= first)
        page->BuildParaItems(m_paraCopy.data(), first, last, 1, 1, AddContourSpacing, AddContourSpacing);
    page->UpdateItems(0);
    connect(page, &CParaItemWidget::SignalItemValueChanged, page, &StoreParaValue);
    AnswerDxfPathRequests(*page);
    return page;
}

void AddContourDlg::ShowKind(int p_row)
{
    if (p_row < 0 || p_row >= m_kindPages->count())
        return;
    if (m_kindList->currentRow() != p_row)
        m_kindList->setCurrentRow(p_row);
    m_kindPages->setCurrentIndex(p_row);
    // Values the page shares with others may have changed there.
    ShapePage(p_row)->UpdateItems(0);
}

CParaItemWidget *AddContourDlg::ShapePage(int p_row) const
{
    return qobject_cast<CParaItemWidget *>(m_kindPages->widget(p_row));
}

HoleShapeInfo AddContourDlg::Outline() const
{
    const CSysPara &s = *GetSysPara();
    HoleShapeInfo info;
    info.m_kind = m_kindPages->currentIndex();
    info.m_rotateAngle = s.m_contourRotateAngle;
    switch (info.m_kind) {
    case HoleShapeInfo::Circle:
        info.m_radius = s.m_contourCircleRadius;
        break;
    case HoleShapeInfo::Rectangle:
        info.m_width = s.m_contourRectWidth;
        info.m_height = s.m_contourRectHeight;
        info.m_radius = s.m_contourRectChamferRadius;
        break;
    case HoleShapeInfo::Obround:
        info.m_width = s.m_contourObroundWidth;
        info.m_height = s.m_contourObroundHeight;
        break;
    case HoleShapeInfo::Elips:
        info.m_radius = s.m_contourEllipseMajorRadius;
        info.m_minorRadius = s.m_contourEllipseMinorRadius;
        break;
    case HoleShapeInfo::Vgroove:
        info.m_width = s.m_contourVgrooveWidth;
        info.m_height = s.m_contourVgrooveHeight;
        break;
    case HoleShapeInfo::ReleaseVgroove:
        info.m_height = s.m_contourReleaseVgrooveHeight;
        info.m_width = s.m_contourReleaseVgrooveWidth;
        info.m_radius = s.m_contourReleaseVgrooveChamferRadius;
        info.m_gap = s.m_contourReleaseVgrooveGap;
        info.m_overallWidth = s.m_contourReleaseVgrooveOverallWidth;
        info.m_grooveAngle = s.m_contourReleaseVgrooveAngle;
        info.m_thickness = s.m_contourReleaseVgrooveThickness;
        break;
    default:
        break;
    }
    return info;
}

HolePositionInfo AddContourDlg::Placement() const
{
    const CSysPara &s = *GetSysPara();
    const bool round = m_tubeType == CircleTube;
    HolePositionInfo placement;
    placement.m_tubeType = m_tubeType;
    placement.m_yDistance = s.m_contourYLeftDistance;
    placement.m_position = round ? s.m_contourXRotateAngle : s.m_contourXCenterDistance;
    placement.m_holeDepth = s.m_contourHoleDepth;
    placement.m_throughHole = s.m_contourHoleThrough;
    placement.m_sideIndex = s.m_contourAddSideIndex;
    placement.m_rotateAroundY = s.m_contourHoleRotateAroundY;
    placement.m_rotateAroundX = s.m_contourHoleRotateAroundX;
    placement.m_reverseOffset = s.m_contourHoleReverseOffset;
    placement.m_arrayEnabled = s.m_enableContourArray;
    placement.m_yCount = s.m_contourArrayYNumber;
    placement.m_yStep = s.m_contourArrayYOffset;
    placement.m_arrayCount = round ? s.m_contourArrayBNumber : s.m_contourArrayXNumber;
    placement.m_arrayStep = round ? s.m_contourArrayBOffsetAngle : s.m_contourArrayXOffset;
    return placement;
}

void AddContourDlg::acceptContour()
{
    const std::shared_ptr<CTubeDocument> current = m_graphService.Document();
    const HoleShapeInfo outline = Outline();
    const auto refuse = [](const char *p_reason) {
        ShowWarningBox(tr("The contour could not be added: %1").arg(QString::fromUtf8(p_reason)));
    };
    std::shared_ptr<CTubeDocument> part;
    try {
        part = PartWithHoles(current, [&outline](HoleWireCreator &p_creator) { p_creator.Create(outline); },
                             Placement());
    } catch (const Standard_Failure &p_failure) {
        refuse(p_failure.GetMessageString());
        return;
    } catch (const std::exception &p_failure) {
        refuse(p_failure.what());
        return;
    }
    if (!part)
        return;
    CCommandHistory::Instance()->Push(
        std::make_shared<CTubeGeneralEditCmd>(m_graphService.Widget(), current, part, HoleTubeCmdId));
    m_graphService.SetDocument(part);
    accept();
}
