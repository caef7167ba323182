#pragma once

#include "geometry/CurveParam.h"

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_XYZ.hxx>

#include <vector>

// A tube section or a planar outline: an ordered chain of 2-D curves in the
// section plane (2-D x = 3-D X, 2-D y = 3-D Z) with a table of cumulative
// curve lengths.
//
// Copies share the curve handles; operations that change geometry build new
// curves, only TransformInPlace() changes the shared curve objects.  The
// length table is rebuilt by UpdateLengths() only: operations that build or
// rearrange curves leave it empty or stale.
//
// Projections return squared distances, NoProjection when nothing is found.
class CWire2d
{
public:
    static constexpr double NoProjection = 1e10;
    // A point whose squared distance to the section is this or more is no
    // point of the tube surface.
    static constexpr double FarFromSurface = 1e6;

    std::vector<Handle(Geom2d_Curve)> curves;
    // Entry i is the total arc length of curves 0 to i; empty when not computed.
    std::vector<double> lengths;

    int CurveCount() const { return int(curves.size()); }
    bool IsEmpty() const { return curves.empty(); }

    // Projection and intersection
    std::vector<gp_Pnt2d> Intersect(const Handle(Geom2d_Curve) & p_curve) const;
    double ProjectPoint(const gp_Pnt2d &p_point, int &p_index, double &p_parameter) const;
    double ProjectPointOnCurve(const gp_Pnt2d &p_point, int p_curveIndex, int &p_outIndex,
                               double &p_parameter) const;
    double ProjectPointOnCurve(const gp_Pnt2d &p_point, int p_curveIndex,
                               double &p_parameter) const;
    // The projection on the hinted curve when the point lies on it, else on the
    // whole wire; a negative hint always searches the whole wire.
    double ProjectPointWithHint(const gp_Pnt2d &p_point, int p_hintIndex, int &p_index,
                                double &p_parameter) const;
    bool FindProjection(const gp_Pnt2d &p_point, CurveParam *p_param = nullptr,
                        double *p_squaredDistance = nullptr) const;
    gp_XYZ Point2Surface(const gp_XYZ &p_point) const;

    // Orientation and order
    bool IsClosed() const;
    bool IsClockwise() const;
    CWire2d StartingAt(int p_curveIndex) const;
    CWire2d Normalized() const;

    // Normals: 3-D directions in the section plane, outwards for a clockwise wire
    gp_Dir NormalAt(int p_index, double p_parameter) const;
    gp_Dir NormalAtPoint(const gp_XYZ &p_point, int p_hintIndex) const;

    // Conversion to 3-D
    TopoDS_Wire ToWire(const gp_Pln &p_plane) const;
    // 2-D x and y along the X and Y directions of the placement.
    TopoDS_Wire ToWire(const gp_Ax2 &p_placement) const;
    TopoDS_Wire ToSectionWire() const;

    // Corners, faces and characteristic points
    gp_Pnt2d GetKnot(int p_knotIndex) const;
    std::vector<int> GetKnotIndices() const;
    bool HasNoCorners() const;
    std::vector<gp_Pnt2d> SectionPoints() const;
    bool IsOuterFlatFace(int p_curveIndex) const;

    // Transformation
    CWire2d Transformed(const gp_Trsf2d &p_trsf) const;
    CWire2d TransformedCurves(const gp_Trsf2d &p_trsf) const;
    void TransformInPlace(const gp_Trsf2d &p_trsf);

    // Natural (arc-length) addressing; the queries read the length table as it is
    void UpdateLengths();
    double CurveLength(int p_index) const;
    double CumulativeLength(int p_index) const;
    double TotalLength() const;
    CurveParam StartParam() const;
    CurveParam EndParam() const;
    gp_Pnt2d ValueAt(const CurveParam &p_param) const;
    double NaturalAt(const CurveParam &p_param) const;
    CurveParam ParamAtNatural(double p_natural) const;

    // Editing and offset
    // Rounds the corner at a knot between two straight curves with an exact
    // circular arc; false, and the wire unchanged, when that is not possible.
    bool FilletCorner(int p_knotIndex, double p_radius);
    CWire2d Offset(double p_distance, double p_tolerance) const;

private:
    const Handle(Geom2d_Curve) & CurveAt(int p_index) const;
    double TableEntry(int p_index) const;
    bool IsStraight(int p_index) const;
    std::vector<gp_Pnt2d> OffsetSamples() const;
};

// The parameter at the arc length p_length (not negative) from p_start on the
// curve, the curve's last parameter at most.
double ParameterAtLength2d(const Adaptor2d_Curve2d &p_curve, double p_length, double p_start);
