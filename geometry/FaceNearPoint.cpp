/*
 * Prepares one face for repeated distance questions and answers each with the library's extrema
 * search followed by a point-in-face test. The constructor finds the solver tolerances, the face's
 * parameter range and one parameter box per wire. ComesWithin reads these without changing them:
 * it solves for the nearest surface points, drops those too far away and classifies the rest
 * against a copy of the face with few wires. A surface of type GeomAbs_OtherSurface gets no
 * preparation and is answered false.
 */
#include "geometry/FaceNearPoint.h"

#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Extrema_ExtPS.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>

namespace {

// Share of the face's parameter range a wire's box is widened by, so that a
// point on the wire itself stays inside its box whatever the rounding.
constexpr double WireBoxMargin = 1e-3;

} // namespace

CFaceNearPoint::CFaceNearPoint(const TopoDS_Face &p_face)
    : m_face(p_face)
    , m_surface(p_face, Standard_False)
    , m_restricted(p_face)
{
    // The set-up of the library's point-to-face extrema, step for step.
    if (m_surface.GetType() == GeomAbs_OtherSurface)
        return;
    // The solver works in parameters, so the 3-D tolerance, at most Precision::Confusion(), is
    // converted per direction and kept from falling below PConfusion().
    const double tolerance = std::min(BRep_Tool::Tolerance(p_face), Precision::Confusion());
    m_uTolerance = std::max(m_surface.UResolution(tolerance), Precision::PConfusion());
    m_vTolerance = std::max(m_surface.VResolution(tolerance), Precision::PConfusion());
    BRepTools::UVBounds(p_face, m_u1, m_u2, m_v1, m_v2);
    for (TopoDS_Iterator wires(p_face); wires.More(); wires.Next()) {
        if (wires.Value().ShapeType() != TopAbs_WIRE)
            continue;
        WireBox box{TopoDS::Wire(wires.Value()), 0.0, 0.0, 0.0, 0.0};
        BRepTools::UVBounds(p_face, box.wire, box.uMin, box.uMax, box.vMin, box.vMax);
        m_wires.push_back(box);
    }
}

// The face with only those wires whose parameter box holds the point.
TopoDS_Face CFaceNearPoint::FaceWithWiresAround(const gp_Pnt2d &p_point) const
{
    const double uMargin = WireBoxMargin * (m_u2 - m_u1);
    const double vMargin = WireBoxMargin * (m_v2 - m_v1);
    // EmptyCopied keeps the surface, location and orientation but takes no wires, so m_face itself
    // stays unchanged while wires are added.
    TopoDS_Face reduced = TopoDS::Face(m_face.EmptyCopied());
    BRep_Builder builder;
    for (const WireBox &box : m_wires) {
        if (p_point.X() >= box.uMin - uMargin && p_point.X() <= box.uMax + uMargin &&
            p_point.Y() >= box.vMin - vMargin && p_point.Y() <= box.vMax + vMargin)
            builder.Add(reduced, box.wire);
    }
    return reduced;
}

bool CFaceNearPoint::ComesWithin(const gp_Pnt &p_point, double p_distance) const
{
    if (m_surface.GetType() == GeomAbs_OtherSurface)
        return false;
    Extrema_ExtPS extrema;
    extrema.SetFlag(Extrema_ExtFlag_MIN);
    extrema.SetAlgo(Extrema_ExtAlgo_Grad);
    extrema.Initialize(m_surface, m_u1, m_u2, m_v1, m_v2, m_uTolerance, m_vTolerance);
    extrema.Perform(p_point);
    if (!extrema.IsDone())
        return false;

    BRepClass_FaceClassifier classifier;
    for (int i = 1; i <= extrema.NbExt(); ++i) {
        double u = 0.0, v = 0.0;
        extrema.Point(i).Parameter(u, v);
        // The cheap distance test comes before the classification. It is strict: an extremum at
        // exactly p_distance does not count.
        if (m_restricted.Value(u, v).Distance(p_point) >= p_distance)
            continue;
        const gp_Pnt2d onSurface(u, v);
        classifier.Perform(FaceWithWiresAround(onSurface), onSurface, BRep_Tool::Tolerance(m_face));
        if (classifier.State() == TopAbs_IN || classifier.State() == TopAbs_ON)
            return true;
    }
    return false;
}
