// The editing commands on a part of 2,000 contours in a shown 3D view: each
// class's Activate, Undo and Redo, each step up to the redrawn view, in wall
// time (<step>_ms) and in processor time of the process (<step>_cpu_ms).
// The commands on the selection work on every contour; the offset change
// starts from paths already offset.  Run by `make bench`
// under Xvfb.

#include "ManyContoursView.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "view/ArrayContourCmd.h"
#include "view/AttachLayerCmd.h"
#include "view/AutoSortCmd.h"
#include "view/BDirRotateCmd.h"
#include "view/BreakContourCmd.h"
#include "view/ClearColdPointCmd.h"
#include "view/ClearGuideLineCmd.h"
#include "view/ClearMicroLinkCmd.h"
#include "view/ClearMotionBoundCmd.h"
#include "view/ColdPointCmd.h"
#include "view/CombineContourCmd.h"
#include "view/CombineLinkContourCmd.h"
#include "view/CommandHistory.h"
#include "view/ContourEdgeGapCmd.h"
#include "view/ContourGapCmd.h"
#include "view/ContourHGapCmd.h"
#include "view/ContourReplacePtCmd.h"
#include "view/CustomSortCmd.h"
#include "view/CutContourCmd.h"
#include "view/FlipTubeCmd.h"
#include "view/FlyCutCmd.h"
#include "view/GuideLineCmd.h"
#include "view/InnerContourCutCmd.h"
#include "view/MicroLinkCmd.h"
#include "view/MotionBoundCmd.h"
#include "view/NodePointCmd.h"
#include "view/OffsetContourCmd.h"
#include "view/RemoveContourCmd.h"
#include "view/RemoveSurfaceCorrectCmd.h"
#include "view/ReverseContourCmd.h"
#include "view/ReverseOutSideCmd.h"
#include "view/StartPointCmd.h"
#include "view/TubeGeneralEditCmd.h"
#include "view/TubeSurfaceCorrectCmd.h"
#include "view/WeldJointCmd.h"
#include "view/XDirTranslateCmd.h"
#include "view/XYPlnCutCmd.h"
#include "view/YDirTranslateCmd.h"

#include <V3d_View.hxx>

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace ManyContours;

using Maker = std::function<std::shared_ptr<GraphOperateCommand>(CGraph3DWidget *)>;

// One command class: how it is made, and the operator's click for the tools.
struct CommandCase
{
    const char *name;
    Maker make;
    bool click = false;
    bool doubleClick = false;
    // What the part carries before the command, when not as built.
    std::function<void(CTubeDocument &)> prepare = {};
};

template <class Command, class... Arguments>
Maker Making(Arguments... p_arguments)
{
    return [=](CGraph3DWidget *p_view) { return std::make_shared<Command>(p_view, p_arguments...); };
}

double Milliseconds(const QElapsedTimer &p_clock)
{
    return p_clock.nsecsElapsed() / 1e6;
}

// The processor time of the whole process (the renderer's threads too): on
// a busy machine the wall time of a step says more about the others.
double ProcessCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The wall and processor times of one step, in milliseconds.
struct StepTime
{
    double wall = 0.0;
    double cpu = 0.0;

    StepTime &operator+=(const StepTime &p_other)
    {
        wall += p_other.wall;
        cpu += p_other.cpu;
        return *this;
    }
};

// Runs one step and draws the view as the operator sees it afterwards.
StepTime TimedStep(ShownView &p_shown, const std::function<void()> &p_step)
{
    const double cpuStart = ProcessCpuMilliseconds();
    QElapsedTimer clock;
    clock.start();
    p_step();
    p_shown.widget.View()->Redraw();
    return {Milliseconds(clock), ProcessCpuMilliseconds() - cpuStart};
}

void ReportStep(benchmark::State &p_state, const char *p_step, const StepTime &p_total)
{
    const double runs = double(p_state.iterations());
    p_state.counters[std::string(p_step) + "_ms"] = p_total.wall / runs;
    p_state.counters[std::string(p_step) + "_cpu_ms"] = p_total.cpu / runs;
}

void RunCase(benchmark::State &p_state, const CommandCase &p_case)
{
    ShownView shown;
    shown.service.SetDocument(Part());
    if (p_case.prepare)
        p_case.prepare(*shown.service.Document());
    shown.widget.View()->Redraw();
    CCommandHistory &history = *CCommandHistory::Instance();
    // A click on a square half-way along the tube, away from its start point.
    const QPoint awayFromStart = shown.PixelOf(OnSquare(100, 5).Translated(gp_Vec(-0.6, 0, 0)));
    StepTime activate;
    StepTime undo;
    StepTime redo;
    for (auto _ : p_state) {
        history.Clear();
        shown.widget.SetGraphOperateCmd(nullptr);
        shown.widget.SelectAll();
        const std::shared_ptr<GraphOperateCommand> command = p_case.make(&shown.widget);
        const StepTime activated = TimedStep(shown, [&] {
            shown.widget.SetGraphOperateCmd(command);
            if (p_case.click)
                shown.Click(awayFromStart);
            if (p_case.doubleClick)
                shown.DoubleClick(awayFromStart);
        });
        if (history.Count() != 1) {
            p_state.SkipWithError("the command was not recorded");
            break;
        }
        const StepTime undone = TimedStep(shown, [&] { history.Undo(); });
        const StepTime redone = TimedStep(shown, [&] { history.Redo(); });
        history.Undo();
        activate += activated;
        undo += undone;
        redo += redone;
        p_state.SetIterationTime((activated.wall + undone.wall + redone.wall) / 1e3);
    }
    ReportStep(p_state, "activate", activate);
    ReportStep(p_state, "undo", undo);
    ReportStep(p_state, "redo", redo);
    history.Clear();
}

// The hole and wrap edits swap whole documents: undo and redo show the other
// document of 2,000 contours.
void BM_GeneralEditUndoRedo(benchmark::State &p_state)
{
    ShownView shown;
    const std::shared_ptr<CTubeDocument> before = Part();
    const std::shared_ptr<CTubeDocument> after = Part();
    shown.service.SetDocument(after);
    CCommandHistory &history = *CCommandHistory::Instance();
    history.Clear();
    history.Push(std::make_shared<CTubeGeneralEditCmd>(&shown.widget, before, after, HoleTubeCmdId));
    StepTime undo;
    StepTime redo;
    for (auto _ : p_state) {
        const StepTime undone = TimedStep(shown, [&] { history.Undo(); });
        const StepTime redone = TimedStep(shown, [&] { history.Redo(); });
        undo += undone;
        redo += redone;
        p_state.SetIterationTime((undone.wall + redone.wall) / 1e3);
    }
    ReportStep(p_state, "undo", undo);
    ReportStep(p_state, "redo", redo);
    history.Clear();
}
BENCHMARK(BM_GeneralEditUndoRedo)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    static const CommandCase cases[] = {
        {"Combine", Making<CCombineContourCmd>(false, true, true)},
        {"ClearFlyCut", Making<CFlyCutCmd>(false, true, 0, 0.0, 0.0)},
        {"Break", Making<CBreakContourCmd>(), true},
        {"CombineLink", Making<CCombineLinkContourCmd>(false)},
        {"AutoSort", Making<CAutoSortCmd>(2)},
        {"CustomSortStep", Making<CCustomSortCmd>(0, false)},
        {"PureCustomSortClick", Making<CCustomSortCmd>(0, true), true},
        {"Gap", Making<CContourGapCmd>(0.5)},
        {"Offset", Making<COffsetContourCmd>(0.2)},
        // Undo and redo show the other offset path each contour keeps.
        {"OffsetChange", Making<COffsetContourCmd>(0.3), false, false,
         [](CTubeDocument &p_part) {
             for (CTubeContour *contour : p_part.GetContourPointers())
                 contour->SetOffset(0.2);
         }},
        {"PlaneCut", Making<CXYPlnCutCmd>(true)},
        {"WeldJoint", Making<CWeldJointCmd>(true)},
        {"InnerCut", Making<CInnerContourCutCmd>(true)},
        {"EdgeGap", Making<CContourEdgeGapCmd>(10.0, false)},
        {"HGap", Making<CContourHGapCmd>(1.0, false)},
        {"AxisMove", Making<CYDirTranslateCmd>(5.0)},
        {"Rotation", Making<CBDirRotateCmd>(0.1)},
        {"FaceMove", Making<CXDirTranslateCmd>(0.5)},
        {"Flip", Making<CFlipTubeCmd>()},
        {"ArrayOfOne", Making<CArrayContourCmd>(1, 1000.0, false)},
        {"MotionBound", Making<CMotionBoundCmd>(0.5, 100.0, 1000.0, 10000.0), true},
        {"ClearMotionBound", Making<CClearMotionBoundCmd>()},
        {"SurfaceCorrection", Making<CTubeSurfaceCorrectCmd>(), true},
        {"RemoveSurfaceCorrection", Making<CRemoveSurfaceCorrectCmd>()},
        {"ReplaceByPoints", Making<CContourReplacePtCmd>(false, 5.0)},
        {"StartPoint", Making<CStartPointCmd>(), true},
        {"NodePoint", Making<CNodePointCmd>(), false, true},
        {"MicroLink", Making<CMicroLinkCmd>(0.3), true},
        {"ColdPoint", Making<CColdPointCmd>(), true},
        {"ClearMicroLink", Making<CClearMicroLinkCmd>()},
        {"ClearColdPoint", Making<CClearColdPointCmd>()},
        {"LeadLine", Making<CGuideLineCmd>(0, 1.0, 0.0)},
        {"ClearLeadLine", Making<CClearGuideLineCmd>()},
        {"Layer", Making<CAttachLayerCmd>(2)},
        {"LayerNotCut", Making<CAttachLayerCmd>(CTubeContour::BackgroundLayer)},
        {"Reverse", Making<CReverseContourCmd>()},
        {"ReverseInOut", Making<CReverseOutSideCmd>()},
        {"Remove", Making<CRemoveContourCmd>()},
        {"CutOff", Making<CCutContourCmd>(true, gp_Ax1(gp_Pnt(0, 500, 0), gp_Dir(0, -1, 0)))},
    };
    for (const CommandCase &command : cases) {
        benchmark::RegisterBenchmark(command.name, [&command](benchmark::State &p_state) { RunCase(p_state, command); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2)
            ->UseManualTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
