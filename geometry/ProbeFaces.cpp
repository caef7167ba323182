/*
 * Picks the section curves of a tube to be probed and works out where a probe meets them and how
 * the face runs there. The section is flat: its 2-D X and Y become X and Z in space, with Y at 0.
 * Points and tangents for a whole curve are taken at its middle parameter, so FaceProbePoint and
 * the closed-curve case of FaceChord agree on the point.
 */
#include "geometry/ProbeFaces.h"

#include "geometry/TubeCore.h"

#include <Geom2dAdaptor_Curve.hxx>

namespace {

constexpr double MinProbeFaceLength = 1.0;
constexpr int RoundTubeProbes = 4;
constexpr double MinChord = 1e-9;

double MiddleParameter(const opencascade::handle<Geom2d_Curve> &p_curve)
{
    return (p_curve->FirstParameter() + p_curve->LastParameter()) / 2.0;
}

} // namespace

std::vector<int> ChooseProbeFaces(const CTubeCore &p_core)
{
    const std::vector<int> faceIndices = p_core.FaceCurveIndices();
    const CWire2d &section = p_core.Wire2d();
    const bool anyCurve = p_core.Type() == CircleTube || p_core.Type() == ObroundTube;
    std::vector<int> chosen;
    for (int index : faceIndices) {
        const bool straight =
            Geom2dAdaptor_Curve(section.curves.at(size_t(index))).GetType() == GeomAbs_Line;
        if (!anyCurve && !straight)
            continue;
        if (section.CurveLength(index) > MinProbeFaceLength)
            chosen.push_back(index);
    }
    // Repeats the first index three more times: a circle made of the single curve 0 gives {0, 0,
    // 0, 0}.
    if (p_core.Type() == CircleTube && !chosen.empty())
        chosen.insert(chosen.end(), RoundTubeProbes - 1, chosen.front());
    return chosen;
}

TubeCoord FaceProbePoint(const CTubeCore &p_core, int p_curveIndex)
{
    const opencascade::handle<Geom2d_Curve> &curve =
        p_core.Wire2d().curves.at(size_t(p_curveIndex));
    const double middle = MiddleParameter(curve);
    const gp_Pnt2d point = curve->Value(middle);
    return {gp_Pnt(point.X(), 0, point.Y()), p_core.Wire2d().NormalAt(p_curveIndex, middle)};
}

// Adds or subtracts whole turns: -pi/2 becomes 3 pi/2, and 2 pi becomes 0. The order of the loops
// matters: a tiny negative angle can round to exactly 2 pi when the turn is added, and the second
// loop then brings it to 0.
double WrapToFullTurn(double p_angle)
{
    while (p_angle < 0.0)
        p_angle += 2 * M_PI;
    while (p_angle >= 2 * M_PI)
        p_angle -= 2 * M_PI;
    return p_angle;
}

ProbeChord FaceChord(const CTubeCore &p_core, int p_curveIndex)
{
    const opencascade::handle<Geom2d_Curve> &curve =
        p_core.Wire2d().curves.at(size_t(p_curveIndex));
    const gp_Pnt2d start = curve->Value(curve->FirstParameter());
    const gp_Pnt2d end = curve->Value(curve->LastParameter());
    // Ends that coincide give a vector of no length, from which gp_Dir2d cannot be built.
    if (start.Distance(end) > MinChord)
        return {start, end, gp_Dir2d(gp_Vec2d(start, end))};
    gp_Pnt2d point;
    gp_Vec2d tangent;
    curve->D1(MiddleParameter(curve), point, tangent);
    return {point, point, gp_Dir2d(tangent)};
}

ProbeChord RoundProbeChord(const CTubeCore &p_core, int p_curveIndex, int p_quarterTurns)
{
    const opencascade::handle<Geom2d_Curve> &curve =
        p_core.Wire2d().curves.at(size_t(p_curveIndex));
    const Geom2dAdaptor_Curve adaptor(curve);
    // A curve that is not a circle gets its plain chord, and the quarter turns have no effect.
    if (adaptor.GetType() != GeomAbs_Circle)
        return FaceChord(p_core, p_curveIndex);
    const gp_Circ2d circle = adaptor.Circle();
    // A turn about +Y takes +Z to +X: a first normal of (0, 0, 1) becomes (1, 0, 0) after one
    // quarter turn, and the point below then lies one radius from the centre along +X.
    const gp_Dir normal = FaceProbePoint(p_core, p_curveIndex)
                              .normal.Rotated(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)),
                                              p_quarterTurns * M_PI / 2.0);
    const gp_Pnt2d point = circle.Location().Translated(
        gp_Vec2d(normal.X(), normal.Z()) * circle.Radius());
    // Along the curve: the outward normal is the direction turned clockwise.
    return {point, point, gp_Dir2d(normal.Z(), -normal.X())};
}
