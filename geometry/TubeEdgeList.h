#pragma once

#include "geometry/CurveParam.h"
#include "geometry/NaturaPosition.h"
#include "geometry/PathSegment.h"
#include "geometry/TubeCoord.h"

#include <Bnd_Box.hxx>
#include <gp_XYZ.hxx>

#include <vector>

// One sample of an edge list: the edge, the curve parameter and the point.
struct EdgeSample
{
    int index = 0;
    double parameter = 0.0;
    gp_Pnt point;
};

// An ordered chain of edge records with the running sum of their lengths: the
// unit in which contours, cut paths, offsets, weld joints and lead-ins are
// held.  Positions are either a CurveParam (edge index and curve parameter)
// or a natural position (arc length from the start of edge 0).
//
// Append() leaves the cumulative lengths empty: callers run UpdateLengths()
// before any length query.  Bad edge indexes raise std::out_of_range.
class CTubeEdgeList
{
public:
    CTubeEdgeList() = default;
    // The records in their order, those with a null edge left out as Append
    // leaves them; the cumulative lengths are built.  Records built where the
    // list keeps them are not copied: a copy or a move of a record costs a
    // fresh curve adaptor.
    explicit CTubeEdgeList(std::vector<PathSegment> p_segments);

    // A record with a null edge is ignored.
    void Append(const PathSegment &p_segment);
    void UpdateLengths();
    // The edges take the profile (only those that have one already when
    // p_onlyLinked), in place; the cumulative lengths are built.
    void LinkSectionProfile(CSectionProfile *p_profile, bool p_onlyLinked);

    int Count() const { return int(m_edges.size()); }
    bool IsEmpty() const { return m_edges.empty(); }
    const std::vector<PathSegment> &Segments() const { return m_edges; }
    const PathSegment &Segment(int p_index) const { return m_edges.at(size_t(p_index)); }
    TopoDS_Edge EdgeAt(int p_index) const { return Segment(p_index).Edge(); }

    double Length() const;
    // Entry p_index of the cumulative lengths; 0 for -1.
    double CumulativeLength(int p_index) const;
    bool IsClosed() const;

    gp_Pnt PointAt(const CurveParam &p_param) const;
    gp_Pnt PointAtNatural(double p_natural) const;
    TubeCoord TubeCoordAt(const CurveParam &p_param) const;

    double NaturalAt(const CurveParam &p_param) const;
    double NaturalDistance(const CurveParam &p_a, const CurveParam &p_b) const;
    NaturaPosition NaturaPositionAt(const CurveParam &p_param) const;
    NaturaPosition NaturaPositionAtEdge(int p_index) const;
    NaturaPosition StartNatura() const;
    NaturaPosition EndNatura() const;
    CurveParam StartParam() const;
    CurveParam EndParam() const;
    // Beyond the total length: EndParam().  A joint belongs to the earlier edge.
    CurveParam ParamAtNatural(double p_natural) const;
    // ParamAtNatural, found from an earlier position p_before (at the length
    // p_beforeNatural, not beyond p_natural) when both lie on one edge: the
    // same position to the solver's tolerance, for a fraction of the work when
    // a walk along the list takes many positions per edge.
    CurveParam ParamAtNaturalAfter(double p_natural, const CurveParam &p_before, double p_beforeNatural) const;

    // The same point as a position on Reversed().
    CurveParam ReversedParam(const CurveParam &p_param) const;
    CTubeEdgeList Reversed() const;
    // The stretch from p_a to p_b; on a closed list p_a >= p_b runs over the seam.
    CTubeEdgeList SubList(double p_a, double p_b) const;

    void Transform(const gp_Trsf &p_trsf);
    Bnd_Box BoundingBox() const;
    gp_XYZ BoxSize() const;
    // At least six samples per edge, evenly in the parameter, both ends included.
    std::vector<EdgeSample> Sample(double p_step) const;
    // Closed and winding once round the tube axis.
    bool IsLoopAroundAxis() const;

private:
    CTubeEdgeList Piece(double p_a, double p_b) const;
    void AppendFirstPiece(const PathSegment &p_segment, double p_a, double p_b);

    std::vector<PathSegment> m_edges;
    std::vector<double> m_lengths;
};

// Chains loose edges by their end points (within 0.001), reversing edges where
// needed; appends one ordered list per chain to p_out.
void ChainEdges(const CTubeEdgeList &p_loose, std::vector<CTubeEdgeList> &p_out);
// The edges in their order, gaps wider than p_tolerance bridged by straight edges.
CTubeEdgeList JoinEdgesToList(const std::vector<PathSegment> &p_edges, double p_tolerance);
// True when some edge passes closer than p_tolerance to the point; p_hits
// (optional) gets the positions, nearest first.
bool FindPointOnEdgeList(const CTubeEdgeList &p_list, const gp_Pnt &p_point,
                         std::vector<CurveParam> *p_hits, double p_tolerance);
// The position of the list nearest to the point: the first hit of
// FindPointOnEdgeList without a bound on the distance, found without
// searching the edges whose boxes lie farther than a foot already found.
// The boxes must hold their edges, as those of edges made from curves do (a
// box taken from an edge's display polygon may miss the curve's bulges).
// False for a list on which no foot is found.
bool NearestPointOnEdgeList(const CTubeEdgeList &p_list, const gp_Pnt &p_point, CurveParam &p_hit);
// Signed angle swept about the tube axis, positive from +X towards +Z.
double WindingAngle(const CTubeEdgeList &p_list, double p_step);
bool VariesInXAndZ(const CTubeEdgeList &p_list, double p_step);
// Same union box and same length within p_tolerance.
bool IsSameEdgeSet(const CTubeEdgeList &p_a, const CTubeEdgeList &p_b, double p_tolerance);
// A copy whose edges take the profile (only those that have one already when
// p_onlyLinked), with the cumulative lengths built.
CTubeEdgeList WithSectionProfile(const CTubeEdgeList &p_list, CSectionProfile *p_profile,
                                 bool p_onlyLinked = false);
