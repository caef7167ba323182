#include "AddContourDlg.h"

#include "CParaItemWidget.h"
#include "ContourLiveValues.h"
#include "ContourPreviews.h"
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
#include "view/Graph3DWidget.h"
#include "view/GraphOperateCommand.h"
#include "view/GraphService.h"
#include "view/TubeGeneralEditCmd.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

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

namespace {

constexpr int KindListWidth = 180;
constexpr int AddContourSpacing = 10;
const QSize AddContourSize(1000, 750);
const QSize PreviewMinimumSize(350, 239);

// The outline kinds the list offers, in its order (the rows are the
// outline maker's kinds).
const char *const OutlineKinds[] = {
    QT_TRANSLATE_NOOP("AddContourDlg", "Circle"),  QT_TRANSLATE_NOOP("AddContourDlg", "Rectangle"),
    QT_TRANSLATE_NOOP("AddContourDlg", "Obround"), QT_TRANSLATE_NOOP("AddContourDlg", "Elips"),
    QT_TRANSLATE_NOOP("AddContourDlg", "Vgroove"), QT_TRANSLATE_NOOP("AddContourDlg", "ReleaseVgroove"),
    QT_TRANSLATE_NOOP("AddContourDlg", "Custom"),
};
constexpr int OutlineKindCount = int(sizeof(OutlineKinds) / sizeof(OutlineKinds[0]));

const char *const PlacementAreaName = "PosScrollArea";

// The shape pages' stack takes the height of the page shown, as the pages of
// a kind took beside their own previews: a short page leaves the holes'
// preview and the placement more room.  The pages not shown take none.  (The
// placement pages are of one length for a tube.)
void FitToShownPage(QStackedWidget &p_stack)
{
    for (int page = 0; page < p_stack.count(); ++page) {
        QWidget *widget = p_stack.widget(page);
        QSizePolicy policy = widget->sizePolicy();
        policy.setVerticalPolicy(page == p_stack.currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        widget->setSizePolicy(policy);
    }
}

} // namespace

AddContourDlg::AddContourDlg(int p_sideCount, CGraphService &p_graphService)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      m_busyCursor(*this),
      m_graphService(p_graphService),
      m_tubeType(p_graphService.Document() ? p_graphService.Document()->GetTubeCore().Type() : int(NoneTube)),
      m_paraCopy(ManualParaTable, ManualParaTable + ManualParaCount),
      m_kindList(new QListWidget(this)),
      m_shapePages(new QStackedWidget(this)),
      m_placementPages(new QStackedWidget(this))
{
    setObjectName("AddContourDlg");
    const int sideIndex = GetParaIndex(ContourSideIndexGuid);
    if (sideIndex >= 0)
        m_paraCopy[size_t(sideIndex)].maxValue = double(p_sideCount);

    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { reject(); });

    // The kind's sizes beside the flat outline, its placement beside the
    // holes on the tube.  The views take native windows at once: they are
    // made in their frame, which the layout then never moves them out of.
    auto *pages = new QFrame(this);
    pages->setObjectName("AddContourParaItems");
    m_shapePreview = MakePreview(*pages);
    m_placementPreview = MakePreview(*pages);
    SetUpOutlinePreview(*m_shapePreview);
    // The tube is seen along its axis, from its start; the first paint draws
    // it (a view not shown yet would be drawn for nothing).
    const opencascade::handle<V3d_View> &placementView = m_placementPreview->View();
    const bool immediateUpdate = placementView->SetImmediateUpdate(false);
    placementView->SetProj(V3d_Yneg);
    placementView->SetImmediateUpdate(immediateUpdate);

    m_kindList->setFixedWidth(KindListWidth);
    for (int kind = 0; kind < OutlineKindCount; ++kind) {
        m_kindList->insertItem(kind, tr(OutlineKinds[kind]));
        MakeKindPages(kind);
    }
    m_kindList->setCurrentRow(0);
    connect(m_kindList, &QListWidget::currentRowChanged, this, &AddContourDlg::ShowKind);

    auto *top = new QHBoxLayout;
    top->addWidget(m_shapePages);
    top->addWidget(m_shapePreview);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_placementPages);
    bottom->addWidget(m_placementPreview);
    auto *rows = new QVBoxLayout(pages);
    rows->addLayout(top);
    rows->addLayout(bottom);

    auto *kinds = new QHBoxLayout;
    kinds->addWidget(m_kindList);
    kinds->addWidget(pages);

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

CGraph3DWidget *AddContourDlg::MakePreview(QWidget &p_parent)
{
    auto *preview = new CGraph3DWidget(&p_parent);
    preview->setMinimumSize(PreviewMinimumSize);
    return preview;
}

// A shape page redraws both previews (the holes are of its outline), a
// placement page the holes only.
void AddContourDlg::MakeKindPages(int p_kind)
{
    const ContourParaRange shape = ContourShapeRange(p_kind);
    CParaItemWidget *shapePage = MakeContourParaPage(shape.firstGuid, shape.lastGuid);
    connect(shapePage, &CParaItemWidget::SignalItemValueChanged, this, [this] {
        UpdateShapePreview();
        UpdatePlacementPreview();
    });
    m_shapePages->addWidget(shapePage);

    const ContourParaRange placement = ContourPlacementRange(m_tubeType);
    CParaItemWidget *placementPage = MakeContourParaPage(placement.firstGuid, placement.lastGuid);
    connect(placementPage, &CParaItemWidget::SignalItemValueChanged, this, [this] { UpdatePlacementPreview(); });
    auto *placementArea = new QScrollArea;
    placementArea->setObjectName(PlacementAreaName);
    placementArea->setWidgetResizable(true);
    placementArea->setWidget(placementPage);
    m_placementPages->addWidget(placementArea);
}

// The placement values and the sizes that several kinds share (the
// rotation) may have changed on another kind's page: the page shown is
// refreshed so that it shows the values the outline and the holes are made
// with.
void AddContourDlg::ShowKind(int p_row)
{
    if (p_row < 0 || p_row >= m_shapePages->count())
        return;
    // The list reports its new row, which comes back here.
    if (m_kindList->currentRow() != p_row) {
        m_kindList->setCurrentRow(p_row);
        return;
    }
    m_shapePages->setCurrentIndex(p_row);
    m_placementPages->setCurrentIndex(p_row);
    FitToShownPage(*m_shapePages);
    PlacementPage(p_row)->UpdateItems(0);
    ShapePage(p_row)->UpdateItems(0);
    UpdateShapePreview();
    UpdatePlacementPreview();
}

CParaItemWidget *AddContourDlg::ShapePage(int p_row) const
{
    return qobject_cast<CParaItemWidget *>(m_shapePages->widget(p_row));
}

CParaItemWidget *AddContourDlg::PlacementPage(int p_row) const
{
    auto *area = qobject_cast<QScrollArea *>(m_placementPages->widget(p_row));
    return area ? qobject_cast<CParaItemWidget *>(area->widget()) : nullptr;
}

void AddContourDlg::UpdateShapePreview()
{
    ShowOutlinePreview(*m_shapePreview, Outline());
}

// The holes where OK would cut them, drawn instead of cut.
void AddContourDlg::UpdatePlacementPreview()
{
    ShowPlacementPreview(*m_placementPreview, m_graphService.Document(), Outline(), Placement());
}

// The kinds without an angle of their own (circle, drawing) are turned by
// the angle last set on another kind's page.
HoleShapeInfo AddContourDlg::Outline() const
{
    return ContourShapeFromLiveValues(m_shapePages->currentIndex());
}

void AddContourDlg::MakeHoleOutline(HoleWireCreator &p_creator) const
{
    p_creator.Create(Outline());
}

HolePositionInfo AddContourDlg::Placement() const
{
    return ContourPlacementFromLiveValues(m_tubeType);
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
