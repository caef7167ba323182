#pragma once

// A reference point of a hole on the tube section: a curve of the outer
// section and the curve's parameter there.  A position by angle whose ray
// meets no curve keeps the curve index NoCurve.
struct HolePosition
{
    static constexpr int NoCurve = -1;

    int m_curveIndex = NoCurve;
    double m_parameter = 0.0;

    bool IsPlaced() const { return m_curveIndex >= 0; }
};

// Where and how holes are cut, as the operator gives it in the "Contour
// Position", "Contour Hole Info" and "Contour Array" parameters.  Angles in
// degrees, lengths in millimetres.
struct HolePositionInfo
{
    // Round tubes (1) place by angle, every other kind on a numbered side.
    int m_tubeType = 0;
    double m_yDistance = 0.0;
    // By angle: degrees round the axis from the top; by side: distance from
    // the middle of the side, along the section.
    double m_position = 0.0;
    double m_holeDepth = 0.0;
    bool m_throughHole = false;
    int m_sideIndex = 1; // 1-based
    double m_rotateAroundY = 0.0;
    double m_rotateAroundX = 0.0;
    double m_reverseOffset = 0.0;
    bool m_arrayEnabled = false;
    int m_yCount = 1;
    double m_yStep = 0.0;
    // Positions round the tube (by angle) or across the side (by side).
    int m_arrayCount = 1;
    double m_arrayStep = 0.0; // degrees by angle, millimetres by side
    // What the new-part functions record with a placement: the tube's radius
    // or width, 1 for end cuts (0 for the test piece), and a factor (1.0).
    // The hole maker itself does not read them.
    double m_size = 0.0;
    int m_option = 0;
    double m_factor = 1.0;
};

// The name the dialogs and new-part functions give the record.
using HolePlacement = HolePositionInfo;
