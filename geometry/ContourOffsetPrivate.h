#pragma once

#include "geometry/ContourOffset.h"
#include "geometry/SectionProfile.h"
#include "geometry/TubeEdgeList.h"
#include "geometry/Wire2d.h"

#include <Geom_Curve.hxx>
#include <Standard_Handle.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <map>
#include <vector>

class CTubeCore;

// One fitted piece of the raw offset path, linked to its neighbours; a closed
// path is a ring.  The steps change the path only by relinking and by moving
// first and last.
struct OffsetPiece
{
    Handle(Geom_Curve) curve;
    double first = 0.0;
    double last = 0.0;
    OffsetPiece *prev = nullptr;
    OffsetPiece *next = nullptr;
    double length = 0.0;
    int edgeIndex = -1;
    bool isJoin = false;
    // Curves that close the gap to the next piece, made by the last step.
    std::vector<Handle(Geom_Curve)> bridges;
};

// The points of one edge's offset, or of the round join at its end.
struct OffsetWorkItem
{
    int edgeIndex = 0;
    bool isJoin = false;
    std::vector<gp_Pnt> points;
};

// Exact offset points of an edge, and exact points halfway between those of
// curved stretches that the curves fitted to them must pass.
struct OffsetSamples
{
    std::vector<gp_Pnt> points;
    std::vector<gp_Pnt> checks;
};

// Where two pieces cross: the parameter on each.
struct OffsetCrossing
{
    OffsetPiece *a = nullptr;
    OffsetPiece *b = nullptr;
    double onA = 0.0;
    double onB = 0.0;
};

// The state of one contour offset.  The working segments point to the
// object's own profile: the object is neither copied nor moved.
class OffsetAlgPrivate
{
public:
    OffsetAlgPrivate(const CTubeEdgeList &p_path, const CTubeCore *p_tube, double p_distance,
                     bool p_outer);
    OffsetAlgPrivate(const OffsetAlgPrivate &) = delete;
    OffsetAlgPrivate &operator=(const OffsetAlgPrivate &) = delete;

    static void Delete(OffsetAlgPrivate *p_private);

    OffsetFailure Offset(CTubeEdgeList &p_result);

    // The offset of one point of the path; false when the walk round the
    // section finds no point at the distance or a search does not converge.
    bool OffsetPoint(int p_curve, double p_u, const gp_Pnt &p_point, const gp_Dir &p_tangent,
                     const gp_Dir &p_normal, gp_Pnt &p_result) const;

    // The path as given: a zero distance returns it, as the working segments
    // point to a profile that ends with this object.
    CTubeEdgeList input;
    CTubeEdgeList edges;
    CWire2d section;
    double distance = 0.0;
    CWire2d quarters;
    CSectionProfile profile;
    // The step between the exact points of curved stretches that a fit
    // tries first; finer steps follow where the fit misses its checks.  The
    // finest step alone fits the dense points in one go.
    double firstSampleStep = 0.5;

private:
    gp_Dir OffsetDirection(int p_edge, double p_u) const;
    gp_Dir EndNormal(int p_edge) const;
    bool NeedsJoin(int p_edge) const;
    // Whether section curve p_curve is a straight line, and whether a point
    // lies on the face it bounds.
    bool IsFlatFace(int p_curve) const;
    bool LiesOnFlatFace(const gp_Pnt &p_point, int p_curve) const;
    bool OffsetOnFlatFace(const gp_Pnt &p_point, const gp_Dir &p_tangent, const gp_Dir &p_normal,
                          int p_curve, gp_Pnt &p_result) const;
    void ProjectOnEdgeSection(int p_edge, const gp_Pnt &p_point, int &p_curve, double &p_u) const;
    gp_Pnt OffsetPointAt(int p_edge, double p_t) const;
    void SampleCurvedEdge(int p_edge, double p_t0, double p_t1, double p_step,
                          OffsetSamples &p_samples) const;
    void SampleLineEdge(int p_edge, double p_step, OffsetSamples &p_samples) const;
    std::vector<Handle(Geom_Curve)> FitEdgeOffset(int p_edge) const;
    void JoinPoints(int p_edge, std::vector<gp_Pnt> &p_points) const;
    // The round join at the end of the edge as the exact circular arc when
    // the whole of it lies on one flat face; null otherwise.
    Handle(Geom_Curve) FlatJoinArc(int p_edge) const;
    OffsetPiece *BuildPieces(std::vector<OffsetPiece> &p_pieces) const;
    OffsetPiece *TrimCrossings(OffsetPiece *p_start, OffsetFailure &p_failure) const;
    OffsetPiece *RemoveLoops(OffsetPiece *p_start) const;
    void BuildEdgeList(OffsetPiece *p_start, CTubeEdgeList &p_result) const;
};
