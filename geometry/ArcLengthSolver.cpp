/*
 * Turns an arc length into a curve parameter through GCPnts_AbscissaPoint. Both Solve overloads
 * lead to SolveOn, which settles whether a first guess is used and whether a second solve follows.
 * Attempt runs one library solve and filters its result, turning a library failure there into an
 * empty answer. Solving only reads the settings, so one configured solver can serve many curves.
 */
#include "geometry/ArcLengthSolver.h"

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

namespace {

// The library's solver in the form the settings ask for.
template <typename Adaptor>
GCPnts_AbscissaPoint MakeInversion(const Adaptor &p_curve, double p_length, double p_start,
                                   double p_tolerance, const double *p_guess)
{
    // Written as a negation so that a tolerance that is no number also takes the curve's own
    // resolution.
    const bool ownResolution = !(p_tolerance > 0.0);
    if (p_guess && ownResolution)
        return GCPnts_AbscissaPoint(p_curve, p_length, p_start, *p_guess);
    if (p_guess)
        return GCPnts_AbscissaPoint(p_curve, p_length, p_start, *p_guess, p_tolerance);
    if (ownResolution)
        return GCPnts_AbscissaPoint(p_curve, p_length, p_start);
    // Here the tolerance comes first: as the fourth argument after curve, length and start, a
    // single number would be taken for the guess.
    return GCPnts_AbscissaPoint(p_tolerance, p_curve, p_length, p_start);
}

} // namespace

ArcLengthSolver::ArcLengthSolver(double p_tolerance)
    : m_tolerance(p_tolerance)
{}

ArcLengthSolver &ArcLengthSolver::GuessFromDerivative(bool p_retryWithoutGuess)
{
    m_guess = true;
    m_retryWithoutGuess = p_retryWithoutGuess;
    return *this;
}

std::optional<double> ArcLengthSolver::Solve(const Adaptor3d_Curve &p_curve, double p_length,
                                             double p_start) const
{
    return SolveOn(p_curve, p_length, p_start);
}

std::optional<double> ArcLengthSolver::Solve(const Adaptor2d_Curve2d &p_curve, double p_length,
                                             double p_start) const
{
    return SolveOn(p_curve, p_length, p_start);
}

template <typename Adaptor>
std::optional<double> ArcLengthSolver::SolveOn(const Adaptor &p_curve, double p_length,
                                               double p_start) const
{
    if (!std::isfinite(p_length) || !std::isfinite(p_start))
        return std::nullopt;
    if (m_guess) {
        std::optional<double> guess;
        try {
            // With start 1, length 10 and a first derivative of size 2 the guess is 1 + 10 / 2 =
            // 6. A zero derivative gives no finite number, which the test below turns away.
            guess = p_start + p_length / p_curve.DN(p_start, 1).Magnitude();
        } catch (const Standard_Failure &) {
        }
        if (guess && std::isfinite(*guess)) {
            if (const std::optional<double> found = Attempt(p_curve, p_length, p_start, &*guess))
                return found;
        }
        // Reached also when no guess could be formed; without the retry setting the plain solve is
        // then never tried.
        if (!m_retryWithoutGuess)
            return std::nullopt;
    }
    return Attempt(p_curve, p_length, p_start, nullptr);
}

template <typename Adaptor>
std::optional<double> ArcLengthSolver::Attempt(const Adaptor &p_curve, double p_length,
                                               double p_start, const double *p_guess) const
{
    double found = 0.0;
    try {
        const GCPnts_AbscissaPoint inversion =
            MakeInversion(p_curve, p_length, p_start, m_tolerance, p_guess);
        if (!inversion.IsDone())
            return std::nullopt;
        found = inversion.Parameter();
    } catch (const Standard_Failure &) {
        return std::nullopt;
    }
    if (!std::isfinite(found))
        return std::nullopt;
    // Standing still is an answer only at the end the length walks towards.
    const double lengthTolerance = m_tolerance > 0.0 ? m_tolerance : Precision::Confusion();
    // A length of 5 from start 0 answered with 0 is refused unless 0 is the curve's last
    // parameter; for -5 the first parameter counts. Lengths within the tolerance may stand still
    // anywhere.
    if (found == p_start && std::fabs(p_length) > lengthTolerance) {
        const double end = p_length > 0.0 ? p_curve.LastParameter() : p_curve.FirstParameter();
        if (p_start != end)
            return std::nullopt;
    }
    return found;
}
