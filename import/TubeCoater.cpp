#include "import/TubeCoater.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/IProgressWatcher.h"
#include "geometry/CurveFitting.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/Tolerances.h"
#include "import/CircleCoatAlgorithm.h"
#include "import/ObroundCoatAlgorithm.h"
#include "import/ShellTubeGeneralCoatAlgorithm.h"
#include "import/SquareCoatAlgorithm.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Bnd_Box.hxx>
#include <GeomAbs_Shape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

namespace {

constexpr double ChainedProgress = 5.0;
constexpr double WrapStartProgress = 10.0;
constexpr double WrapShare = 90.0;
constexpr double DoneProgress = 100.0;

// Sample steps along a flat edge: finer where the section is curved.  These
// dense steps are the last resort: the wrap first maps points every 0.5 mm,
// fits them within a quarter of the fit tolerance and checks the mapped
// point halfway between each two against the curves; an edge whose check
// misses is sampled again at half the step, down to the dense steps, whose
// fit needs no check.
constexpr double FlatSampleStep = 0.01;
constexpr double CurvedSampleStep = 0.003;
// A contour longer than these samples allow (750 mm on curved parts) is
// sampled more coarsely: a drawing of hostile size must not take the memory
// and time of the machine.
constexpr double MaxSamplesPerContour = 250000;
// Width of the parameter bracket that pins where a section curve changes.
constexpr double CurveChangeBracket = 1e-9;
constexpr double FitPieceLength = 10.0;
// Points per 0.1 of length (plus four) for the orientation of a closed contour.
constexpr double OrientationStep = 0.1;
constexpr int OrientationExtraPoints = 4;

struct CoatSample
{
    gp_Pnt point;
    bool curved = false;
    int curveIndex = 0;
    // The mapped point halfway (in parameter) from the previous sample, on
    // sparse walks.
    gp_Pnt checkBefore;
};

// The points of one fit, and the points halfway between them it must pass.
struct FitGroup
{
    std::vector<gp_Pnt> points;
    std::vector<gp_Pnt> checks;
};

CoatSample MapSample(const PointCoatAlgorithm &p_algorithm, const BRepAdaptor_Curve &p_curve,
                     double p_parameter)
{
    CoatSample sample;
    sample.point = p_algorithm.Map(p_curve.Value(p_parameter), &sample.curved, &sample.curveIndex);
    return sample;
}

// The sample where the section curve changes between a (on p_curveIndex)
// and w (beyond it), found by bisection.
CoatSample CurveChangeSample(const PointCoatAlgorithm &p_algorithm,
                             const BRepAdaptor_Curve &p_curve, double p_a, double p_w,
                             int p_curveIndex, double &p_at)
{
    double a = p_a;
    double w = p_w;
    double middle = w;
    while (w - a > CurveChangeBracket) {
        middle = (a + w) / 2.0;
        if (MapSample(p_algorithm, p_curve, middle).curveIndex == p_curveIndex)
            a = middle;
        else
            w = middle;
    }
    p_at = middle;
    return MapSample(p_algorithm, p_curve, middle);
}

// Whether the watcher (may be null) asks the wrap to stop.
bool StopRequested(const IProgressWatcher *p_watcher)
{
    return p_watcher != nullptr && p_watcher->IsStopped();
}

// How much the sample steps of a contour are stretched so that it stays
// within MaxSamplesPerContour even where it lies wholly on curved parts.
double SampleStepScale(const CTubeEdgeList &p_flat)
{
    double length = 0.0;
    for (const PathSegment &edge : p_flat.Segments())
        length += edge.Length();
    return std::max(1.0, length / CurvedSampleStep / MaxSamplesPerContour);
}

// Samples of one flat edge: a walk that keeps a sample at every change of
// section curve, and the end point; p_sparse gives the step on flat and on
// curved parts, else the dense steps stretched by p_stepScale apply, and
// only a sparse walk takes the check points.  Empty when a stop was requested.
std::vector<CoatSample> SampleEdge(const PointCoatAlgorithm &p_algorithm,
                                   const PathSegment &p_edge, double p_sparse,
                                   double p_stepScale, const IProgressWatcher *p_watcher)
{
    const auto stepAfter = [&](bool p_curved) {
        if (p_sparse > 0.0)
            return p_sparse;
        return (p_curved ? CurvedSampleStep : FlatSampleStep) * p_stepScale;
    };
    const auto withCheck = [&](CoatSample p_sample, double p_from, double p_to) {
        if (p_sparse > 0.0)
            p_sample.checkBefore = MapSample(p_algorithm, p_edge.Curve(), (p_from + p_to) / 2).point;
        return p_sample;
    };
    const BRepAdaptor_Curve &curve = p_edge.Curve();
    const double first = p_edge.FirstParameter();
    const double last = p_edge.LastParameter();
    std::vector<CoatSample> samples;
    double w = first;
    double a = first;
    int previousIndex = 0;
    bool curved = false;
    while (w < last) {
        if (StopRequested(p_watcher))
            return {};
        CoatSample sample = MapSample(p_algorithm, curve, w);
        if (w != first && sample.curveIndex != previousIndex)
            sample = CurveChangeSample(p_algorithm, curve, a, w, previousIndex, w);
        samples.push_back(withCheck(sample, a, w));
        curved = sample.curved;
        previousIndex = sample.curveIndex;
        a = w;
        try {
            w = ComputeParameterFromNaturalEdge(curve, stepAfter(curved), w);
        } catch (const std::exception &) {
            // No parameter a step further: the end of the edge is nearer.
            break;
        }
        if (!(w > a))
            break;
    }
    CoatSample end = withCheck(MapSample(p_algorithm, curve, last), a, last);
    end.curved = samples.empty() ? end.curved : curved;
    samples.push_back(end);
    return samples;
}

// Splits the samples where the section curve or the curved flag changes; the
// sample at a change ends one group and starts the next.  The check before a
// sample belongs to the group the sample ends or continues.
std::vector<FitGroup> FitGroups(const std::vector<CoatSample> &p_samples)
{
    std::vector<FitGroup> groups(1);
    for (size_t k = 0; k < p_samples.size(); ++k) {
        groups.back().points.push_back(p_samples[k].point);
        if (k > 0)
            groups.back().checks.push_back(p_samples[k].checkBefore);
        if (k == 0 || k + 1 == p_samples.size())
            continue;
        const CoatSample &previous = p_samples[k - 1];
        if (p_samples[k].curveIndex != previous.curveIndex ||
            p_samples[k].curved != previous.curved)
            groups.push_back({{p_samples[k].point}, {}});
    }
    return groups;
}

// The curves of one flat edge wrapped: sparse samples first, halved where a
// fit misses its checks, the dense walk last.  Empty when a stop was requested.
std::vector<Handle(Geom_Curve)> WrapEdge(const PointCoatAlgorithm &p_algorithm,
                                         const PathSegment &p_edge, double p_firstStep,
                                         double p_stepScale, const IProgressWatcher *p_watcher)
{
    const auto stopRequested = [p_watcher] { return StopRequested(p_watcher); };
    for (double sparse = p_firstStep;; sparse /= 2) {
        const bool dense = sparse < 2 * FlatSampleStep * p_stepScale;
        std::vector<Handle(Geom_Curve)> curves;
        bool checked = true;
        for (const FitGroup &group :
             FitGroups(SampleEdge(p_algorithm, p_edge, dense ? 0.0 : sparse, p_stepScale, p_watcher))) {
            const std::vector<Handle(Geom_Curve)> fitted =
                FitCurvesToPoints(group.points, GeomAbs_C2, dense ? CurveFitTolerance : SparseCurveFitTolerance,
                                  FitPieceLength, stopRequested);
            if (!dense && !PointsLieOnCurves(group.checks, fitted, SparseCurveFitTolerance)) {
                checked = false;
                break;
            }
            curves.insert(curves.end(), fitted.begin(), fitted.end());
        }
        if (dense || checked || stopRequested())
            return curves;
    }
}

} // namespace

std::unique_ptr<PointCoatAlgorithm> CoatAlgorithmFor(const CTubeCore &p_core)
{
    switch (p_core.Type()) {
    case RectangleTube:
        return std::make_unique<SquareCoatAlgorithm>(p_core);
    case CircleTube:
        return std::make_unique<CircleCoatAlgorithm>(p_core);
    case ObroundTube:
        return std::make_unique<ObroundCoatAlgorithm>(p_core);
    default:
        return std::make_unique<ShellTubeGeneralCoatAlgorithm>(p_core);
    }
}

bool CoatContour(const PointCoatAlgorithm &p_algorithm, const CTubeEdgeList &p_flat,
                 CTubeEdgeList &p_wrapped, const IProgressWatcher *p_watcher,
                 double p_firstSampleStep)
{
    const double stepScale = SampleStepScale(p_flat);
    for (const PathSegment &edge : p_flat.Segments()) {
        for (const Handle(Geom_Curve) &curve : WrapEdge(p_algorithm, edge, p_firstSampleStep, stepScale, p_watcher))
            p_wrapped.Append(PathSegment(BRepBuilderAPI_MakeEdge(curve).Edge()));
        if (StopRequested(p_watcher))
            return false;
    }
    p_wrapped.UpdateLengths();
    return true;
}

bool IsFlatContourClockwise(const CTubeEdgeList &p_flat)
{
    std::vector<gp_Pnt2d> points;
    for (const PathSegment &edge : p_flat.Segments()) {
        const int count = int(edge.Length() / OrientationStep + OrientationExtraPoints);
        const double first = edge.FirstParameter();
        const double last = edge.LastParameter();
        for (int j = 0; j <= count; ++j) {
            const gp_Pnt point = edge.PointAt(first + j * (last - first) / count);
            points.emplace_back(point.X(), point.Y());
        }
    }
    return PolygonIsClockwise(points);
}

std::shared_ptr<CTubeDocument> TubeCoater::Coat(const TopoDS_Shape &p_drawing,
                                                const CTubeCore &p_core, double p_xOffset,
                                                double p_yOffset, IProgressWatcher *p_watcher)
{
    auto result = std::make_shared<CTubeDocument>();
    result->SetTubeCore(p_core);
    m_targetCore = &result->GetTubeCore();
    m_watcher = p_watcher;

    Bnd_Box box;
    BRepBndLib::Add(p_drawing, box);
    double xMin = 0, yMin = 0, zMin = 0, xMax = 0, yMax = 0, zMax = 0;
    if (!box.IsVoid())
        box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    gp_Trsf move;
    move.SetTranslation(gp_Vec(p_xOffset - xMin, p_yOffset - yMin, 0.0));
    m_drawing = TopoDS::Compound(BRepBuilderAPI_Transform(p_drawing, move, false).Shape());

    CTubeEdgeList loose;
    for (TopExp_Explorer it(m_drawing, TopAbs_EDGE); it.More(); it.Next())
        loose.Append(PathSegment(TopoDS::Edge(it.Current())));
    m_flatContours.clear();
    ChainEdges(loose, m_flatContours);
    ReportProgress(ChainedProgress);

    runCoatParallel(*CoatAlgorithmFor(*m_targetCore), result.get());
    ReportProgress(DoneProgress);
    return result;
}

void TubeCoater::runCoatParallel(const PointCoatAlgorithm &p_algorithm, CTubeDocument *p_document)
{
    ReportProgress(WrapStartProgress);
    const int count = int(m_flatContours.size());
    const double step = WrapShare / std::max(count, 1);
    // A plain mutex rather than an OpenMP lock: it is released when an
    // exception leaves the insertion.
    std::mutex documentLock;
    std::atomic<bool> failed{false};
    std::exception_ptr firstError;

    // An exception must not leave an OpenMP iteration: it is kept, the other
    // iterations are skipped, and it is thrown once the loop has ended.
#pragma omp parallel for schedule(static)
    for (int i = 0; i < count; ++i) {
        if (failed.load() || IsStopRequested())
            continue;
        try {
            const CTubeEdgeList &flat = m_flatContours[size_t(i)];
            CTubeEdgeList wrapped;
            // A contour the stop cut short is no contour of the drawing.
            if (!CoatContour(p_algorithm, flat, wrapped, m_watcher))
                continue;
            const bool clockwise = flat.IsClosed() && IsFlatContourClockwise(flat);
            // The group is made beside the document, which it only reads
            // (the body and the display flags, unchanged during the wrap),
            // and joins it under the lock: the threads wait for each other
            // only for the insertion.
            const auto group = std::make_shared<CContourGroup>(p_document, wrapped);
            if (const auto parent = group->GetParent()) {
                parent->SetCoat(true);
                // The outside of a clockwise drawing lies on the other side;
                // lead-in, weld joint and offset follow the flag.
                if (clockwise)
                    parent->ToggleOutSideReverse();
            }
            {
                const std::lock_guard<std::mutex> lock(documentLock);
                if (IsStopRequested())
                    continue;
                p_document->AddGroup(group);
            }
            if (m_watcher != nullptr)
                m_watcher->AddProgress(step);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(documentLock);
            if (!firstError)
                firstError = std::current_exception();
            failed.store(true);
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
    if (!IsStopRequested())
        ReportProgress(DoneProgress);
}

void TubeCoater::ReportProgress(double p_progress)
{
    if (m_watcher != nullptr)
        m_watcher->SetProgress(p_progress);
}

bool TubeCoater::IsStopRequested() const
{
    return m_watcher != nullptr && m_watcher->IsStopped();
}
