/*
 * Builds test pieces from live parameters and passes them to the hub for a dry run. Edits on the
 * pages are stored at once; generating reads them back, checks the sizes, gives m_service the new
 * piece and sets the card's recording. Start then hands that same service to the hub. The visible
 * page decides which shape is made, so a change of shape also removes the old piece. m_service
 * works on m_view, so it is made after the view and released before it.
 */
#include "TrajectoryErrorDeterminationDlg.h"

#include "CParaItemWidget.h"
#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "ParaValueWriters.h"
#include "devices/IMCDevice.h"
#include "import/TubeBuilder.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"
#include "view/EmptyCmd.h"
#include "view/FlatRulerCmd.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <V3d_View.hxx>

namespace {

// The values serve both as the live m_trajectoryTestShape and as page numbers in m_shapes, so the
// pages have to be added in this order: the third one added is 2, TubeShape.
enum TestShape { CircleShape = 0, RectangleShape = 1, TubeShape = 2 };
// The card's path recording: 0 for a flat figure, 4 around a tube.
constexpr int FlatRecording = 0;
constexpr int TubeRecording = 4;
constexpr double MinRadius = 1.0;
constexpr double TubeWallMargin = 0.5;

// One page of the Manual table; an edit goes to the live value only.
CParaItemWidget *NewShapePage(const char *p_first, const char *p_last, QWidget *p_parent)
{
    auto *page = new CParaItemWidget("AxisParaItems", p_parent);
    const int first = GetParaIndex(QLatin1String(p_first));
    const int last = GetParaIndex(QLatin1String(p_last));
    // Equal ends are allowed and give a page of one parameter, as for the shape choice. A negative
    // index or a reversed pair leaves the page without items.
    if (first >= 0 && last >= first)
        page->BuildParaItems(ManualParaTable, first, last, 1, 1, 10, 10);
    page->UpdateItems(0);
    // Connected after UpdateItems, so filling the page cannot write values back to the live
    // parameters through this link.
    QObject::connect(page, &CParaItemWidget::SignalItemValueChanged, &StoreParaValue);
    return page;
}

} // namespace

TrajectoryErrorDeterminationDlg::TrajectoryErrorDeterminationDlg(IDialogHost &p_hub)
    : CLiveDlg(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      m_busyCursor(*this),
      m_hub(p_hub),
      m_shapes(new QStackedWidget(this)),
      m_view(new CGraph3DWidget(this))
{
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { reject(); });
    AddTitleBarLabel(titleBar, MakeLabel("TrajectoryErrorDeterminationTitleLabel",
                                         tr("Please set trajectory error determination parameters"), titleBar));

    auto *left = new QFrame(this);
    left->setObjectName("LeftFrame");
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    CParaItemWidget *shapeType = NewShapePage("{D5AB12BE-B486-4FA3-BDFD-8953B33C3231}",
                                              "{D5AB12BE-B486-4FA3-BDFD-8953B33C3231}", left);
    // Qt calls slots in the order of connection, and NewShapePage has already connected
    // StoreParaValue, so the live shape is the new one when it is read here. The old piece goes,
    // as it belongs to the former shape.
    connect(shapeType, &CParaItemWidget::SignalItemValueChanged, this, [this] {
        m_shapes->setCurrentIndex(GetSysPara()->m_trajectoryTestShape);
        clearPiece();
    });
    m_shapes->addWidget(NewShapePage("{1B3C63C7-7471-4051-913F-38659DB1113B}", "{F3AE2D02-6C22-45D4-B227-803891A5A3FA}", left));
    m_shapes->addWidget(NewShapePage("{ECF7825F-D013-4490-805B-87F5DD12B0C1}", "{F69BEEB1-C5ED-4125-929E-8FC6A2D5A6D0}", left));
    m_shapes->addWidget(NewShapePage("{F3B9EC7A-7BFA-4730-830C-510E6EB94899}", "{B97D5FAA-9F3B-4E9C-877C-25A2CE21C242}", left));
    m_shapes->setCurrentIndex(GetSysPara()->m_trajectoryTestShape);
    auto *generate = new QPushButton(tr("Generate Trajectory"), left);
    // The trihedron is drawn again after each try, also a refused one, because GenerateTrajectory
    // clears the view before it checks the sizes.
    connect(generate, &QPushButton::clicked, this, [this] {
        GenerateTrajectory();
        m_view->DrawTrihedron2d();
        m_view->update();
    });
    leftLayout->addWidget(shapeType);
    leftLayout->addWidget(m_shapes);
    leftLayout->addWidget(generate);
    leftLayout->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName("PosScrollArea");
    scroll->setWidgetResizable(true);
    scroll->setWidget(left);
    ShowWholeWidth(*scroll);

    // Seen from the top, without turning: the test pieces lie in the XY
    // plane, whose own trihedron stands in for the view's corner one.
    m_view->View()->SetProj(V3d_Zpos, false);
    m_view->EnableRotate(false);
    m_view->View()->TriedronErase();
    m_view->DrawTrihedron2d();
    // The lambdas connected above use m_service, but they run on signals from the controls, which
    // come only after the constructor has made it.
    m_service = std::make_unique<CGraphService>(m_view);
    // The arrow is also ToggleMeasure's sign that no ruler runs, so cursor and command are set
    // together.
    m_view->setCursor(Qt::ArrowCursor);
    m_view->SetGraphOperateCmd(std::make_shared<CEmptyCmd>(m_view));

    auto *middle = new QHBoxLayout;
    middle->addWidget(scroll, 2);
    middle->addWidget(m_view, 5);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    auto *measure = new QPushButton(tr("Measure"), this);
    auto *clear = new QPushButton(tr("Clear"), this);
    auto *start = new QPushButton(tr("Start Determination"), this);
    auto *stop = new QPushButton(tr("Stop"), this);
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    connect(measure, &QPushButton::clicked, this, [this] { ToggleMeasure(); });
    connect(clear, &QPushButton::clicked, this, [this] { clearPiece(); });
    connect(start, &QPushButton::clicked, this, [this] { m_hub.StartDetermination(m_service.get()); });
    connect(stop, &QPushButton::clicked, this, [this] { m_hub.StopDetermination(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    IMCDevice *card = m_hub.Machine().Card();
    // Checked once, while the dialog is made: no card or warning state 0 enables Start, any other
    // state disables it.
    start->setEnabled(!card || card->GetWarningState() == 0);
    for (QPushButton *button : {measure, clear, start, stop, cancelButton})
        buttons->addWidget(button);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    setFixedSize(1280, 800);
    MoveToDesktopCentre(this);
}

// The view's context goes with the view: the service's document lets go of
// it first.
TrajectoryErrorDeterminationDlg::~TrajectoryErrorDeterminationDlg()
{
    m_service.reset();
}

int TrajectoryErrorDeterminationDlg::ShapePage() const
{
    return m_shapes->currentIndex();
}

// Dispatches on the visible page. The old piece goes first, so refused sizes leave an empty view
// and not a piece that no longer matches the parameters.
bool TrajectoryErrorDeterminationDlg::GenerateTrajectory()
{
    clearPiece();
    bool made = false;
    int recording = FlatRecording;
    switch (m_shapes->currentIndex()) {
    case CircleShape:
        made = generateCircle();
        break;
    case RectangleShape:
        made = generateRectangle();
        break;
    case TubeShape:
        made = generateTubeHole();
        recording = TubeRecording;
        break;
    default:
        return false;
    }
    // The card is told only of a piece that exists: 0 for circle and rectangle, 4 for the tube.
    // Without a card the piece still counts as made.
    if (made)
        if (IMCDevice *card = m_hub.Machine().Card())
            card->SetRegister1620(recording);
    return made;
}

bool TrajectoryErrorDeterminationDlg::generateCircle()
{
    const CSysPara &sys = *GetSysPara();
    if (sys.m_contourCircleRadius < MinRadius) {
        ShowWarningBox(tr("The radius of the circle cannot be less than 1mm"));
        return false;
    }
    const auto doc = std::make_shared<CTubeDocument>();
    TubeBuilder builder;
    builder.BuildRoundOutline(sys.m_contourCircleRadius);
    builder.CommitToDocument(doc.get());
    // The document has to be in the service before reverseAndPlaceStart, which fetches the groups
    // from m_service and not from the local doc.
    m_service->SetDocumentTopView(doc);
    reverseAndPlaceStart(sys.m_contourTrajectoryDirection == 1);
    return true;
}

bool TrajectoryErrorDeterminationDlg::generateRectangle()
{
    const CSysPara &sys = *GetSysPara();
    if (sys.m_contourRectChamferRadius < MinRadius) {
        ShowWarningBox(tr("The chamfer radius cannot be less than 1mm"));
        return false;
    }
    // The builder makes no rectangle whose sides are not above twice the
    // corner radius: no piece, and the card is not told of one.
    TubeBuilder builder;
    if (!builder.BuildRectPlate(sys.m_contourRectWidth, sys.m_contourRectHeight, sys.m_contourRectChamferRadius)) {
        ShowWarningBox(tr("The width and height of the rectangle must be greater than twice the chamfer radius"));
        return false;
    }
    const auto doc = std::make_shared<CTubeDocument>();
    builder.CommitToDocument(doc.get());
    m_service->SetDocumentTopView(doc);
    return true;
}

bool TrajectoryErrorDeterminationDlg::generateTubeHole()
{
    const CSysPara &sys = *GetSysPara();
    const double hole = sys.m_contourCircleRadius;
    const double tube = sys.m_contourCircleTubeRadius;
    if (hole < MinRadius || tube < MinRadius) {
        ShowWarningBox(tr("The radius of the circle cannot be less than 1mm"));
        return false;
    }
    // With a tube radius of 10 a hole of 9.5 still passes and 9.6 is refused. Since the hole is at
    // least 1 by now, a tube radius below 1.5 cannot pass.
    if (hole > tube - TubeWallMargin) {
        ShowWarningBox(tr("The radius of the enclosing circle cannot be greater than the radius of the circular tube"));
        return false;
    }
    m_service->NewErrorTestTube(hole, tube);
    // The tube's hole is reversed whatever m_contourTrajectoryDirection says; the circle follows
    // that parameter.
    reverseAndPlaceStart(true);
    return true;
}

// The first group's contour runs the other way when asked, and starts at the
// chosen angle.
void TrajectoryErrorDeterminationDlg::reverseAndPlaceStart(bool p_reverse)
{
    const std::vector<std::shared_ptr<CContourGroup>> groups = m_service->Document()->GetContourGroups();
    if (groups.empty())
        return;
    const std::shared_ptr<CTubeContour> contour = groups.front()->GetParent();
    // A missing contour, or one whose IsEnableManu is false, keeps its direction without a
    // message. The start point is placed in either case, after any reversal.
    if (p_reverse && contour && contour->IsEnableManu())
        contour->ReverseDirection();
    groups.front()->SetStartPointByAngle(GetSysPara()->m_contourOriginPosition);
}

// The cross cursor tells that the ruler runs: Measure ends it, with the
// whole-group selection back and no measure left in the view; else it
// starts the ruler.
void TrajectoryErrorDeterminationDlg::ToggleMeasure()
{
    if (m_view->cursor().shape() == Qt::CrossCursor) {
        m_view->setCursor(Qt::ArrowCursor);
        m_view->SetGraphOperateCmd(std::make_shared<CEmptyCmd>(m_view));
        m_view->SetContourGroupSelectMode(WholeGroupSelect);
        m_view->ClearMeasureText();
        return;
    }
    m_view->setCursor(Qt::CrossCursor);
    m_view->SetGraphOperateCmd(MakeFlatRulerCmd(m_view));
}

// Needs m_service, so it must not be called before the constructor has made it or after the
// destructor has reset it.
void TrajectoryErrorDeterminationDlg::clearPiece()
{
    m_service->Document()->ClearGroups();
    m_view->Clear();
}

void TrajectoryErrorDeterminationDlg::EndLiveWork()
{
    // The run was started on this same service, so it is stopped before the groups are taken out
    // of the service's document.
    m_hub.StopDetermination();
    clearPiece();
}
