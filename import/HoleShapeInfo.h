#pragma once

#include <QString>

// The outline of a hole, notch or end cut as the operator describes it: one of
// the shape kinds below with its sizes, or a drawing file.  Filled by the
// callers from the "Contour Shape" parameters; sizes in millimetres.
struct HoleShapeInfo
{
    enum Kind : int {
        Circle = 0,
        Rectangle = 1,
        Obround = 2,
        Elips = 3,
        Vgroove = 4,
        ReleaseVgroove = 5,
        Custom = 6
    };
    enum ZoomType : int { ZoomNone = 0, FixedWidth = 1, FixedHeight = 2 };

    int m_kind = Circle;
    // Circle radius; corner radius of the rectangle and of the release V-groove;
    // major radius of the ellipse.
    double m_radius = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_minorRadius = 0.0;
    double m_gap = 0.0;
    double m_overallWidth = 0.0;
    double m_grooveAngle = 0.0; // degrees
    double m_thickness = 0.0;
    QString m_dxfPath;
    int m_zoomType = ZoomNone;
    double m_fixedLength = 0.0;
    double m_rotateAngle = 0.0; // degrees
};
