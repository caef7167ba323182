/*
 * Gives each view case a fresh widget and graph service, and plays the operator by sending Qt
 * mouse and key events straight to the widget. Set-up saves the global view switches and empties
 * the shared command history, and tear-down puts the switches back, so cases do not affect each
 * other. Model points are turned into pixels by the live view's projection, so the widget must
 * exist before any input helper is used. The probe command counts its calls and ends when its
 * pending count is set to zero.
 */
#include "ViewFixture.h"
#include "WaitForExposed.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "TubeFixtures.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/CommandHistory.h"
#include "view/EmptyCmd.h"

#include <V3d_View.hxx>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

void ProbeCommand::Activate()
{
    ++activations;
    if (m_pointPicking && m_view != nullptr)
        m_view->EnableVertexSelect(true);
    if (finishInActivate)
        m_pending = 0;
}

void ProbeCommand::OnClick(int, int)
{
    // The click is counted before the throw, so a case can tell that the command was reached even
    // when it fails.
    ++clicks;
    if (throwOnClick)
        throw std::runtime_error("the contour is gone");
    if (finishOnClick)
        m_pending = 0;
}

std::shared_ptr<GraphOperateCommand> ProbeCommand::NextCommand()
{
    // Without a successor set by the case, an empty command takes over, so the result is never
    // null.
    return next ? next : std::make_shared<CEmptyCmd>(m_view);
}

CGraph3DWidget::HubKeyCommands RecordingHubKeys(std::vector<QString> &p_called)
{
    // The hooks keep a reference to the caller's list, which must outlive every copy of the hub.
    CGraph3DWidget::HubKeyCommands hub;
    hub.open = [&p_called] { p_called.push_back("Open"); };
    hub.options = [&p_called] { p_called.push_back("Options"); };
    hub.motionBound = [&p_called] { p_called.push_back("MotionBound"); };
    hub.clearMotionBound = [&p_called] { p_called.push_back("ClearMotionBound"); };
    hub.advancedSelectMode = [&p_called] { p_called.push_back("AdvSelectMode"); };
    return hub;
}

namespace {

bool *SwitchOf(CSysPara &p_para, int p_index)
{
    // The order only has to be the same when saving and restoring, since both go through the
    // index. There is no range check: the index must be 0 to 7, matching the size of m_switches.
    bool *switches[8] = {&p_para.m_showPathStart,  &p_para.m_showPathDirection, &p_para.m_showPathIndex,
                         &p_para.m_showJumpPath,   &p_para.m_showCrossSection,  &p_para.m_processViewMode,
                         &p_para.m_p3DViewMode,    &p_para.m_wireViewMode};
    return switches[p_index];
}

} // namespace

void ViewTest::SetUp()
{
    CSysPara &para = *GetSysPara();
    for (int i = 0; i < 8; ++i) {
        // The old value has to be saved before the next statement clears the switch, or tear-down
        // would restore false.
        m_switches[i] = *SwitchOf(para, i);
        *SwitchOf(para, i) = false;
    }
    // The loop has just cleared this switch too, so it is turned on only afterwards. Its old value
    // is already saved.
    para.m_processViewMode = true;
    CCommandHistory::Instance()->Clear();
    // Received on the test's thread: lines from the simulator's thread are
    // queued rather than pushed while the test reads them.
    m_messageCollector = std::make_unique<MessageCollector>(messages);
    widget = std::make_unique<CGraph3DWidget>();
    widget->resize(ViewWidth, ViewHeight);
    widget->show();
    // Pixels and pictures need a window that is really on screen. If this fails, the case body is
    // skipped but tear-down still runs, where resetting the empty service does no harm.
    ASSERT_TRUE(WaitForExposed(widget.get()));
    service = std::make_unique<CGraphService>(widget.get());
}

void ViewTest::TearDown()
{
    // A line another thread said as the case ended goes with the collector
    // instead of reaching the next case's events after this list is gone.
    m_messageCollector.reset();
    // The service was built on the widget's raw pointer, so it goes first.
    service.reset();
    widget.reset();
    CCommandHistory::Instance()->Clear();
    CSysPara &para = *GetSysPara();
    for (int i = 0; i < 8; ++i)
        *SwitchOf(para, i) = m_switches[i];
}

void ViewTest::ShowTubeWithContours()
{
    document = MakeTubeDocument(TubeKind::Rectangle, 2.0);
    pairGroup = document->CreateGroupFromEdges(RectangleOnTopFace(-10, 40, 20, 10));
    auto childContour = std::make_shared<CTubeContour>(document.get(), RectangleOnTopFace(-10, 60, 20, 10));
    pairGroup->AddChild(childContour);
    singleGroup = document->CreateGroupFromEdges(RectangleOnTopFace(-10, 20, 20, 10));
    // These raw pointers are shortcuts that own nothing; the groups keep the contours alive.
    parent = pairGroup->GetParent().get();
    child = childContour.get();
    single = singleGroup->GetParent().get();
    service->SetDocument(document);
    widget->View()->Redraw();
}

QPoint ViewTest::PixelOf(const gp_Pnt &p_point) const
{
    Standard_Integer x = 0;
    Standard_Integer y = 0;
    widget->View()->Convert(p_point.X(), p_point.Y(), p_point.Z(), x, y);
    return QPoint(x, y);
}

double ViewTest::MillimetresPerPixel() const
{
    const QPoint a = PixelOf(gp_Pnt(-10, 40, 20));
    const QPoint b = PixelOf(gp_Pnt(10, 40, 20));
    // The two points are 20 mm apart on the parent's front edge. If they are drawn 80 pixels
    // apart, the result is 0.25 mm per pixel.
    return 20.0 / std::hypot(double(b.x() - a.x()), double(b.y() - a.y()));
}

void ViewTest::Press(const QPoint &p_pixel, Qt::KeyboardModifiers p_modifiers)
{
    QMouseEvent event(QEvent::MouseButtonPress, p_pixel, widget->mapToGlobal(p_pixel), Qt::LeftButton,
                      Qt::LeftButton, p_modifiers);
    QApplication::sendEvent(widget.get(), &event);
}

void ViewTest::MoveHeld(const QPoint &p_pixel, Qt::KeyboardModifiers p_modifiers)
{
    // In a move event no button changes state, so the first button argument is none, while the
    // second says that the left one is still held. That is what makes it a drag rather than a
    // hover.
    QMouseEvent event(QEvent::MouseMove, p_pixel, widget->mapToGlobal(p_pixel), Qt::NoButton, Qt::LeftButton,
                      p_modifiers);
    QApplication::sendEvent(widget.get(), &event);
}

void ViewTest::Release(const QPoint &p_pixel, Qt::KeyboardModifiers p_modifiers)
{
    // The left button is the one that changed, and it no longer counts among the held buttons. The
    // event is handled before sendEvent returns, so a case can check the outcome at once.
    QMouseEvent event(QEvent::MouseButtonRelease, p_pixel, widget->mapToGlobal(p_pixel), Qt::LeftButton,
                      Qt::NoButton, p_modifiers);
    QApplication::sendEvent(widget.get(), &event);
}

void ViewTest::Hover(const QPoint &p_pixel)
{
    QMouseEvent event(QEvent::MouseMove, p_pixel, widget->mapToGlobal(p_pixel), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &event);
}

void ViewTest::Click(const QPoint &p_pixel, Qt::KeyboardModifiers p_modifiers)
{
    // The operator's cursor reaches the point before the button goes down.
    Hover(p_pixel);
    Press(p_pixel, p_modifiers);
    Release(p_pixel, p_modifiers);
}

void ViewTest::Key(int p_key, Qt::KeyboardModifiers p_modifiers)
{
    QKeyEvent event(QEvent::KeyPress, p_key, p_modifiers);
    QApplication::sendEvent(widget.get(), &event);
}

std::vector<QString> ViewTest::MessagesWith(const QString &p_start) const
{
    std::vector<QString> found;
    for (const CMsgInfo &message : messages) {
        // The comparison is case-sensitive, and an empty start matches every message.
        if (message.text.startsWith(p_start))
            found.push_back(message.text);
    }
    return found;
}
