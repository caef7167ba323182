#include "geometry/EdgeStations.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>
#include <math.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int StationKronrodOrder = 15;
constexpr int StationGaussOrder = 7;
// A piece whose two rules differ by more than this (mm) is halved, at most
// StationHalvings times over.
constexpr double StationPieceTolerance = 1e-9;
constexpr int StationHalvings = 6;
// The largest sum of the pieces' differences, and the largest difference
// from the library's length (mm), that still give the stations: far inside
// the overlap tolerance.
constexpr double StationLengthAgreement = 1e-6;
// A station's arc length is solved to this (mm).
constexpr double StationArcTolerance = 1e-9;
constexpr int StationNewtonSteps = 40;

// The 15-point Kronrod rule and the 7-point Gauss rule on its odd points.
struct StationQuadrature
{
    std::array<double, StationKronrodOrder> points{};
    std::array<double, StationKronrodOrder> kronrodWeights{};
    std::array<double, StationGaussOrder> gaussWeights{};
};

const StationQuadrature &Quadrature()
{
    static const StationQuadrature rule = [] {
        math_Vector points(1, StationKronrodOrder);
        math_Vector weights(1, StationKronrodOrder);
        math::KronrodPointsAndWeights(StationKronrodOrder, points, weights);
        math_Vector gaussPoints(1, StationGaussOrder);
        math_Vector gaussWeights(1, StationGaussOrder);
        math::OrderedGaussPointsAndWeights(StationGaussOrder, gaussPoints, gaussWeights);
        StationQuadrature made;
        for (int i = 0; i < StationKronrodOrder; ++i) {
            made.points[size_t(i)] = points(i + 1);
            made.kronrodWeights[size_t(i)] = weights(i + 1);
        }
        for (int i = 0; i < StationGaussOrder; ++i)
            made.gaussWeights[size_t(i)] = gaussWeights(i + 1);
        return made;
    }();
    return rule;
}

double CurveSpeed(const Adaptor3d_Curve &p_curve, double p_u)
{
    gp_Pnt point;
    gp_Vec derivative;
    p_curve.D1(p_u, point, derivative);
    return derivative.Magnitude();
}

// The arc length from p_a to p_b by the Kronrod rule, and how far the Gauss
// rule on the same points lies from it (a bound of the Kronrod rule's error
// on a smooth speed).
struct PieceLength
{
    double length = 0.0;
    double spread = 0.0;
};

PieceLength KronrodLength(const Adaptor3d_Curve &p_curve, double p_a, double p_b)
{
    const StationQuadrature &rule = Quadrature();
    const double half = (p_b - p_a) / 2;
    const double middle = (p_a + p_b) / 2;
    double kronrod = 0.0;
    double gauss = 0.0;
    for (int i = 0; i < StationKronrodOrder; ++i) {
        const double speed = CurveSpeed(p_curve, middle + half * rule.points[size_t(i)]);
        kronrod += rule.kronrodWeights[size_t(i)] * speed;
        if (i % 2 == 1)
            gauss += rule.gaussWeights[size_t(i / 2)] * speed;
    }
    return {kronrod * half, std::abs(kronrod - gauss) * std::abs(half)};
}

// One piece of the curve's parameter range with its arc length.
struct StationPiece
{
    double a = 0.0;
    double b = 0.0;
    PieceLength length;
};

// The pieces of [p_a, p_b], halved until the rules agree or the halvings run out.
void AppendPieces(const Adaptor3d_Curve &p_curve, double p_a, double p_b, int p_halvings,
                  std::vector<StationPiece> &p_pieces)
{
    const PieceLength length = KronrodLength(p_curve, p_a, p_b);
    if (length.spread <= StationPieceTolerance || p_halvings == 0) {
        p_pieces.push_back({p_a, p_b, length});
        return;
    }
    const double middle = (p_a + p_b) / 2;
    AppendPieces(p_curve, p_a, middle, p_halvings - 1, p_pieces);
    AppendPieces(p_curve, middle, p_b, p_halvings - 1, p_pieces);
}

// The parameter of the piece at arc length p_s from its start: Newton's
// method kept inside the bracket that each step narrows; none when it does
// not settle.
std::optional<double> ParameterInPiece(const Adaptor3d_Curve &p_curve, const StationPiece &p_piece,
                                       double p_s)
{
    const double a = p_piece.a;
    const double b = p_piece.b;
    const double pieceLength = p_piece.length.length;
    if (pieceLength <= 0.0)
        return a;
    double low = a;
    double high = b;
    double u = a + (b - a) * std::clamp(p_s / pieceLength, 0.0, 1.0);
    for (int step = 0; step < StationNewtonSteps; ++step) {
        const double miss = KronrodLength(p_curve, a, u).length - p_s;
        if (std::abs(miss) <= StationArcTolerance)
            return u;
        (miss > 0 ? high : low) = u;
        const double speed = CurveSpeed(p_curve, u);
        double next = speed > 0.0 ? u - miss / speed : (low + high) / 2;
        if (!(next > low && next < high))
            next = (low + high) / 2;
        if (next == u)
            return std::nullopt;
        u = next;
    }
    return std::nullopt;
}

// The pieces of the curve: every span of a spline (between two knots), the
// whole range otherwise, each halved where the rules disagree.
std::vector<StationPiece> CurvePieces(const BRepAdaptor_Curve &p_curve)
{
    const int count = p_curve.NbIntervals(GeomAbs_CN);
    TColStd_Array1OfReal ends(1, count + 1);
    p_curve.Intervals(ends, GeomAbs_CN);
    ends(1) = p_curve.FirstParameter();
    ends(count + 1) = p_curve.LastParameter();
    std::vector<StationPiece> pieces;
    for (int i = 1; i <= count; ++i)
        AppendPieces(p_curve, ends(i), ends(i + 1), StationHalvings, pieces);
    return pieces;
}

// How far the vertex lies from the nearer end of the curve.
double DistanceFromCurveEnds(const TopoDS_Vertex &p_vertex, const gp_Pnt &p_start,
                             const gp_Pnt &p_end)
{
    const gp_Pnt point = BRep_Tool::Pnt(p_vertex);
    return std::min(point.Distance(p_start), point.Distance(p_end));
}

} // namespace

EdgeStations::EdgeStations(const TopoDS_Edge &p_edge)
{
    try {
        TopoDS_Vertex first, last;
        TopExp::Vertices(p_edge, first, last);
        if (first.IsNull() || last.IsNull() || !BRep_Tool::IsGeometric(p_edge))
            return;
        const BRepAdaptor_Curve curve(p_edge);
        const std::vector<StationPiece> pieces = CurvePieces(curve);
        double total = 0.0;
        double spread = 0.0;
        for (const StationPiece &piece : pieces) {
            total += piece.length.length;
            spread += piece.length.spread;
        }
        // The library's overlap check samples at quarters of the library's
        // own length, which misses the true one on some curves (a long
        // ellipse, by a percent): the stations stand for its samples only
        // where the two agree.
        if (!(spread <= StationLengthAgreement) ||
            !(std::abs(GCPnts_AbscissaPoint::Length(curve) - total) <= StationLengthAgreement))
            return;
        m_points.front() = curve.Value(pieces.front().a);
        m_points.back() = curve.Value(pieces.back().b);
        size_t piece = 0;
        double before = 0.0; // the arc length up to the piece's start
        for (int k = 1; k + 1 < Count; ++k) {
            const double s = total * k / (Count - 1);
            while (piece + 1 < pieces.size() && before + pieces[piece].length.length < s) {
                before += pieces[piece].length.length;
                ++piece;
            }
            const std::optional<double> u = ParameterInPiece(curve, pieces[piece], s - before);
            if (!u)
                return;
            m_points[size_t(k)] = curve.Value(*u);
        }
        m_vertexSlack = std::max(DistanceFromCurveEnds(first, m_points.front(), m_points.back()),
                                 DistanceFromCurveEnds(last, m_points.front(), m_points.back()));
        m_known = true;
    } catch (const Standard_Failure &) {
        m_known = false;
    }
}

bool AreTwinEdges(const EdgeStations &p_a, const EdgeStations &p_b, double p_distance)
{
    if (!p_a.IsKnown() || !p_b.IsKnown())
        return false;
    const double reach = p_distance - std::max(p_a.VertexSlack(), p_b.VertexSlack());
    const auto within = [&](bool p_opposite) {
        for (int k = 0; k < EdgeStations::Count; ++k) {
            const int other = p_opposite ? EdgeStations::Count - 1 - k : k;
            if (!(p_a.Points()[size_t(k)].Distance(p_b.Points()[size_t(other)]) <= reach))
                return false;
        }
        return true;
    };
    return within(false) || within(true);
}
