/*
 * Builds the weld joint line of a tube contour as one edge list lying on or near the tube's
 * section. The constructor does all the work through Build: contour edges are grouped by section
 * curve, the inner path is probed for coverage and direction, then its edges are sampled into
 * m_samples. Consecutive samples on the same side of the contour become runs. A run in the
 * material yields a path fitted through its samples, any other run a stretch of the contour, and
 * bridges along the section join them. The steps pass data through members, so their order in
 * Build matters.
 */
#include "Graph/WeldJointBuilder.h"

#include "Graph/TubeContour.h"
#include "geometry/CurveFitting.h"
#include "geometry/Tolerances.h"
#include "geometry/TubeCore.h"

#include <AIS_InteractiveContext.hxx>
#include <Extrema_ExtCC.hxx>
#include <Extrema_ExtPC.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAbs_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>

namespace {

constexpr double ThinnestWall = 0.01;
constexpr double AxialReachInWalls = 5.0;
constexpr double ExtremaTolerance = 0.001;
constexpr double PointTolerance = 1e-10;
// Compared with a squared distance, so the search for a nearer contour edge ends once a hit lies
// within 0.001.
constexpr double ExactHit = 1e-6;
constexpr double OnContour = 0.001;
constexpr int AnalysisSteps = 20;
constexpr double CoveredDistance = 0.05;
constexpr double RoundCoverage = 0.8;
constexpr double DenseStep = 0.05;
constexpr double CoarseStep = 5.0;
constexpr int CoarseExtra = 5;
constexpr double PairReach = 1.0;
constexpr double SameXZ = 1e-4;
// Squared: a chord's midpoint may lie up to 0.1 off the section.
constexpr double OffSectionSquared = 0.01;
// Also squared: a hit within 0.01 of the contour's start ends the search over further edges.
constexpr double AlignHit = 1e-4;
constexpr double SamePoint = 1e-6;
constexpr int BridgePasses = 100;
constexpr double BridgeOnSection = 0.05;
constexpr double SnapStep = 0.01;

// The profile pointer of an edge record is only read.
CSectionProfile *OuterProfileOf(const CTubeCore *p_core)
{
    return const_cast<CSectionProfile *>(&p_core->OuterProfile());
}

CTubeEdgeList WithOuterProfile(const CTubeEdgeList &p_list, const CTubeCore *p_core)
{
    return WithSectionProfile(p_list, OuterProfileOf(p_core));
}

// Squared distance of the point's (X, Z) from the section, and the point
// moved onto it with Y kept.
double ProjectOnSection(const CWire2d &p_section, const gp_Pnt &p_point, gp_Pnt &p_onSection,
                        int *p_index = nullptr, double *p_parameter = nullptr)
{
    int index = -1;
    double parameter = 0.0;
    const double squared =
        p_section.ProjectPoint(gp_Pnt2d(p_point.X(), p_point.Z()), index, parameter);
    // The sentinel is returned with the output arguments left untouched, so callers must test the
    // result before they use the point, index or parameter.
    if (squared >= CWire2d::NoProjection)
        return squared;
    const gp_Pnt2d foot = p_section.curves[size_t(index)]->Value(parameter);
    // The section is two-dimensional with its second coordinate standing for Z, so foot.Y() goes
    // into Z while the point's own Y, the position along the tube, is kept.
    p_onSection = gp_Pnt(foot.X(), p_point.Y(), foot.Y());
    if (p_index)
        *p_index = index;
    if (p_parameter)
        *p_parameter = parameter;
    return squared;
}

gp_Pnt ListStart(const CTubeEdgeList &p_list)
{
    return p_list.PointAt(p_list.StartParam());
}

gp_Pnt ListEnd(const CTubeEdgeList &p_list)
{
    return p_list.PointAt(p_list.EndParam());
}

void AppendList(CTubeEdgeList &p_to, const CTubeEdgeList &p_from)
{
    for (const PathSegment &segment : p_from.Segments())
        p_to.Append(segment);
    p_to.UpdateLengths();
}

} // namespace

WeldJointBuilder::WeldJointBuilder(CTubeContour *p_contour, const CTubeCore *p_core,
                                   const opencascade::handle<AIS_InteractiveContext> &p_context)
    : m_contour(p_contour)
    , m_core(p_core)
    , m_context(p_context)
{
    // Build runs once, here, and reports failure only by leaving m_built false. The context handle
    // is dropped straight afterwards, so the builder does not keep the context alive.
    Build();
    m_context.Nullify();
}

WeldJointBuilder::~WeldJointBuilder() = default;

void WeldJointBuilder::Build()
{
    m_built = false;
    // Without an inner edge list, or with a wall thinner than 0.01, there is nothing to compare
    // the contour with, and the joint stays unbuilt.
    if (!m_contour->HasInnerEdgeList() || m_core->Thickness() < ThinnestWall)
        return;
    m_contourEdges = WithOuterProfile(m_contour->EdgeList(), m_core);
    GroupEdgesBySection();
    if (!AnalyseInnerPath())
        return;

    // On a round tube whose inner path is mostly covered, that path is the joint as it stands,
    // with no sampling or bridging. Sixteen covered samples give 16 / 20 = 0.8 and take this
    // branch; fifteen give 0.75 and do not.
    if (m_core->Type() == CircleTube && m_coverageRatio >= RoundCoverage) {
        m_weldJoint = m_innerPath;
        m_weldJointShapes = {m_weldJoint};
        AlignStartToContour();
        m_outside = false;
        m_built = true;
        return;
    }

    m_outside = true;
    for (const PathSegment &edge : m_innerPath.Segments())
        SampleInnerEdge(edge);
    Assemble(MakeRuns());
    if (m_weldJoint.IsEmpty())
        return;
    // Assemble bridges only from one run to the next, so the gap from the last run back to the
    // first is closed here. The bridge is empty when the ends already meet.
    if (m_contourEdges.IsClosed()) {
        const CTubeEdgeList closing = BuildBridge(ListEnd(m_weldJoint), ListStart(m_weldJoint));
        if (!closing.IsEmpty()) {
            AppendList(m_weldJoint, closing);
            m_weldJointShapes.push_back(closing);
        }
    }
    // The lengths must be current before the start is moved, because AlignStartToContour turns its
    // hit into a distance along the joint.
    m_weldJoint.UpdateLengths();
    AlignStartToContour();
    m_built = true;
}

void WeldJointBuilder::GroupEdgesBySection()
{
    for (int i = 0; i < m_contourEdges.Count(); ++i) {
        const PathSegment &edge = m_contourEdges.Segment(i);
        // The map keeps pointers to the segments of m_contourEdges, along with their indices. That
        // list must therefore not be changed or replaced once the edges are grouped.
        m_edgesBySection[edge.SectionIndex()].emplace_back(i, &edge);
    }
}

// Moves a point of the edge onto the section, then looks for the nearest contour point straight
// along the tube, among the contour edges on the same section curve. Returns false when there is
// no projection or no contour point in reach; the sample is then only partly filled and must not
// be used.
bool WeldJointBuilder::ProjectSample(const PathSegment &p_edge, double p_t,
                                     WeldSample &p_sample) const
{
    const gp_Pnt inner = p_edge.PointAt(p_t);
    if (ProjectOnSection(m_core->Wire2d(), inner, p_sample.point, &p_sample.sectionIndex,
                         &p_sample.sectionParameter) >= CWire2d::NoProjection)
        return false;

    const auto group = m_edgesBySection.find(p_sample.sectionIndex);
    double best = CWire2d::NoProjection;
    if (group != m_edgesBySection.end()) {
        // The search covers five wall thicknesses each way along Y: with a wall of 2 the segment
        // runs from Y - 10 to Y + 10.
        const double reach = AxialReachInWalls * m_core->Thickness();
        const gp_Pnt low(p_sample.point.X(), p_sample.point.Y() - reach, p_sample.point.Z());
        const gp_Pnt high(p_sample.point.X(), p_sample.point.Y() + reach, p_sample.point.Z());
        const GeomAdaptor_Curve axial(GC_MakeSegment(low, high).Value());
        for (const auto &[index, edge] : group->second) {
            std::vector<std::pair<double, gp_Pnt>> found;
            Extrema_ExtCC extrema(axial, edge->Curve(), ExtremaTolerance, ExtremaTolerance);
            // A contour edge running along the tube is parallel to the search segment, for which
            // the curve-to-curve extrema give no single nearest pair. The sample point is
            // projected onto the edge instead.
            if (extrema.IsDone() && extrema.IsParallel()) {
                Extrema_ExtPC onEdge(p_sample.point, edge->Curve(), PointTolerance);
                if (onEdge.IsDone()) {
                    for (int k = 1; k <= onEdge.NbExt(); ++k)
                        found.emplace_back(onEdge.Point(k).Parameter(), onEdge.Point(k).Value());
                }
            } else if (extrema.IsDone()) {
                for (int k = 1; k <= extrema.NbExt(); ++k) {
                    Extrema_POnCurv onAxial, onContour;
                    extrema.Points(k, onAxial, onContour);
                    found.emplace_back(onContour.Parameter(), onContour.Value());
                }
            }
            for (const auto &[parameter, point] : found) {
                const double squared = point.SquareDistance(p_sample.point);
                // Since best starts at the sentinel, the first hit below it is taken; on equal
                // distances the later hit wins.
                if (squared <= best) {
                    best = squared;
                    p_sample.contourEdge = index;
                    p_sample.contourParameter = parameter;
                }
            }
            if (best < ExactHit)
                break;
        }
    }
    if (best >= CWire2d::NoProjection)
        return false;
    p_sample.distance = std::sqrt(best);
    p_sample.inMaterial = IsOnMaterialSide(p_sample);
    return true;
}

bool WeldJointBuilder::IsOnMaterialSide(const WeldSample &p_sample) const
{
    // Besides treating such a point as lying on the contour, this keeps the direction built
    // further down from a zero-length vector, which gp_Dir rejects.
    if (p_sample.distance < OnContour)
        return false;
    gp_Pnt contourPoint;
    gp_Vec tangent;
    m_contourEdges.Segment(p_sample.contourEdge)
        .Curve()
        .D1(p_sample.contourParameter, contourPoint, tangent);
    const gp_Dir normal = m_core->Wire2d().NormalAtPoint(contourPoint.XYZ(), p_sample.sectionIndex);
    double turn = M_PI / 2;
    // Tangent and turn are reversed together, which leaves the side vector as it was: (1, 0)
    // turned by +90 degrees and (-1, 0) turned by -90 degrees both give (0, 1). Changing only one
    // of them would swap the sides.
    if (m_contour->IsDirectionReverse()) {
        tangent.Reverse();
        turn = -turn;
    }
    gp_Dir outside(tangent.Rotated(gp_Ax1(contourPoint, normal), turn));
    if (m_contour->IsOutSideReverse())
        outside.Rotate(gp_Ax1(contourPoint, gp_Dir(tangent)), M_PI);
    const gp_Dir towards(gp_Vec(contourPoint, p_sample.point));
    // AngleWithRef is signed, hence the absolute value. More than a quarter turn from the outside
    // direction means that the sample lies on the other side of the contour, in the material.
    return std::fabs(outside.AngleWithRef(towards, normal)) > M_PI / 2;
}

// Walks the inner path in equal steps of length and compares each sample's nearest contour point
// with that of the sample before. The result is the coverage ratio and a path that runs the same
// way as the contour. Fails when no sample is in the material or when the direction votes are
// equal.
bool WeldJointBuilder::AnalyseInnerPath()
{
    const CTubeEdgeList inner = WithOuterProfile(m_contour->InnerEdgeList(), m_core);
    const double length = inner.Length();
    NaturaPosition position(0.0, inner.IsClosed(), length);
    bool anyInMaterial = false;
    int covered = 0;
    int advancing = 0;
    int receding = 0;
    int lastEdge = -1;
    double lastParameter = 0.0;
    for (int k = 0; k <= AnalysisSteps; ++k) {
        const CurveParam at = inner.ParamAtNatural(position.Natura());
        if (k < AnalysisSteps)
            position = position.Add(length / AnalysisSteps);
        WeldSample sample;
        if (!ProjectSample(inner.Segment(at.index), at.parameter, sample))
            continue;
        anyInMaterial = anyInMaterial || sample.inMaterial;
        if (sample.inMaterial || sample.distance <= CoveredDistance)
            ++covered;
        const bool moved = sample.contourEdge != lastEdge || sample.contourParameter != lastParameter;
        if (k > 0 && moved) {
            // Position on the contour is ordered by edge index, then by parameter. Crossing the
            // seam of a closed contour, say from edge 3 to edge 0, counts as receding although the
            // walk goes forward, so the direction is decided by majority and not by a single step.
            if (sample.contourEdge > lastEdge ||
                (sample.contourEdge == lastEdge && sample.contourParameter > lastParameter))
                ++advancing;
            else
                ++receding;
        }
        lastEdge = sample.contourEdge;
        lastParameter = sample.contourParameter;
    }
    m_coverageRatio = double(covered) / AnalysisSteps;
    if (!anyInMaterial || advancing == receding)
        return false;
    m_innerPath = WithOuterProfile(receding > advancing ? inner.Reversed() : inner, m_core);
    return true;
}

// Adds the samples of one inner edge in path order, as few as will do: two ends where the whole
// edge can be taken as one side, a dense row where the side may change.
void WeldJointBuilder::SampleInnerEdge(const PathSegment &p_edge)
{
    const double first = p_edge.FirstParameter();
    const double last = p_edge.LastParameter();
    const double length = p_edge.Length();
    if (p_edge.Curve().GetType() == GeomAbs_Line) {
        WeldSample a, b;
        // A straight edge is judged by its ends alone: both must project, lie on the same side and
        // meet the same section curve. Otherwise it falls through to dense sampling.
        if (ProjectSample(p_edge, first, a) && ProjectSample(p_edge, last, b) &&
            a.inMaterial == b.inMaterial && a.sectionIndex == b.sectionIndex) {
            m_samples.push_back(a);
            m_samples.push_back(b);
            return;
        }
    } else {
        // A curved edge of length 12 gives int(12 / 5 + 5) = 7 steps, so eight points are tested.
        // Only if all of them project and lie outside the material are the two ends kept; the
        // first that does not ends the test.
        const int coarse = int(length / CoarseStep + CoarseExtra);
        std::vector<WeldSample> ends;
        bool consistent = true;
        for (int i = 0; i <= coarse && consistent; ++i) {
            WeldSample sample;
            consistent = ProjectSample(p_edge, first + (last - first) * i / coarse, sample) &&
                         !sample.inMaterial;
            if (consistent && (i == 0 || i == coarse))
                ends.push_back(sample);
        }
        if (consistent) {
            m_samples.insert(m_samples.end(), ends.begin(), ends.end());
            return;
        }
    }
    // The added 1 keeps the divisor above zero for very short edges. A length of 1.01 gives
    // int(20.2 + 1) = 21 steps; samples that do not project are left out.
    const int dense = int(length / DenseStep + 1);
    for (int i = 0; i <= dense; ++i) {
        WeldSample sample;
        if (ProjectSample(p_edge, first + (last - first) * i / dense, sample))
            m_samples.push_back(sample);
    }
}

std::vector<WeldRun> WeldJointBuilder::MakeRuns() const
{
    std::vector<WeldRun> runs;
    for (int i = 0; i < int(m_samples.size()); ++i) {
        if (runs.empty() || runs.back().inMaterial != m_samples[size_t(i)].inMaterial) {
            WeldRun run;
            run.inMaterial = m_samples[size_t(i)].inMaterial;
            run.first = i;
            runs.push_back(run);
        }
        runs.back().last = i;
    }
    // On a closed contour the list of samples begins at an arbitrary place, so equal sides at both
    // ends are one run. With runs 0-3, 4-7 and 8-9, the first becomes 8-3: its first index is then
    // greater than its last, and MaterialPath walks it round the end of m_samples.
    if (runs.size() > 1 && m_contourEdges.IsClosed() &&
        runs.front().inMaterial == runs.back().inMaterial) {
        runs.front().first = runs.back().first;
        runs.pop_back();
    }
    for (WeldRun &run : runs) {
        const WeldSample &first = m_samples[size_t(run.first)];
        const WeldSample &last = m_samples[size_t(run.last)];
        run.startNatura = m_contourEdges.NaturalAt({first.contourEdge, first.contourParameter});
        run.endNatura = m_contourEdges.NaturalAt({last.contourEdge, last.contourParameter});
        // A run in the material follows its own samples, wherever their
        // nearest contour points lie; a stretch of the contour between equal
        // ends would be the whole loop.
        if (run.inMaterial)
            run.path = MaterialPath(run);
        else if (run.startNatura != run.endNatura)
            run.path = m_contourEdges.SubList(run.startNatura, run.endNatura);
    }
    return runs;
}

// Tells whether two neighbouring samples are too far apart to be fitted as one curve and need a
// bridge along the section. Pairs within a distance of 1 never break; beyond that, a change of
// section curve always does.
bool WeldJointBuilder::PairBreaks(const WeldSample &p_a, const WeldSample &p_b) const
{
    if (p_a.point.Distance(p_b.point) <= PairReach)
        return false;
    if (p_a.sectionIndex != p_b.sectionIndex)
        return true;
    const gp_Pnt2d a(p_a.point.X(), p_a.point.Z());
    const gp_Pnt2d b(p_b.point.X(), p_b.point.Z());
    const CWire2d &section = m_core->Wire2d();
    // On a curved section piece a straight chord would leave the section, so only a move along the
    // tube, with X and Z unchanged to within 1e-4, stays unbroken.
    if (Geom2dAdaptor_Curve(section.curves[size_t(p_a.sectionIndex)]).GetType() != GeomAbs_Line)
        return a.Distance(b) > SameXZ;
    int index = -1;
    double parameter = 0.0;
    const double squared = section.ProjectPoint(gp_Pnt2d((a.XY() + b.XY()) / 2), index, parameter);
    // On a straight piece the chord's midpoint is tested: 0.2 off the section gives 0.04, above
    // 0.01, and breaks the pair. A midpoint without a projection does not.
    return squared > OffSectionSquared && squared < CWire2d::NoProjection;
}

void WeldJointBuilder::AppendFitted(const std::vector<gp_Pnt> &p_points, CTubeEdgeList &p_path) const
{
    if (p_points.size() < 2)
        return;
    for (const Handle(Geom_Curve) &curve :
         FitCurvesToPoints(p_points, GeomAbs_G2, CurveFitTolerance, NoCurveLengthLimit))
        p_path.Append(PathSegment(curve));
}

CTubeEdgeList WeldJointBuilder::MaterialPath(const WeldRun &p_run) const
{
    std::vector<const WeldSample *> samples;
    const int count = int(m_samples.size());
    // The index wraps because a run joined over the seam may start behind its end. Both run
    // indices must be valid positions in m_samples, or the loop would not stop.
    for (int i = p_run.first;; i = (i + 1) % count) {
        samples.push_back(&m_samples[size_t(i)]);
        if (i == p_run.last)
            break;
    }
    CTubeEdgeList path;
    if (samples.size() < 2)
        return path;
    std::vector<gp_Pnt> chain{samples.front()->point};
    for (size_t j = 1; j < samples.size(); ++j) {
        // At a break the chain so far is fitted, a bridge is laid to the new sample, and the chain
        // restarts there. Samples A, B, C, D with a break after B give a curve A-B, a bridge B-C
        // and a curve C-D. A chain of one point adds no curve, and the bridges meet at it.
        if (PairBreaks(*samples[j - 1], *samples[j])) {
            AppendFitted(chain, path);
            AppendList(path, BuildBridge(samples[j - 1]->point, samples[j]->point));
            chain.clear();
        }
        chain.push_back(samples[j]->point);
    }
    AppendFitted(chain, path);
    path.UpdateLengths();
    return path;
}

void WeldJointBuilder::Assemble(const std::vector<WeldRun> &p_runs)
{
    for (const WeldRun &run : p_runs) {
        // A contour run whose ends coincide, or a material run of a single sample, has no path.
        // Skipping it lets the next bridge span from the last real path.
        if (run.path.IsEmpty())
            continue;
        if (!m_weldJoint.IsEmpty()) {
            const CTubeEdgeList bridge = BuildBridge(ListEnd(m_weldJoint), ListStart(run.path));
            if (!bridge.IsEmpty()) {
                AppendList(m_weldJoint, bridge);
                m_weldJointShapes.push_back(bridge);
            }
        }
        AppendList(m_weldJoint, run.path);
        // The shapes list receives bridges and material paths only; stretches that follow the
        // contour itself go into the joint but not into this list.
        if (run.inMaterial)
            m_weldJointShapes.push_back(run.path);
    }
}

// Moves the start of a closed joint to its point nearest the contour's start. When no such point
// is found, the joint keeps its start.
void WeldJointBuilder::AlignStartToContour()
{
    if (!m_contourEdges.IsClosed())
        return;
    const gp_Pnt start = ListStart(m_contourEdges);
    double best = CWire2d::NoProjection;
    int hitEdge = -1;
    double hitParameter = 0.0;
    for (int e = 0; e < m_weldJoint.Count() && best >= AlignHit; ++e) {
        const PathSegment &edge = m_weldJoint.Segment(e);
        Extrema_ExtPC extrema(start, edge.Curve(), ExtremaTolerance);
        if (!extrema.IsDone())
            continue;
        for (int k = 1; k <= extrema.NbExt(); ++k) {
            if (extrema.SquareDistance(k) <= best) {
                best = extrema.SquareDistance(k);
                hitEdge = e;
                hitParameter = extrema.Point(k).Parameter();
            }
        }
    }
    if (hitEdge < 0)
        return;
    const PathSegment &edge = m_weldJoint.Segment(hitEdge);
    // Length of the edges before the hit plus the part of the hit edge up to it: with edges of 10
    // and 20 and a hit 5 into the second, the new start lies at 15.
    const double along = m_weldJoint.CumulativeLength(hitEdge - 1) +
                         GCPnts_AbscissaPoint::Length(edge.Curve(), edge.FirstParameter(),
                                                      hitParameter, ArcLengthTolerance);
    // A weld joint that does not close has no sub-list round the seam: it
    // stays as built.
    const CTubeEdgeList aligned = m_weldJoint.SubList(along, along);
    if (!aligned.IsEmpty())
        m_weldJoint = aligned;
}

CTubeEdgeList WeldJointBuilder::BuildBridge(const gp_Pnt &p_a, const gp_Pnt &p_b) const
{
    CTubeEdgeList bridge;
    // GC_MakeSegment gives no segment between coincident points, so they must not reach
    // BuildBridgeCurves. Callers read the empty list as "no bridge needed".
    if (p_a.Distance(p_b) <= SamePoint)
        return bridge;
    for (const Handle(Geom_Curve) &curve : BuildBridgeCurves(p_a, p_b))
        bridge.Append(PathSegment(curve));
    bridge.UpdateLengths();
    return bridge;
}

// Starts from the straight segment and bends it onto the section pass by pass. A curve whose
// middle is within 0.05 of the section is kept, any other is replaced by its snapped pieces, which
// the next pass tests again. It ends when a pass changes nothing or after 100 passes.
std::vector<Handle(Geom_Curve)> WeldJointBuilder::BuildBridgeCurves(const gp_Pnt &p_a,
                                                                    const gp_Pnt &p_b) const
{
    std::vector<Handle(Geom_Curve)> curves{Handle(Geom_Curve)(GC_MakeSegment(p_a, p_b).Value())};
    const CWire2d &section = m_core->Wire2d();
    for (int pass = 0; pass < BridgePasses; ++pass) {
        bool changed = false;
        std::vector<Handle(Geom_Curve)> next;
        for (const Handle(Geom_Curve) &curve : curves) {
            const gp_Pnt middle =
                curve->Value((curve->FirstParameter() + curve->LastParameter()) / 2);
            gp_Pnt onSection;
            if (ProjectOnSection(section, middle, onSection) < BridgeOnSection * BridgeOnSection) {
                next.push_back(curve);
                continue;
            }
            const std::vector<Handle(Geom_Curve)> snapped = SnapCurveToSection(curve);
            // SnapCurveToSection hands back the very same handle when it cannot fit, so comparing
            // handles shows whether there was progress. Its result is never empty, which makes
            // front() valid.
            changed = changed || snapped.front() != curve;
            next.insert(next.end(), snapped.begin(), snapped.end());
        }
        curves = std::move(next);
        if (!changed)
            break;
    }
    return curves;
}

std::vector<Handle(Geom_Curve)>
    WeldJointBuilder::SnapCurveToSection(const Handle(Geom_Curve) &p_curve) const
{
    const GeomAdaptor_Curve adaptor(p_curve);
    const double first = p_curve->FirstParameter();
    const double last = p_curve->LastParameter();
    const double length = GCPnts_AbscissaPoint::Length(adaptor);
    const int count = int(length / SnapStep + 2);
    // The curve's own ends go in unprojected, before and after the projected points, so that the
    // fitted bridge is led to the points it has to join even where these lie off the section.
    std::vector<gp_Pnt> points{p_curve->Value(first)};
    for (int i = 0; i <= count; ++i) {
        gp_Pnt onSection;
        if (ProjectOnSection(m_core->Wire2d(), p_curve->Value(first + (last - first) * i / count),
                             onSection) < CWire2d::NoProjection)
            points.push_back(onSection);
    }
    points.push_back(p_curve->Value(last));
    std::vector<Handle(Geom_Curve)> fitted =
        FitCurvesToPoints(points, GeomAbs_C2, CurveFitTolerance, NoCurveLengthLimit);
    if (fitted.empty())
        return {p_curve};
    return fitted;
}
