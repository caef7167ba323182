/*
 * Builds a lead-in curve from the point, derivative and surface normal of the contour at the start
 * position. Build makes the curve so that it ends in that point, turns it to the other side if
 * asked, and stores it as the only segment of m_guideLineEL.
 */
#include "Graph/GuideLineMaker.h"

#include "geometry/SectionProfile.h"

#include <GC_MakeArcOfCircle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pnt2d.hxx>

#include <stdexcept>

namespace {

constexpr int LineLeadIn = 0;
constexpr int ArcLeadIn = 1;

} // namespace

CGuideLineMaker::CGuideLineMaker(const NaturaPosition &p_start, const CTubeEdgeList *p_edges,
                                 bool p_directionReverse, bool p_outSideReverse, double p_angle,
                                 double p_length, int p_type)
    : m_edgeList(p_edges)
    , m_isDirectionReverse(p_directionReverse)
    , m_isOutSideReverse(p_outSideReverse)
    , m_startPoint(p_start)
    , m_angle(p_angle)
    , m_length(p_length)
    , m_type(p_type)
{}

void CGuideLineMaker::Build()
{
    const CurveParam at = m_edgeList->ParamAtNatural(m_startPoint.Natura());
    if (at.index < 0 || at.index >= m_edgeList->Count())
        throw std::out_of_range("invalid vector subscript");
    const PathSegment &segment = m_edgeList->Segment(at.index);

    gp_Pnt point;
    gp_Vec derivative;
    segment.Curve().D1(at.parameter, point, derivative);
    const gp_Dir normal = segment.NormalAt(at.parameter);

    // Emptied before the type is looked at, so an unknown type leaves no earlier result behind.
    m_guideLineEL = CTubeEdgeList();
    Handle(Geom_Curve) curve;
    gp_Vec direction = m_isDirectionReverse ? -derivative : derivative;
    const gp_Ax1 normalAxis(point, normal);
    if (m_type == LineLeadIn) {
        const double turn = m_isDirectionReverse ? m_angle : -m_angle;
        const gp_Dir along(direction.Rotated(normalAxis, turn));
        // Parameter 0 of the line is the start point, so trimming from -m_length to 0 makes the
        // curve arrive there.
        const Handle(Geom_Line) line = new Geom_Line(point, along);
        curve = new Geom_TrimmedCurve(line, -m_length, 0.0);
    } else if (m_type == ArcLeadIn) {
        const double turn = m_isDirectionReverse ? -M_PI / 2 : M_PI / 2;
        const gp_Vec side = direction.Rotated(normalAxis, turn).Normalized();
        // The sweep comes to twice the angle and the arc is m_length long: length 6 and angle 1
        // give radius 3 and sweep 2.
        const double radius = m_length / (2.0 * m_angle);
        const double sweep = m_length / radius;
        const gp_Pnt center = point.Translated(side * radius);
        // The X direction points from the centre back to the start point, which is therefore at
        // parameter 0 and 2 pi. The forward arc ends at 2 pi; the other starts at 0 and is
        // reversed, so it ends there too.
        const gp_Circ circle(gp_Ax2(center, normal, gp_Dir(-side)), radius);
        if (m_isDirectionReverse) {
            curve = GC_MakeArcOfCircle(circle, 0.0, sweep, true).Value()->Reversed();
        } else {
            curve = GC_MakeArcOfCircle(circle, 2 * M_PI - sweep, 2 * M_PI, true).Value();
        }
    } else {
        return;
    }

    // A half turn about the tangent through the start point swaps the side but leaves that end in
    // place.
    if (m_isOutSideReverse)
        curve->Rotate(gp_Ax1(point, gp_Dir(direction)), M_PI);

    PathSegment leadIn(curve);
    leadIn.SetNormal(normal);
    m_guideLineEL.Append(leadIn);
    m_guideLineEL.UpdateLengths();
}
