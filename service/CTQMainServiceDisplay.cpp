// What the 3D view shows and selects: the display switches, the view modes
// and orientations, the measuring tool, the motion bounds, the ribbon pages
// and the card's warnings.
#include "service/CTQMainService.h"

#include "Graph/TubeDocument.h"
#include "params/ParaLiveValues.h"
#include "service/CHubDialogs.h"
#include "view/ClearMotionBoundCmd.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/MotionBoundCmd.h"
#include "view/NestFrame.h"
#include "view/RulerCmd.h"
#include "vm/CVirtualMachine.h"

#include <V3d_View.hxx>

namespace {
const QString MotionBoundFirst = "{2760442A-FD11-41AB-B7C1-B3D9B22001D6}";
const QString MotionBoundLast = "{35F9D872-5F8D-4EE6-80DC-5C0010BD81B8}";

// The tube may be hidden, the contours may not, unless a tube view is on.
void keepContoursVisible(CSysPara &p_para)
{
    if (!p_para.m_p3DViewMode && !p_para.m_wireViewMode)
        p_para.m_processViewMode = true;
}
} // namespace

void CTQMainService::SelectAll()
{
    if (view())
        view()->SelectAll();
}

void CTQMainService::SelectInvert()
{
    if (view())
        view()->ReverseSelected();
}

void CTQMainService::SelectUnclosed()
{
    if (view())
        view()->SelectAllUnClosed();
}

// A display switch toggled in place stays for later documents; the shown
// document takes all switches and redraws what depends on them.
void CTQMainService::toggleDisplaySwitch(bool &p_switch)
{
    p_switch = !p_switch;
    const std::shared_ptr<CTubeDocument> document = m_graphService ? m_graphService->Document() : nullptr;
    if (!document)
        return;
    document->SetDisplayFlags(CGraphService::DisplayFlagsFromSwitches());
    document->RefreshSortDisplay();
    view()->update();
}

void CTQMainService::ShowPathStart()
{
    toggleDisplaySwitch(GetSysPara()->m_showPathStart);
}

void CTQMainService::ShowPathDir()
{
    toggleDisplaySwitch(GetSysPara()->m_showPathDirection);
}

void CTQMainService::ShowPathIndex()
{
    toggleDisplaySwitch(GetSysPara()->m_showPathIndex);
}

void CTQMainService::ShowJumpPath()
{
    toggleDisplaySwitch(GetSysPara()->m_showJumpPath);
}

void CTQMainService::ShowCrossSection()
{
    toggleDisplaySwitch(GetSysPara()->m_showCrossSection);
}

// The cross cursor tells that a point-picking tool runs: Measure ends it
// (the ruler or any other), else starts the ruler.
void CTQMainService::Measure()
{
    CGraph3DWidget *widget = view();
    if (!CanMove() || !widget)
        return;
    if (widget->cursor().shape() == Qt::CrossCursor) {
        runEdit(std::make_shared<CEmptyCmd>(widget), Qt::ArrowCursor);
        widget->SetContourGroupSelectMode(WholeGroupSelect);
        widget->ClearMeasureText();
        return;
    }
    runEdit(std::make_shared<CRulerCmd>(widget), Qt::CrossCursor);
}

void CTQMainService::showRibbonPage(int p_page)
{
    if (m_funcFrame)
        m_funcFrame->ShowToolBar(p_page);
    if (auto *nest = qobject_cast<NestFrame *>(m_nestFrame)) {
        if (p_page == IRibbonPages::NestPage)
            nest->ShowResultButton();
        else
            nest->HideResultButton();
    }
}

void CTQMainService::StartFunc()
{
    showRibbonPage(IRibbonPages::StartPage);
}

void CTQMainService::DrawFunc()
{
    showRibbonPage(IRibbonPages::DrawPage);
}

void CTQMainService::CraftFunc()
{
    showRibbonPage(IRibbonPages::CraftPage);
}

void CTQMainService::AdvFunc()
{
    showRibbonPage(IRibbonPages::AdvPage);
}

void CTQMainService::NestFunc()
{
    showRibbonPage(IRibbonPages::NestPage);
}

void CTQMainService::DynamicsFunc()
{
    showRibbonPage(IRibbonPages::DynamicsPage);
}

// The next status tick publishes the alarm list, whatever the card cleared.
void CTQMainService::ClearWarning()
{
    m_machine.ClearWarning();
    m_warningCleared = true;
}

// View modes ---------------------------------------------------------------

void CTQMainService::ProcessViewMode()
{
    CSysPara &para = *GetSysPara();
    para.m_processViewMode = !para.m_processViewMode;
    keepContoursVisible(para);
    const std::shared_ptr<CTubeDocument> document = m_graphService ? m_graphService->Document() : nullptr;
    if (!document)
        return;
    document->SetDisplayFlags(CGraphService::DisplayFlagsFromSwitches());
    document->DisplayContours(false);
    document->DisplayContours(para.m_processViewMode);
    view()->update();
}

// A tube view toggled; its presentation is built anew from the body, and the
// contours are redrawn only when the contour rule switched them.
void CTQMainService::toggleTubeView(bool &p_switch, void (CTubeDocument::*p_display)(bool))
{
    CSysPara &para = *GetSysPara();
    const bool contoursBefore = para.m_processViewMode;
    p_switch = !p_switch;
    if (!p_switch)
        keepContoursVisible(para);
    const std::shared_ptr<CTubeDocument> document = m_graphService ? m_graphService->Document() : nullptr;
    if (!document)
        return;
    document->SetDisplayFlags(CGraphService::DisplayFlagsFromSwitches());
    ((*document).*p_display)(false);
    ((*document).*p_display)(p_switch);
    if (para.m_processViewMode != contoursBefore) {
        document->DisplayContours(false);
        document->DisplayContours(para.m_processViewMode);
    }
    view()->update();
}

void CTQMainService::P3DViewMode()
{
    toggleTubeView(GetSysPara()->m_p3DViewMode, &CTubeDocument::DisplayTubeShaded);
}

void CTQMainService::WireViewMode()
{
    toggleTubeView(GetSysPara()->m_wireViewMode, &CTubeDocument::DisplayTubeWireframe);
}

// p_orientation: a V3d_TypeOfOrientation, or -1 to keep the orientation.
void CTQMainService::fitView(int p_orientation)
{
    CGraph3DWidget *widget = view();
    if (!widget || widget->View().IsNull())
        return;
    const opencascade::handle<V3d_View> &view3d = widget->View();
    view3d->SetImmediateUpdate(false);
    if (p_orientation >= 0)
        view3d->SetProj(V3d_TypeOfOrientation(p_orientation), false);
    view3d->ZFitAll(1.0);
    view3d->FitAll(0.2, true);
    view3d->SetImmediateUpdate(true);
}

void CTQMainService::TopView()
{
    fitView(V3d_Zpos);
}

void CTQMainService::BottomView()
{
    fitView(V3d_Zneg);
}

void CTQMainService::FrontView()
{
    fitView(V3d_Yneg);
}

void CTQMainService::BackView()
{
    fitView(V3d_Ypos);
}

void CTQMainService::LeftView()
{
    fitView(V3d_Xneg);
}

void CTQMainService::RightView()
{
    fitView(V3d_Xpos);
}

void CTQMainService::SouthWestView()
{
    fitView(V3d_XposYnegZpos);
}

void CTQMainService::SouthEastView()
{
    fitView(V3d_XnegYnegZpos);
}

void CTQMainService::NorthWestView()
{
    fitView(V3d_XposYposZpos);
}

void CTQMainService::NorthEastView()
{
    fitView(V3d_XnegYposZpos);
}

void CTQMainService::ViewCenter()
{
    fitView(-1);
}

// Motion bounds --------------------------------------------------------------

void CTQMainService::setMotionBound()
{
    const CSysPara &para = *GetSysPara();
    if (CanEdit())
        runEdit(std::make_shared<CMotionBoundCmd>(view(), para.m_motionBoundLength, para.m_motionBoundVel,
                                                  para.m_motionBoundAcc, para.m_motionBoundJerk));
}

void CTQMainService::MotionBound()
{
    if (CanEdit() && askManual(MotionBoundFirst, MotionBoundLast))
        setMotionBound();
}

void CTQMainService::ClearMotionBound()
{
    if (CanEdit())
        runEdit(std::make_shared<CClearMotionBoundCmd>(view()));
}
