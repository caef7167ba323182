/*
 * Maps flat points onto a tube of arbitrary section by arc length. The constructor prepares the
 * outer wire, finds the arc length of its top point and notes which curves are bent; Map adds the
 * flat x to that offset, wraps the sum round the section and reads the point there. Map changes no
 * member, and the last curve index is kept per thread.
 */
#include "import/ShellTubeGeneralCoatAlgorithm.h"

#include <GCE2d_MakeSegment.hxx>
#include <Geom2dAdaptor_Curve.hxx>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MaxSquaredProjection = 1e9;

// Per thread: the wrap maps on many threads through one algorithm object.
thread_local int t_lastCurve = 0;

} // namespace

ShellTubeGeneralCoatAlgorithm::ShellTubeGeneralCoatAlgorithm(const CTubeCore &p_core)
    : PointCoatAlgorithm(p_core)
{
    // The lengths are refreshed on a copy before it is stored, ahead of the arc-length queries
    // below.
    CWire2d section = p_core.Wire2d();
    section.UpdateLengths();
    m_tubeCore.SetOuterWire2d(section);
    const CWire2d &outer = m_tubeCore.Wire2d();

    // The ray is as long as the section is high, and a segment of no length cannot be built, hence
    // the test. The highest hit is taken, as an inward fold can give several.
    const gp_Pnt2d up(0.0, m_tubeCore.SizeZ());
    if (up.Y() > 0.0) {
        std::vector<gp_Pnt2d> hits =
            outer.Intersect(GCE2d_MakeSegment(gp_Pnt2d(0.0, 0.0), up).Value());
        std::stable_sort(hits.begin(), hits.end(),
                         [](const gp_Pnt2d &p_a, const gp_Pnt2d &p_b) { return p_a.Y() > p_b.Y(); });
        int index = -1;
        double parameter = 0.0;
        if (!hits.empty() && outer.ProjectPoint(hits.front(), index, parameter) < MaxSquaredProjection)
            m_topOffset = outer.NaturalAt({index, parameter});
    }
    m_sectionLength = outer.IsEmpty() ? 0.0 : outer.TotalLength();
    for (const Handle(Geom2d_Curve) & curve : outer.curves)
        m_curvedCurves.push_back(Geom2dAdaptor_Curve(curve).GetType() != GeomAbs_Line);
}

gp_Pnt ShellTubeGeneralCoatAlgorithm::Map(const gp_Pnt &p_flat, bool *p_curved,
                                          int *p_curveIndex) const
{
    // Into [0, section length]: the wrapped [-L/2, L/2] shifted by half a turn.
    const double half = m_sectionLength / 2.0;
    // With a section of length 100, a top offset of 30 and a flat x of 80, 30 + 80 - 50 = 60 wraps
    // to -40, and adding 50 gives 10, the same place as 110.
    const double natural = WrapUnrolled(m_topOffset + p_flat.X() - half, half) + half;
    const CWire2d &outer = m_tubeCore.Wire2d();
    const CurveParam at = outer.ParamAtNatural(natural);
    const gp_Pnt2d point = outer.ValueAt(at);
    t_lastCurve = at.index;
    if (p_curved != nullptr)
        *p_curved = m_curvedCurves.at(size_t(at.index));
    if (p_curveIndex != nullptr)
        *p_curveIndex = at.index;
    return gp_Pnt(point.X(), p_flat.Y(), point.Y());
}

// Belongs to the latest Map call on this thread, through whichever object of this class, so it
// must be read before the next call.
int ShellTubeGeneralCoatAlgorithm::LastCurveIndex() const
{
    return t_lastCurve;
}
