#pragma once

#include <vector>

class Adaptor3d_Curve;

// Walks along one curve by arc length: each query advances from where the last
// one ended.  Built for many short forward steps: the curve is classified once,
// curves of several smooth pieces keep a table of cumulative lengths, and the
// parameter advance per length of the last step seeds the next root search.
//
// The curve is not owned; it must outlive the object and must not move.
class CCurveAbscissa
{
public:
    CCurveAbscissa(const Adaptor3d_Curve &p_curve, double p_tol);

    // The parameter at arc length p_s from the current parameter; it becomes
    // the current parameter.  Throws "ParameterAt Error" when the curve has no
    // parameter at that length (for example a curve of length 0).
    double ParameterAt(double p_s);

    // One root search; sets the done flag and, on success, the current parameter.
    void SolveParameter(double p_s, double p_u0, double p_guess);
    // The root search on a composite curve inside the given parameter bounds.
    void SolveParameterInBounds(double p_lower, double p_upper, double p_u0, double p_s,
                                double p_guess);
    // Recomputes the current piece and the length up to the current parameter.
    void UpdateLength();

    bool IsDone() const { return m_done; }
    // Raises StdFail_NotDone when the last query failed.
    double Parameter() const;
    void SetParameter(double p_u);

    // 0 length-proportional (p_ratio = length per parameter unit), 1 parametrised,
    // 2 composite (several smooth pieces).
    static int ComputeType(const Adaptor3d_Curve &p_curve, double &p_ratio);
    int GaussOrder() const;

    int Type() const { return m_type; }
    int Interval() const { return m_interval; }
    double LengthAtParam() const { return m_lengthAtParam; }
    double ParamPerLength() const { return m_paramPerLength; }
    // The caller's own step sets the ratio that seeds the next root search.
    void SetParamPerLength(double p_ratio) { m_paramPerLength = p_ratio; }
    // Length per parameter unit of a length-proportional curve (type 0).
    double Factor() const { return m_ratio; }
    double UpperBound() const { return m_upperBound; }
    double Tolerance() const { return m_tolerance; }

private:
    void SolveParametrised(double p_s, double p_u0, double p_guess);
    void SolveComposite(double p_s, double p_u0, double p_guess);
    // Whether p_u lies in smooth piece p_piece, a shared knot counting to the
    // piece before it.
    bool InPiece(int p_piece, double p_u) const;
    // The piece and the length up to the current parameter, from those of p_previous.
    void UpdateLengthFrom(double p_previous);
    // The arc length between two parameters of one smooth piece, p_from first.
    double PieceLength(int p_piece, double p_from, double p_to) const;

    bool m_done = true;
    double m_param = 0.0;
    const Adaptor3d_Curve *m_curve = nullptr;
    double m_tolerance = 0.0;
    double m_gaussTolerance = 0.0;
    double m_lengthTolerance = 1e-12;
    int m_type = 1;
    double m_ratio = 1.0;
    double m_lowerBound = 0.0;
    double m_upperBound = 0.0;
    std::vector<double> m_cumLengths;
    std::vector<double> m_knots;
    int m_nbIntervals = 0;
    int m_gaussOrder = 10;
    double m_last = 0.0;
    double m_first = 0.0;
    int m_interval = 0;
    double m_lengthAtParam = 0.0;
    double m_paramPerLength = 0.0;
};
