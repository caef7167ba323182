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
#include "import/TubeBuilder.h"
#include "import/TubeHoleMaker.h"
#include "import/TubePreviewDisplay.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "view/CommandHistory.h"
#include "view/Graph3DWidget.h"
#include "view/GraphOperateCommand.h"
#include "view/GraphService.h"
#include "view/TubeGeneralEditCmd.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <AIS_InteractiveContext.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>

#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace {

constexpr int KindListWidth = 180;
constexpr int AddContourSpacing = 10;
const QSize AddContourSize(1000, 750);
const QSize PreviewMinimumSize(350, 239);
constexpr double PreviewFitMargin = 0.2;
constexpr int PreviewFaultColour = 412;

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
    {QT_TRANSLATE_NOOP("AddContourDlg", "Custom"), "{A818F0CB-559C-46BF-B529-9F512AEB6C01}",
     "{6D3DDFBA-85D5-467A-A840-B9B8EBCCF03E}"},
};
constexpr int OutlineKindCount = int(sizeof(OutlineKinds) / sizeof(OutlineKinds[0]));

// The placement page: by angle on round tubes, by side on all others.
const char *const RoundPlacementFirst = "{9FE0299F-9396-4261-B2A9-67D968F33B5A}";
const char *const RoundPlacementLast = "{3B1A7167-36D4-4325-BC10-9D53DE4E1EE7}";
const char *const SidePlacementFirst = "{F6D6E296-8DC9-4C33-8882-C22123969840}";
const char *const SidePlacementLast = "{B9E9BCAD-94CD-4C96-9544-EA3842D796F6}";
const char *const AddSideIndexGuid = "{4125C29B-1F64-4033-8121-FE95B18877F9}";

const char *const PlacementAreaName = "PosScrollArea";

// Empties the preview, lets the drawing fill it and fits the view to what
// was drawn.  A drawing that fails leaves the reason in the preview instead
// of half a drawing: an edit the geometry cannot follow never ends the
// program.
void RedrawPreview(CGraph3DWidget &p_preview, const std::function<void()> &p_draw)
{
    const opencascade::handle<V3d_View> &view = p_preview.View();
    const opencascade::handle<AIS_InteractiveContext> &context = p_preview.Context();
    view->SetImmediateUpdate(false);
    context->RemoveAll(false);
    QString failure;
    try {
        p_draw();
    } catch (const Standard_Failure &p_fault) {
        failure = QString::fromUtf8(p_fault.GetMessageString());
    } catch (const std::exception &p_fault) {
        failure = QString::fromUtf8(p_fault.what());
    }
    if (!failure.isNull()) {
        context->RemoveAll(false);
        DisplayPreviewLabel(context, AddContourDlg::tr("No preview: %1").arg(failure), PreviewFaultColour, false);
    }
    view->ZFitAll(1.0);
    view->FitAll(PreviewFitMargin, true);
    view->SetImmediateUpdate(true);
    p_preview.update();
}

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
    for (int kind = 0; kind < OutlineKindCount; ++kind) {
        m_kindList->insertItem(kind, tr(OutlineKinds[kind].text));
        m_kindPages->addWidget(MakeKindPage(kind));
    }
    m_kindList->setCurrentRow(0);
    connect(m_kindList, &QListWidget::currentRowChanged, this, &AddContourDlg::ShowKind);

    auto *kinds = new QHBoxLayout;
    kinds->addWidget(m_kindList);
    kinds->addWidget(m_kindPages);

    auto *ok = new QPushButton(tr("OK"), this);
    connect(ok, &QPushButton::clicked, this, &AddContourDlg::AcceptContour);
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
    ShowKind(0);
}

AddContourDlg::~AddContourDlg() = default;

// A page edit is stored in the live value at once, before anything else
// hears of it (the previews read the live values); the Manual file gets it
// with the next save.
CParaItemWidget *AddContourDlg::MakeContourParaPage(const QString &p_firstGuid, const QString &p_lastGuid)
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

CGraph3DWidget *AddContourDlg::MakePreview(QWidget *p_parent)
{
    auto *preview = new CGraph3DWidget(p_parent);
    preview->setMinimumSize(PreviewMinimumSize);
    return preview;
}

// The kind's sizes beside the flat outline, its placement beside the holes
// on the tube.
QFrame *AddContourDlg::MakeKindPage(int p_kind)
{
    auto *page = new QFrame;
    page->setObjectName("AddContourParaItems");

    const OutlineKind &kind = OutlineKinds[p_kind];
    CParaItemWidget *shapePage = MakeContourParaPage(kind.firstGuid, kind.lastGuid);
    connect(shapePage, &CParaItemWidget::SignalItemValueChanged, this, [this] {
        UpdateShapePreview();
        UpdatePlacementPreview();
    });
    // The outline lies in the XY plane and is seen from above; the middle
    // button pans and zooms it but never turns it out of its plane.
    CGraph3DWidget *shapePreview = MakePreview(page);
    shapePreview->View()->SetProj(V3d_Zpos);
    shapePreview->View()->TriedronErase();
    shapePreview->EnableRotate(false);
    shapePreview->DrawTrihedron2d();
    m_shapePreviews.append(shapePreview);
    auto *top = new QHBoxLayout;
    top->addWidget(shapePage);
    top->addWidget(shapePreview);

    const bool round = m_tubeType == CircleTube;
    CParaItemWidget *placementPage = MakeContourParaPage(round ? RoundPlacementFirst : SidePlacementFirst,
                                                         round ? RoundPlacementLast : SidePlacementLast);
    connect(placementPage, &CParaItemWidget::SignalItemValueChanged, this, [this] { UpdatePlacementPreview(); });
    auto *placementArea = new QScrollArea;
    placementArea->setObjectName(PlacementAreaName);
    placementArea->setWidgetResizable(true);
    placementArea->setWidget(placementPage);
    // The tube is seen along its axis, from its start.
    CGraph3DWidget *placementPreview = MakePreview(page);
    placementPreview->View()->SetProj(V3d_Yneg);
    m_placementPreviews.append(placementPreview);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(placementArea);
    bottom->addWidget(placementPreview);

    auto *rows = new QVBoxLayout(page);
    rows->addLayout(top);
    rows->addLayout(bottom);
    return page;
}

// The placement values and the sizes that several kinds share (the
// rotation) may have changed on another kind's page: the page shown is
// refreshed so that it shows the values the outline and the holes are made
// with.
void AddContourDlg::ShowKind(int p_row)
{
    if (p_row < 0 || p_row >= m_kindPages->count())
        return;
    // The list reports its new row, which comes back here.
    if (m_kindList->currentRow() != p_row) {
        m_kindList->setCurrentRow(p_row);
        return;
    }
    m_kindPages->setCurrentIndex(p_row);
    PlacementPage(p_row)->UpdateItems(0);
    ShapePage(p_row)->UpdateItems(0);
    UpdateShapePreview();
    UpdatePlacementPreview();
}

CParaItemWidget *AddContourDlg::ShapePage(int p_row) const
{
    QWidget *page = m_kindPages->widget(p_row);
    return page ? page->findChild<CParaItemWidget *>("AxisParaItems", Qt::FindDirectChildrenOnly) : nullptr;
}

CParaItemWidget *AddContourDlg::PlacementPage(int p_row) const
{
    QWidget *page = m_kindPages->widget(p_row);
    auto *area = page ? page->findChild<QScrollArea *>(PlacementAreaName) : nullptr;
    return area ? qobject_cast<CParaItemWidget *>(area->widget()) : nullptr;
}

void AddContourDlg::UpdateShapePreview()
{
    CGraph3DWidget *preview = ShapePreview(m_kindPages->currentIndex());
    if (!preview)
        return;
    RedrawPreview(*preview, [this, preview] {
        preview->DrawTrihedron2d();
        HoleWireCreator creator;
        creator.SetContext(preview->Context());
        MakeHoleOutline(creator);
        creator.Show();
    });
}

// The holes where OK would cut them, drawn instead of cut; where no position
// fits on the chosen side, one hole is still shown at the side's nearest end.
void AddContourDlg::UpdatePlacementPreview()
{
    CGraph3DWidget *preview = PlacementPreview(m_kindPages->currentIndex());
    if (!preview)
        return;
    RedrawPreview(*preview, [this, preview] {
        TubeBuilder builder;
        builder.InitFromDocument(m_graphService.Document());
        TubeHoleMaker maker(builder);
        maker.SetContext(preview->Context());
        MakeHoleOutline(maker.m_holeWireCreator);
        maker.PlacePreview(Placement());
        maker.MakePreview();
    });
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
    case HoleShapeInfo::Custom:
        info.m_dxfPath = s.m_contourDxfFilePath;
        info.m_zoomType = s.m_contourShapeZoomType;
        info.m_fixedLength = s.m_contourShapeFixedLength;
        break;
    default:
        break;
    }
    return info;
}

// The kinds without an angle of their own (circle, drawing) are turned by
// the angle last set on another kind's page.
void AddContourDlg::MakeHoleOutline(HoleWireCreator &p_creator) const
{
    p_creator.Create(Outline());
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

void AddContourDlg::AcceptContour()
{
    const std::shared_ptr<CTubeDocument> current = m_graphService.Document();
    const auto refuse = [](const QString &p_reason) {
        ShowWarningBox(tr("The contour could not be added: %1").arg(p_reason));
    };
    std::shared_ptr<CTubeDocument> part;
    try {
        part = PartWithHoles(current, [this](HoleWireCreator &p_creator) { MakeHoleOutline(p_creator); },
                             Placement());
    } catch (const Standard_Failure &p_failure) {
        refuse(QString::fromUtf8(p_failure.GetMessageString()));
        return;
    } catch (const std::exception &p_failure) {
        refuse(QString::fromUtf8(p_failure.what()));
        return;
    }
    if (!part)
        return;
    CCommandHistory::Instance()->Push(
        std::make_shared<CTubeGeneralEditCmd>(m_graphService.Widget(), current, part, HoleTubeCmdId));
    m_graphService.SetDocument(part);
    accept();
}
