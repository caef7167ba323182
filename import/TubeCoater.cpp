#include "import/TubeCoater.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/IProgressWatcher.h"
#include "geometry/CurveFitting.h"
#include "geometry/EdgeCurveHelpers.h"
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

// Sample steps along a flat edge: finer where the section is curved.
constexpr double FlatSampleStep = 0.01;
constexpr double CurvedSampleStep = 0.003;
// A contour longer than these samples allow (750 mm on curved parts) is
// sampled more coarsely: a drawing of hostile size must not take the memory
// and time of the machine.
constexpr double MaxSamplesPerContour = 250000;
// Width of the parameter bracket that pins where a section curve changes.
constexpr double CurveChangeBracket = 1e-9;
constexpr double FitTolerance = 0.001;
constexpr double FitPieceLength = 10.0;
// Points per 0.1 of length (plus four) for the orientation of a closed contour.
constexpr double OrientationStep = 0.1;
constexpr int OrientationExtraPoints = 4;

struct CoatSample
{
    gp_Pnt point;
    bool curved = false;
    int curveIndex = 0;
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

// Samples of one flat edge: a dense walk that keeps a sample at every change
// of section curve, and the end point.  Empty when a stop was requested.
std::vector<CoatSample> SampleEdge(const PointCoatAlgorithm &p_algorithm,
                                   const PathSegment &p_edge, double p_stepScale,
                                   const IProgressWatcher *p_watcher)
{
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
        samples.push_back(sample);
        curved = sample.curved;
        previousIndex = sample.curveIndex;
        a = w;
        try {
            w = ComputeParameterFromNaturalEdge(
                curve, (curved ? CurvedSampleStep : FlatSampleStep) * p_stepScale, w);
        } catch (const std::exception &) {
            // No parameter a step further: the end of the edge is nearer.
            break;
        }
        if (!(w > a))
            break;
    }
    CoatSample end = MapSample(p_algorithm, curve, last);
    end.curved = samples.empty() ? end.curved : curved;
    samples.push_back(end);
    return samples;
}

// Splits the samples where the section curve or the curved flag changes; the
// sample at a change ends one group and starts the next.
std::vector<std::vector<gp_Pnt>> FitGroups(const std::vector<CoatSample> &p_samples)
{
    std::vector<std::vector<gp_Pnt>> groups(1);
    for (size_t k = 0; k < p_samples.size(); ++k) {
        groups.back().push_back(p_samples[k].point);
        if (k == 0 || k + 1 == p_samples.size())
            continue;
        const CoatSample &previous = p_samples[k - 1];
        if (p_samples[k].curveIndex != previous.curveIndex ||
            p_samples[k].curved != previous.curved)
            groups.push_back({p_samples[k].point});
    }
    return groups;
}

std::unique_ptr<PointCoatAlgorithm> AlgorithmFor(const CTubeCore &p_core)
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

} // namespace

bool CoatContour(const PointCoatAlgorithm &p_algorithm, const CTubeEdgeList &p_flat,
                 CTubeEdgeList &p_wrapped, const IProgressWatcher *p_watcher)
{
    const double stepScale = SampleStepScale(p_flat);
    const auto stopRequested = [p_watcher] { return StopRequested(p_watcher); };
    for (const PathSegment &edge : p_flat.Segments()) {
        for (const std::vector<gp_Pnt> &group :
             FitGroups(SampleEdge(p_algorithm, edge, stepScale, p_watcher))) {
            for (const Handle(Geom_Curve) & curve : FitCurvesToPoints(
                     group, GeomAbs_C2, FitTolerance, FitPieceLength, stopRequested))
                p_wrapped.Append(PathSegment(BRepBuilderAPI_MakeEdge(curve).Edge()));
        }
        if (stopRequested())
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

    runCoatParallel(*AlgorithmFor(*m_targetCore), result.get());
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
