#pragma once

#include <optional>

class Adaptor2d_Curve2d;
class Adaptor3d_Curve;

// The kernel's one inversion of arc length: the curve parameter at a signed arc
// length from a start parameter.  Every "length to parameter" question of the
// kernel is answered here; each caller turns a missing answer into the failure
// its own interface reports.  Kept inside the geometry folder.  (The face
// graph's twin test, EdgeStations.h, places its three stations per edge on
// the quadrature table it already holds: it asks no parameter of the kernel,
// and one solve here costs what the overlap check it spares costs.)
//
// No answer is given for a length or start that is no number, when the
// modelling library's solver fails or raises, for a result that is no number,
// and for a length other than 0 answered with the start parameter itself (the
// library's answer on a curve without length), unless the start already is the
// end the length walks towards.  A result beyond the curve's ends is kept: the
// curve's own extension.
class ArcLengthSolver
{
public:
    // p_tolerance: the solver's tolerance; 0 or less takes the curve's own
    // resolution.
    explicit ArcLengthSolver(double p_tolerance = 0.0);

    // The first solve starts from start + length / |first derivative at start|;
    // p_retryWithoutGuess solves once more without it when that fails.
    ArcLengthSolver &GuessFromDerivative(bool p_retryWithoutGuess);

    std::optional<double> Solve(const Adaptor3d_Curve &p_curve, double p_length,
                                double p_start) const;
    std::optional<double> Solve(const Adaptor2d_Curve2d &p_curve, double p_length,
                                double p_start) const;

private:
    template <typename Adaptor>
    std::optional<double> SolveOn(const Adaptor &p_curve, double p_length, double p_start) const;
    template <typename Adaptor>
    std::optional<double> Attempt(const Adaptor &p_curve, double p_length, double p_start,
                                  const double *p_guess) const;

    double m_tolerance = 0.0;
    bool m_guess = false;
    bool m_retryWithoutGuess = true;
};
