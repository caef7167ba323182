#pragma once

class NaturaRange;

// A place on a contour given by its arc length from the contour's start, with
// the two facts that arithmetic on it needs: whether the contour is closed
// (positions then wrap at the total length) and the total length itself.
// A plain value type; failures are thrown as a bare std::exception.
class NaturaPosition
{
public:
    NaturaPosition() = default;
    NaturaPosition(double p_natura, bool p_closed, double p_maxNatura);

    double Natura() const { return natura; }
    bool IsClosed() const { return bClosed; }
    double MaxNatura() const { return maxNatura; }
    void SetClosed(bool p_closed) { bClosed = p_closed; }

    double Ratio() const;
    bool IsAtStart(double p_tol) const;
    bool IsAtEnd(double p_tol) const;

    NaturaPosition Reversed() const;
    NaturaPosition Scaled(double p_newMax) const;

    // Moves along the contour; a negative length moves the other way.  A length
    // above the contour length is refused.  Closed contours wrap, open ones clamp.
    NaturaPosition Add(double p_length) const;
    NaturaPosition Subtract(double p_length) const;
    NaturaPosition operator+(const double &p_length) const { return Add(p_length); }
    NaturaPosition operator-(const double &p_length) const { return Subtract(p_length); }

    // The position measured from another origin on a closed contour.
    NaturaPosition Rebased(double p_origin) const;

    bool IsInRange(const NaturaRange &p_range) const;

    bool operator<(const NaturaPosition &p_other) const { return natura < p_other.natura; }

    double natura = 0.0;
    bool bClosed = false;
    double maxNatura = 0.0;
};
