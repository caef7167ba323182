/*
 * Finds the parameter that lies a given arc length from the current one on a curve, so that
 * repeated calls walk along it. The constructor sorts the curve into one of three kinds: 0, where
 * length is proportional to parameter; 1, a single smooth span; 2, several smooth pieces with a
 * table of running lengths. ParameterAt divides for kind 0 and otherwise searches for a root of
 * the speed integral, with ArcLengthSolver as the fallback. For kind 2 the current parameter, its
 * piece and the length up to it must change together, or the next step starts from a wrong length.
 */
#include "geometry/CurveAbscissa.h"

#include "geometry/ArcLengthSolver.h"

#include <Adaptor3d_Curve.hxx>
#include <CPnts_AbscissaPoint.hxx>
#include <CPnts_MyGaussFunction.hxx>
#include <CPnts_MyRootFunction.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Circ.hxx>
#include <math_FunctionRoot.hxx>
#include <math_GaussSingleIntegration.hxx>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// The integrand of every arc-length integral: the speed of the curve.  D1
// rather than DN: adaptors of B-splines evaluate D1 from their cached span.
double CurveSpeed(const double p_u, void *const p_curve)
{
    gp_Pnt point;
    gp_Vec derivative;
    static_cast<const Adaptor3d_Curve *>(p_curve)->D1(p_u, point, derivative);
    return derivative.Magnitude();
}

// A stretch of a smooth piece no longer than this share of the piece is
// integrated by one Gauss rule of this many points, exact for polynomials of
// degree 11: the speed over such a stretch is that to rounding.
constexpr double ShortStretchShare = 1.0 / 8.0;
constexpr int ShortStretchGaussPoints = 6;

// The integration callbacks take a plain void pointer; CurveSpeed casts it back to a const curve,
// so nothing is modified through it.
void *CurveAddress(const Adaptor3d_Curve *p_curve)
{
    return const_cast<Adaptor3d_Curve *>(p_curve);
}

// Two poles without weights give a straight segment run at constant speed, so one derivative
// yields the ratio for the whole curve. Ask only for Bezier and B-spline curves, the types that
// have poles.
bool IsTwoPoleCurve(const Adaptor3d_Curve &p_curve)
{
    return p_curve.NbPoles() == 2 && !p_curve.IsRational();
}

} // namespace

// Only the address of the curve is kept, so the curve must outlive this object.
CCurveAbscissa::CCurveAbscissa(const Adaptor3d_Curve &p_curve, double p_tol)
    : m_param(p_curve.FirstParameter())
    , m_curve(&p_curve)
    , m_tolerance(p_tol)
    , m_gaussTolerance(p_tol / 10.0)
    , m_last(p_curve.LastParameter())
    , m_first(p_curve.FirstParameter())
{
    m_type = ComputeType(p_curve, m_ratio);
    // The root search may run one full range past the end: up to 4 for a curve over [0, 2].
    if (m_type == 1)
        m_upperBound = 2.0 * m_last - m_first;
    if (m_type == 2) {
        m_nbIntervals = p_curve.NbIntervals(GeomAbs_CN);
        TColStd_Array1OfReal bounds(1, m_nbIntervals + 1);
        p_curve.Intervals(bounds, GeomAbs_CN);
        m_knots.assign(bounds.begin(), bounds.end());

        double length = 0.0;
        for (int i = 0; i < m_nbIntervals; ++i) {
            length +=
                CPnts_AbscissaPoint::Length(p_curve, m_knots[i], m_knots[i + 1], m_lengthTolerance);
            // Entry i is the length from the start of the curve to knot i + 1. Pieces of length 3
            // and 4 give 3, 7 and, with the total repeated after the loop, 7.
            m_cumLengths.push_back(length);
        }
        m_cumLengths.push_back(length);
        UpdateLength();
    }
    m_gaussOrder = GaussOrder();
}

// p_ratio is the length per unit of parameter and is set only when the result is 0. Curves with
// several smooth intervals are picked out first, whatever their type.
int CCurveAbscissa::ComputeType(const Adaptor3d_Curve &p_curve, double &p_ratio)
{
    if (p_curve.NbIntervals(GeomAbs_CN) > 1)
        return 2;

    switch (p_curve.GetType()) {
    case GeomAbs_Line:
        p_ratio = 1.0;
        return 0;
    case GeomAbs_Circle:
        p_ratio = p_curve.Circle().Radius();
        return 0;
    case GeomAbs_BezierCurve:
        if (!IsTwoPoleCurve(p_curve))
            return 1;
        p_ratio = p_curve.DN(0.0, 1).Magnitude();
        return 0;
    case GeomAbs_BSplineCurve:
        if (!IsTwoPoleCurve(p_curve))
            return 1;
        p_ratio = p_curve.DN(p_curve.FirstParameter(), 1).Magnitude();
        return 0;
    default:
        return 1;
    }
}

// The number of Gauss points grows with the complexity of the curve, up to 24: a cubic Bezier gets
// 6, a B-spline with 4 poles gets 7.
int CCurveAbscissa::GaussOrder() const
{
    switch (m_curve->GetType()) {
    case GeomAbs_Line:
        return 2;
    case GeomAbs_Parabola:
        return 5;
    case GeomAbs_BezierCurve:
        return std::min(2 * m_curve->Degree(), 24);
    case GeomAbs_BSplineCurve:
        return std::min(2 * m_curve->NbPoles() - 1, 24);
    default:
        return 10;
    }
}

// When no parameter is found this throws and m_param keeps its old value, but Parameter() then
// throws too until a later search succeeds or SetParameter is called.
double CCurveAbscissa::ParameterAt(double p_s)
{
    const double u0 = m_param;
    if (m_type == 0) {
        // A zero step is handled apart, since a ratio of 0 would turn it into 0 / 0.
        const double u = p_s == 0.0 ? u0 : u0 + p_s / m_ratio;
        // A length-proportional curve of length 0 has no parameter at any length.
        if (!std::isfinite(u)) {
            m_done = false;
            throw std::runtime_error("ParameterAt Error");
        }
        m_done = true;
        m_param = u;
        return m_param;
    }

    if (m_type == 2 && !(m_cumLengths.back() > 0.0) && p_s != 0.0) {
        m_done = false;
        throw std::runtime_error("ParameterAt Error");
    }

    // The guess reuses the rate of the last step: 0.5 of parameter over length 2 gives 0.25, so a
    // step of 4 starts at u0 + 1. Without a usable rate the speed at u0 serves; if that is zero
    // the guess is not finite and the direct search is skipped.
    const double start = m_paramPerLength > 0.0 && std::isfinite(m_paramPerLength)
                             ? u0 + p_s * m_paramPerLength
                             : u0 + p_s / m_curve->DN(u0, 1).Magnitude();
    m_done = false;
    if (std::isfinite(start) && start < m_last)
        SolveParameter(p_s, u0, start);

    if (!m_done) {
        const std::optional<double> parameter =
            ArcLengthSolver(m_lengthTolerance).Solve(*m_curve, p_s, u0);
        if (!parameter)
            throw std::runtime_error("ParameterAt Error");
        m_done = true;
        // The solver knows nothing of the pieces, so the piece and the length are found afresh
        // from its result.
        m_param = *parameter;
        UpdateLength();
    }
    if (p_s != 0.0)
        m_paramPerLength = (m_param - u0) / p_s;
    return m_param;
}

void CCurveAbscissa::SolveParameter(double p_s, double p_u0, double p_guess)
{
    switch (m_type) {
    case 0:
        m_param = p_u0 + p_s / m_ratio;
        m_done = true;
        return;
    case 1:
        SolveParametrised(p_s, p_u0, p_guess);
        return;
    default:
        SolveComposite(p_s, p_u0, p_guess);
        return;
    }
}

void CCurveAbscissa::SolveParametrised(double p_s, double p_u0, double p_guess)
{
    CPnts_MyRootFunction function;
    function.Init(CurveSpeed, CurveAddress(m_curve), m_gaussOrder);
    // The root is where the speed integrated from p_u0 equals p_s. m_param is written only on
    // success, which leaves the fallback its starting state.
    function.Init(p_u0, p_s, m_gaussTolerance);
    const math_FunctionRoot root(function, p_guess, m_tolerance, p_u0, m_upperBound, 100);
    if (root.IsDone()) {
        m_done = true;
        m_param = root.Root();
    }
}

void CCurveAbscissa::SolveComposite(double p_s, double p_u0, double p_guess)
{
    if (p_s == 0.0) {
        m_param = p_u0;
        m_done = true;
        return;
    }

    // The target is measured from the start of the curve and capped at the total. With running
    // lengths 3 and 7, a step of 4 from length 2 aims at 6 and lands in the second piece.
    const double target = std::min(m_lengthAtParam + p_s, m_cumLengths.back());
    int piece = m_interval;
    while (piece < m_nbIntervals && m_cumLengths[piece] < target)
        ++piece;
    if (piece >= m_nbIntervals) {
        m_param = m_last;
        m_done = true;
        return;
    }

    double u0 = p_u0;
    double s = p_s;
    double guess = p_guess;
    const double pieceEnd = m_knots[piece + 1];
    if (piece != m_interval) {
        u0 = m_knots[piece];
        // In a later piece the integral starts at that piece's first knot, so the length already
        // covered is taken off: 6 - 3 = 3 in the example above.
        s = target - m_cumLengths[piece - 1];
        guess = u0 + s / m_cumLengths[piece] * (pieceEnd - u0);
    }

    const double low = std::min(u0, pieceEnd);
    const double high = std::max(u0, pieceEnd);
    const double width = high - low;
    const double previous = m_param;
    SolveParameterInBounds(low - width, high + width, u0, s, guess);
    if (!m_done)
        return;
    // The widened bounds admit roots behind the start. Such a root is dropped and the old
    // parameter restored, so ParameterAt turns to the solver.
    if (m_param < u0) {
        m_param = previous;
        m_done = false;
        return;
    }
    m_lengthAtParam = target;
    m_interval = piece;
}

void CCurveAbscissa::SolveParameterInBounds(double p_lower, double p_upper, double p_u0, double p_s,
                                            double p_guess)
{
    m_lowerBound = p_lower;
    m_upperBound = p_upper;
    m_done = false;
    CPnts_MyRootFunction function;
    function.Init(CurveSpeed, CurveAddress(m_curve), m_gaussOrder);
    function.Init(p_u0, p_s);
    const math_FunctionRoot root(function, p_guess, m_tolerance, m_lowerBound, m_upperBound, 100);
    if (root.IsDone()) {
        m_done = true;
        m_param = root.Root();
    }
}

void CCurveAbscissa::UpdateLength()
{
    m_interval = 0;
    m_lengthAtParam = 0.0;
    if (m_knots.size() < 2)
        return;

    for (size_t i = 1; i < m_knots.size(); ++i) {
        // A parameter on a knot belongs to the piece that ends there. InPiece keeps the same rule,
        // with the very first knot counted in piece 0.
        if (m_param <= m_knots[i]) {
            m_interval = int(i) - 1;
            m_lengthAtParam =
                CPnts_AbscissaPoint::Length(*m_curve, m_knots[i - 1], m_param, m_lengthTolerance);
            break;
        }
    }
    if (m_interval > 0)
        m_lengthAtParam += m_cumLengths[m_interval - 1];
}

double CCurveAbscissa::Parameter() const
{
    if (!m_done)
        throw StdFail_NotDone(" ");
    return m_param;
}

void CCurveAbscissa::SetParameter(double p_u)
{
    const double previous = m_param;
    m_param = p_u;
    m_done = true;
    // The piece and the length up to the parameter seed the next search.
    if (m_type == 2)
        UpdateLengthFrom(previous);
}

bool CCurveAbscissa::InPiece(int p_piece, double p_u) const
{
    const double start = m_knots[size_t(p_piece)];
    return (p_piece == 0 ? p_u >= start : p_u > start) && p_u <= m_knots[size_t(p_piece) + 1];
}

// A walk in short steps, forward or back, stays mostly inside one smooth
// piece or moves on to a neighbouring one: only the stretch from the last
// parameter, or from the knot just passed, is integrated, not the piece from
// its start, and the piece is found by stepping over the knots passed.
void CCurveAbscissa::UpdateLengthFrom(double p_previous)
{
    // The stored length can be extended only if the previous parameter really lies in the stored
    // piece; otherwise everything is computed anew.
    if (m_knots.size() < 2 || !InPiece(m_interval, p_previous)) {
        UpdateLength();
        return;
    }
    int piece = m_interval;
    while (piece + 1 < m_nbIntervals && m_param > m_knots[size_t(piece) + 1])
        ++piece;
    while (piece > 0 && m_param <= m_knots[size_t(piece)])
        --piece;
    if (!InPiece(piece, m_param)) {
        UpdateLength();
        return;
    }
    if (piece == m_interval) {
        const double stretch =
            PieceLength(piece, std::min(p_previous, m_param), std::max(p_previous, m_param));
        // Stretches are integrated from the lower to the higher parameter, so a step back has to
        // be subtracted.
        m_lengthAtParam += m_param >= p_previous ? stretch : -stretch;
        return;
    }
    m_interval = piece;
    m_lengthAtParam = (piece > 0 ? m_cumLengths[size_t(piece) - 1] : 0.0) +
                      PieceLength(piece, m_knots[size_t(piece)], m_param);
}

// Over a stretch short against its smooth piece the speed of the curve is so
// nearly polynomial that one Gauss rule of a few points integrates it to
// rounding; a longer stretch is integrated adaptively to the length tolerance.
double CCurveAbscissa::PieceLength(int p_piece, double p_from, double p_to) const
{
    // Expects p_from not above p_to. In a piece of width 2, stretches up to 0.25 take the single
    // rule, with fewer than 6 points where the curve's own order is lower.
    const double width = m_knots[size_t(p_piece) + 1] - m_knots[size_t(p_piece)];
    if (p_to - p_from > width * ShortStretchShare)
        return CPnts_AbscissaPoint::Length(*m_curve, p_from, p_to, m_lengthTolerance);
    CPnts_MyGaussFunction speed;
    speed.Init(CurveSpeed, CurveAddress(m_curve));
    const math_GaussSingleIntegration integral(speed, p_from, p_to,
                                               std::min(m_gaussOrder, ShortStretchGaussPoints));
    return integral.IsDone() ? integral.Value()
                             : CPnts_AbscissaPoint::Length(*m_curve, p_from, p_to, m_lengthTolerance);
}

