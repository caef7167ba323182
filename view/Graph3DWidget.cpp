/*
 * Sets up an OpenCASCADE viewer, context and view on the widget's own window and runs the current
 * editing command. A new command is checked, activated and, once it is no longer pending, pushed
 * to the history and replaced by its successor. Commands are set under a guard, and a fault there
 * leaves a new idle command in place of the failed one. Document and machine come from the bound
 * graph service, so code here tests them before use.
 */
#include "view/Graph3DWidget.h"

#include "Graph/OcctWindow.h"
#include "Graph/TubeDocument.h"
#include "geometry/ColorNumber.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/CommandHistory.h"
#include "view/EmptyCmd.h"
#include "view/GraphOperateCommand.h"
#include "view/GraphService.h"
#include "view/GuardedCommand.h"
#include "view/TubeInterativeContext.h"
#include "view/TubeMachine.h"

#include <AIS_PlaneTrihedron.hxx>
#include <AIS_Point.hxx>
#include <AIS_TextLabel.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <Geom_Plane.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Edge.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>


#include <exception>

namespace {

// The dark red background that tells a virtual machine from a real one.
const Quantity_Color VirtualModeBackground(100 / 255.0, 50 / 255.0, 50 / 255.0, Quantity_TOC_RGB);
constexpr int ViewTrihedronColour = 123;
constexpr double ViewTrihedronScale = 0.08;
constexpr double PixelTolerance = 5;
constexpr double PlaneTrihedronLength = 40.0;
constexpr int PlaneTrihedronCornerOffset = 10;

// One graphics driver for every view of the process, made by the first.
const opencascade::handle<OpenGl_GraphicDriver> &SharedGraphicDriver()
{
    static const opencascade::handle<OpenGl_GraphicDriver> driver =
        new OpenGl_GraphicDriver(new Aspect_DisplayConnection(), true);
    return driver;
}

} // namespace

CGraph3DWidget::HubKeyCommands &CGraph3DWidget::HubKeys()
{
    // One set of key commands serves every view of the process; setting them again replaces the
    // whole set.
    static HubKeyCommands commands;
    return commands;
}

CGraph3DWidget::CGraph3DWidget(QWidget *p_parent)
    : QWidget(p_parent)
{
    setBackgroundRole(QPalette::NoRole);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // OpenCASCADE draws straight into the window, so Qt must neither buffer nor erase it; the null
    // paintEngine() belongs to the same arrangement.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    SetUpViewer();
}

CGraph3DWidget::~CGraph3DWidget()
{
    // The history outlives the view, while commands keep a plain pointer to it. Its commands must
    // go before the view does, or a later undo would reach a destroyed widget.
    CCommandHistory::Instance()->DropCommandsOf(this);
    m_command.reset();
    m_idleCommand.reset();
}

void CGraph3DWidget::SetUpViewer()
{
    m_viewer = new V3d_Viewer(SharedGraphicDriver());
    m_viewer->SetComputedMode(Standard_True);
    m_viewer->SetDefaultComputedMode(Standard_True);
    m_viewer->SetDefaultLights();
    m_viewer->SetLightOn();

    m_context = new CTubeInterativeContext(m_viewer);
    m_context->SetDisplayMode(AIS_WireFrame, Standard_True);
    m_context->SetPixelTolerance(PixelTolerance);
    // Only what its owner activates can be picked: the contour edges.
    m_context->SetAutoActivateSelection(false);

    m_view = m_viewer->CreateView();
    // Nothing is drawn while the view is set up (each step would otherwise
    // draw it at once, at a size the widget does not keep): the first paint
    // event draws it.
    const bool immediateUpdate = m_view->SetImmediateUpdate(false);
    opencascade::handle<OcctWindow> window = new OcctWindow(this);
    m_view->SetWindow(window);
    if (!window->IsMapped())
        window->Map();

    if (GetSysPara()->m_hard.m_enableVirtualMode)
        m_view->SetBackgroundColor(VirtualModeBackground);
    else
        m_view->SetBackgroundColor(Quantity_Color(Quantity_NOC_BLACK));
    // Makes the view take over the size of the window it was just given.
    m_view->MustBeResized();
    m_view->TriedronDisplay(Aspect_TOTP_LEFT_LOWER, ColorFromNumber(ViewTrihedronColour),
                            ViewTrihedronScale, V3d_ZBUFFER);
    m_view->SetImmediateUpdate(immediateUpdate);

    // From here on the view has a current command; even a fault in this call leaves an idle one.
    SetGraphOperateCmd(std::make_shared<CEmptyCmd>(this));
}

void CGraph3DWidget::BindGraphService(CGraphService *p_service)
{
    m_graphService = p_service;
    // A null service leaves the former document and machine in place, but ShowsDocument() is then
    // false, because it needs the service as well.
    if (m_graphService != nullptr) {
        m_document = m_graphService->Document();
        m_machine = m_graphService->TubeMachine();
    }
}

void CGraph3DWidget::SetHubKeyCommands(const HubKeyCommands &p_commands)
{
    HubKeys() = p_commands;
}

std::shared_ptr<GraphOperateCommand> CGraph3DWidget::IdleCommand()
{
    if (!m_idleCommand)
        m_idleCommand = std::make_shared<CEmptyCmd>(this);
    return m_idleCommand;
}

// ---- the command protocol ----

void CGraph3DWidget::SetGraphOperateCmd(std::shared_ptr<GraphOperateCommand> p_command)
{
    RunGuarded([this, &p_command] {
        if (!p_command)
            p_command = std::make_shared<CEmptyCmd>(this);
        // Checked before anything else: a fault thrown here skips both the cancelling of the old
        // command and the activation of the new one.
        p_command->RequireDocument();
        if (m_command && m_command->IsPending())
            m_command->Cancel();
        m_command = p_command;
        m_command->Activate();
        m_command->LogStart();
        // A command such as the fly cut is already finished when Activate returns, so it is
        // recorded at once. Its successor becomes current without being activated, unlike in
        // FinishCommandIfDone.
        if (!m_command->IsPending())
            RecordFinished(false);
    });
    update();
}

void CGraph3DWidget::RecordFinished(bool p_activateNext)
{
    // This copy keeps the finished command alive while m_command moves on to the successor.
    const std::shared_ptr<GraphOperateCommand> finished = m_command;
    CCommandHistory::Instance()->Push(finished);
    finished->LogDone();
    m_command = finished->NextCommand();
    if (!m_command)
        m_command = IdleCommand();
    // A successor that finishes during this activation is not recorded here; that waits for the
    // next FinishCommandIfDone.
    if (p_activateNext) {
        m_command->RequireDocument();
        m_command->Activate();
    }
}

void CGraph3DWidget::FinishCommandIfDone()
{
    if (m_command && !m_command->IsPending())
        RecordFinished(true);
}

void CGraph3DWidget::RunGuarded(const std::function<void()> &p_step)
{
    if (!RunGuardedCommand(p_step))
        MakeIdleAfterFault();
}

void CGraph3DWidget::MakeIdleAfterFault()
{
    // The failed command is not cancelled: its state is unknown, and a
    // second fault must not follow the first.
    m_command = std::make_shared<CEmptyCmd>(this);
    update();
}

// ---- slots ----

void CGraph3DWidget::pan()
{
    m_viewMode = PanMode;
}

void CGraph3DWidget::fitAll()
{
    // Fits the depth range first, then the visible extent with a margin of 0.2, and redraws.
    m_view->ZFitAll(1.0);
    m_view->FitAll(0.2, true);
}

void CGraph3DWidget::reset()
{
    m_view->Reset(true);
}

void CGraph3DWidget::zoom()
{
    m_viewMode = ZoomMode;
}

void CGraph3DWidget::rotate()
{
    if (m_rotateAllowed)
        m_viewMode = RotateMode;
}

void CGraph3DWidget::EnableRotate(bool p_enable)
{
    // Forbidding rotation also ends a pan or zoom mode. Allowing it again does not bring the
    // rotate mode back; that takes a call of rotate().
    m_rotateAllowed = p_enable;
    if (!p_enable)
        m_viewMode = NoViewMode;
}

void CGraph3DWidget::ClearMeasureText()
{
    // Only the display loses the label: the handle is kept, and GetMeasureText still returns it.
    if (!m_measureLabel.IsNull())
        m_context->Remove(m_measureLabel, true);
}

void CGraph3DWidget::SetMeasureText(const opencascade::handle<AIS_TextLabel> &p_label)
{
    // Neither shows the new label nor removes the former one, so a caller replacing a shown label
    // must call ClearMeasureText first.
    m_measureLabel = p_label;
}

void CGraph3DWidget::DrawTrihedron2d()
{
    opencascade::handle<Geom_Plane> plane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
    opencascade::handle<AIS_PlaneTrihedron> trihedron = new AIS_PlaneTrihedron(plane);
    trihedron->SetLength(PlaneTrihedronLength);
    m_context->Display(trihedron, false);
    // Pins the trihedron to the lower left corner, 10 pixels in from both sides, so that panning
    // and zooming do not move or resize it.
    trihedron->SetTransformPersistence(new Graphic3d_TransformPers(
        Graphic3d_TMF_TriedronPers, Aspect_TOTP_LEFT_LOWER,
        Graphic3d_Vec2i(PlaneTrihedronCornerOffset, PlaneTrihedronCornerOffset)));
}

void CGraph3DWidget::Clear()
{
    // The selection holds plain contour pointers, so it is forgotten before the presentations go
    // and nothing is left pointing at a contour that may disappear with its document.
    m_selectedContours.clear();
    m_pickedContour = nullptr;
    m_context->ClearSelected(false);
    if (m_document && !m_document->GetContext().IsNull())
        m_document->DisplayAll(false);
    if (m_machine)
        m_machine->Clear();
    // Takes off whatever the steps above left, such as a measure label or the plane trihedron, and
    // updates the viewer.
    m_context->RemoveAll(true);
}

// ---- painting ----

void CGraph3DWidget::paintEvent(QPaintEvent *)
{
    try {
        m_view->Redraw();
    } catch (const Standard_Failure &) {
        // A drawing error must not end the program; the next paint tries again.
    } catch (const std::exception &) {
    }
}

void CGraph3DWidget::resizeEvent(QResizeEvent *)
{
    // An exception must not escape from a Qt event handler, so a failed resize is dropped here.
    try {
        MarkResized();
    } catch (const Standard_Failure &) {
    } catch (const std::exception &) {
    }
}

void CGraph3DWidget::MarkResized()
{
    const bool immediateUpdate = m_view->SetImmediateUpdate(false);
    m_view->MustBeResized();
    m_view->SetImmediateUpdate(immediateUpdate);
}
