#pragma once

#include <tuple>

// A position on a chain of curves or edges: the index of the curve in the
// chain and a parameter on that curve.  Positions are ordered by index first
// and parameter second; two positions are equal only when both fields are.
struct CurveParam
{
    int index = -1;
    double parameter = 0.0;
};

inline bool operator<(const CurveParam &p_a, const CurveParam &p_b)
{
    return std::tie(p_a.index, p_a.parameter) < std::tie(p_b.index, p_b.parameter);
}

inline bool operator>(const CurveParam &p_a, const CurveParam &p_b)
{
    return p_b < p_a;
}

inline bool operator<=(const CurveParam &p_a, const CurveParam &p_b)
{
    return !(p_b < p_a);
}

inline bool operator>=(const CurveParam &p_a, const CurveParam &p_b)
{
    return !(p_a < p_b);
}

inline bool operator==(const CurveParam &p_a, const CurveParam &p_b)
{
    return p_a.index == p_b.index && p_a.parameter == p_b.parameter;
}

inline bool operator!=(const CurveParam &p_a, const CurveParam &p_b)
{
    return !(p_a == p_b);
}
