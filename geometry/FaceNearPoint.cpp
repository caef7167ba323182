#include "geometry/FaceNearPoint.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Extrema_ExtPS.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>

namespace {

// Share of the face's parameter range a wire's box is widened by, so that a
// point on the wire itself stays inside its box whatever the rounding.
constexpr double WireBoxMargin = 1e-3;

// The face with only those wires whose parameter box holds the point.
TopoDS_Face FaceWithWiresAround(const TopoDS_Face &p_face, const gp_Pnt2d &p_point, double p_uMargin,
                                double p_vMargin)
{
    TopoDS_Face reduced = TopoDS::Face(p_face.EmptyCopied());
    BRep_Builder builder;
    for (TopoDS_Iterator wires(p_face); wires.More(); wires.Next()) {
        if (wires.Value().ShapeType() != TopAbs_WIRE)
            continue;
        double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
        BRepTools::UVBounds(p_face, TopoDS::Wire(wires.Value()), uMin, uMax, vMin, vMax);
        if (p_point.X() >= uMin - p_uMargin && p_point.X() <= uMax + p_uMargin &&
            p_point.Y() >= vMin - p_vMargin && p_point.Y() <= vMax + p_vMargin)
            builder.Add(reduced, wires.Value());
    }
    return reduced;
}

} // namespace

bool FaceComesWithin(const TopoDS_Face &p_face, const gp_Pnt &p_point, double p_distance)
{
    // The set-up of the library's point-to-face extrema, step for step.
    BRepAdaptor_Surface surface(p_face, Standard_False);
    if (surface.GetType() == GeomAbs_OtherSurface)
        return false;
    const double tolerance = std::min(BRep_Tool::Tolerance(p_face), Precision::Confusion());
    const double uTolerance = std::max(surface.UResolution(tolerance), Precision::PConfusion());
    const double vTolerance = std::max(surface.VResolution(tolerance), Precision::PConfusion());
    double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
    BRepTools::UVBounds(p_face, u1, u2, v1, v2);
    Extrema_ExtPS extrema;
    extrema.SetFlag(Extrema_ExtFlag_MIN);
    extrema.SetAlgo(Extrema_ExtAlgo_Grad);
    extrema.Initialize(surface, u1, u2, v1, v2, uTolerance, vTolerance);
    extrema.Perform(p_point);
    if (!extrema.IsDone())
        return false;

    BRepAdaptor_Surface restricted(p_face);
    BRepClass_FaceClassifier classifier;
    for (int i = 1; i <= extrema.NbExt(); ++i) {
        double u = 0.0, v = 0.0;
        extrema.Point(i).Parameter(u, v);
        if (restricted.Value(u, v).Distance(p_point) >= p_distance)
            continue;
        const gp_Pnt2d onSurface(u, v);
        const TopoDS_Face around =
            FaceWithWiresAround(p_face, onSurface, WireBoxMargin * (u2 - u1), WireBoxMargin * (v2 - v1));
        classifier.Perform(around, onSurface, BRep_Tool::Tolerance(p_face));
        if (classifier.State() == TopAbs_IN || classifier.State() == TopAbs_ON)
            return true;
    }
    return false;
}
