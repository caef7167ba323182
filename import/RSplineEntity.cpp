/*
 * Turns a spline's control points, weights and flat knots into one B-spline edge, and moves the
 * stored points when the entity is translated, scaled or rotated. Building goes in a fixed order:
 * the degree comes from the list lengths, the flat knots are folded into distinct knots with
 * multiplicities, interior knots that are too multiple are lowered, and then the curve is made.
 * The lowering replaces poles, weights, knots and multiplicities together, because the next knot
 * is judged on all of them. The fit points are copied and moved with the rest but play no part in
 * the edge.
 */
#include "RSplineEntity.h"

#include "import/DxfGeometry.h"

#include <BSplCLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_RangeError.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <cmath>
#include <stdexcept>

namespace {

// Serves both the check of a break and the knot removal itself, so the two accept the same
// deviation.
constexpr double KnotRemovalTolerance = 0.05;

} // namespace

RSplineEntity::RSplineEntity(int p_degree, int p_knotCount, int p_controlCount, int p_fitCount,
                             int p_flags, const gp_Vec &p_startTangent, const gp_Vec &p_endTangent)
    : m_degree(p_degree), m_knotCount(p_knotCount), m_controlCount(p_controlCount),
      m_fitCount(p_fitCount), m_flags(p_flags), m_periodic((p_flags & Periodic) != 0),
      m_startTangent(p_startTangent), m_endTangent(p_endTangent)
{
}

// A weight list whose length differs from the control points is ignored as a whole, which also
// keeps the index into m_weights in AddToCompound within range.
bool RSplineEntity::IsRational() const
{
    if (m_weights.size() != m_controlPoints.size())
        return false;
    return std::any_of(m_weights.begin(), m_weights.end(),
                       [](double p_weight) { return std::abs(p_weight - 1.0) > 1e-12; });
}

// Overwrites m_periodic and m_degree with the values the curve is built with. The edge is added
// last, so a throw on the way leaves p_compound as it was.
void RSplineEntity::AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound)
{
    m_periodic = false;
    // A flat knot list has one entry per pole plus the degree plus one: 12 knots and 8 control
    // points give 12 - 8 - 1 = 3.
    m_degree = m_knots.size() - m_controlPoints.size() - 1;
    if (m_knots.isEmpty() || m_controlPoints.isEmpty())
        throw Standard_RangeError("NCollection_Array1::Create");
    // The curve below refuses such a degree too, but the knot reduction
    // before it would write past its arrays with it.
    if (m_degree < 1 || m_degree > Geom_BSplineCurve::MaxDegree())
        throw Standard_ConstructionError("BSpline curve: invalid degree");

    // The library arrays count from 1, the Qt lists from 0.
    TColStd_Array1OfReal flatKnots(1, m_knots.size());
    for (int i = 0; i < m_knots.size(); ++i)
        flatKnots(i + 1) = m_knots[i];
    // For 0 0 0 0 1 1 1 1 2 2 2 2 this gives three distinct knots, each with multiplicity 4.
    const int distinctCount = BSplCLib::KnotsLength(flatKnots, false);
    Handle(TColStd_HArray1OfReal) knots = new TColStd_HArray1OfReal(1, distinctCount);
    Handle(TColStd_HArray1OfInteger) mults = new TColStd_HArray1OfInteger(1, distinctCount);
    BSplCLib::Knots(flatKnots, knots->ChangeArray1(), mults->ChangeArray1(), false);

    const bool rational = IsRational();
    Handle(TColgp_HArray1OfPnt) poles = new TColgp_HArray1OfPnt(1, m_controlPoints.size());
    Handle(TColStd_HArray1OfReal) weights = new TColStd_HArray1OfReal(1, m_controlPoints.size());
    for (int i = 0; i < m_controlPoints.size(); ++i) {
        poles->SetValue(i + 1, m_controlPoints[i]);
        weights->SetValue(i + 1, rational ? m_weights[i] : 1.0);
    }

    // The curve cannot carry an interior knot of a multiplicity above its
    // degree; such a knot is brought down to the degree where the curve
    // allows it within the tolerance.
    // The library removes one multiplicity of a knot where the curve breaks
    // (degree + 1) by dropping a pole without checking, so the break itself
    // is checked here first.
    int flatIndex = 0;
    // The end knots are left out because they may keep a multiplicity of degree + 1.
    for (int k = knots->Lower() + 1; k <= knots->Upper() - 1; ++k) {
        const int mult = mults->Value(k);
        flatIndex += mults->Value(k - 1);
        if (unsigned(mult) <= unsigned(m_degree))
            continue;
        // flatIndex counts the flat knots before knot k. In the example of degree 3, knot 2 has 4
        // before it, so the last pole left of the break is 4 + 4 - 3 - 1 = 4, and poles 4 and 5
        // must nearly coincide.
        const int lastLeftPole = flatIndex + mult - m_degree - 1;
        if (mult == m_degree + 1 && lastLeftPole >= 1 && lastLeftPole < poles->Upper() &&
            poles->Value(lastLeftPole).Distance(poles->Value(lastLeftPole + 1)) > KnotRemovalTolerance)
            throw std::runtime_error("Fail to remove knot.");
        // Each multiplicity taken away costs one pole: 8 poles at degree 3 with a knot of
        // multiplicity 4 leave 7.
        const int poleCount = poles->Length() + m_degree - mult;
        Handle(TColgp_HArray1OfPnt) newPoles = new TColgp_HArray1OfPnt(1, poleCount);
        Handle(TColStd_HArray1OfReal) newWeights = new TColStd_HArray1OfReal(1, poleCount);
        Handle(TColStd_HArray1OfReal) newKnots = new TColStd_HArray1OfReal(1, distinctCount);
        Handle(TColStd_HArray1OfInteger) newMults =
            new TColStd_HArray1OfInteger(1, distinctCount);
        if (!BSplCLib::RemoveKnot(k, m_degree, m_degree, false, poles->Array1(),
                                  rational ? &weights->Array1() : nullptr, knots->Array1(),
                                  mults->Array1(), newPoles->ChangeArray1(),
                                  rational ? &newWeights->ChangeArray1() : nullptr,
                                  newKnots->ChangeArray1(), newMults->ChangeArray1(),
                                  KnotRemovalTolerance))
            throw std::runtime_error("Fail to remove knot.");
        // All four must change together: the next turn adds the lowered multiplicity to flatIndex,
        // which then matches the shortened pole list.
        poles = newPoles;
        weights = newWeights;
        knots = newKnots;
        mults = newMults;
    }

    Handle(Geom_BSplineCurve) curve =
        rational ? new Geom_BSplineCurve(poles->Array1(), weights->Array1(), knots->Array1(),
                                         mults->Array1(), m_degree, false)
                 : new Geom_BSplineCurve(poles->Array1(), knots->Array1(), mults->Array1(),
                                         m_degree, false);
    DxfGeometry::AddCurveEdge(p_builder, p_compound, curve);
}

QSharedPointer<REntity> RSplineEntity::Clone() const
{
    // The constructor sets m_periodic from the flags again, whatever AddToCompound has made of it
    // here; the lists are not constructor arguments and are copied one by one.
    auto copy = QSharedPointer<RSplineEntity>::create(m_degree, m_knotCount, m_controlCount,
                                                      m_fitCount, m_flags, m_startTangent,
                                                      m_endTangent);
    copy->m_controlPoints = m_controlPoints;
    copy->m_fitPoints = m_fitPoints;
    copy->m_weights = m_weights;
    copy->m_knots = m_knots;
    return copy;
}

// The tangents are directions, so a shift leaves them alone.
void RSplineEntity::Translate(double p_dx, double p_dy, double p_dz)
{
    const gp_Vec shift(p_dx, p_dy, p_dz);
    for (gp_Pnt &point : m_controlPoints)
        point.Translate(shift);
    for (gp_Pnt &point : m_fitPoints)
        point.Translate(shift);
}

void RSplineEntity::Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double)
{
    for (gp_Pnt &point : m_controlPoints)
        DxfGeometry::ScaleAsLinePoint(point, p_centre, p_fx, p_fy);
    for (gp_Pnt &point : m_fitPoints)
        DxfGeometry::ScaleAsLinePoint(point, p_centre, p_fx, p_fy);
}

void RSplineEntity::Rotate(const gp_Pnt &p_centre, double p_angle)
{
    for (gp_Pnt &point : m_controlPoints)
        DxfGeometry::RotateAboutZ(point, p_centre, p_angle);
    for (gp_Pnt &point : m_fitPoints)
        DxfGeometry::RotateAboutZ(point, p_centre, p_angle);
    // Directions turn without a centre, and their z stays because the turn is about the Z axis.
    for (gp_Vec *tangent : {&m_startTangent, &m_endTangent}) {
        double x = tangent->X();
        double y = tangent->Y();
        DxfGeometry::TurnVector(x, y, p_angle);
        tangent->SetX(x);
        tangent->SetY(y);
    }
}
