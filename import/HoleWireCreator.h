#pragma once

#include "import/HoleShapeInfo.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

class CWire2d;

// Makes the flat outline of a hole in the XOY plane of its own frame, its
// origin the hole's reference point, and keeps the rotation about that origin
// and the scale with which it is handed out.  The hole maker places the
// handed-out outline on the tube.
//
// The parametric makers never report bad sizes: a size the section maker
// refuses leaves a null outline (with m_hasWire set all the same), which the
// callers detect through a null TransformedWire().
class HoleWireCreator
{
public:
    // Makes the outline of the described kind (sizes as the dialogs give them,
    // with the allowance the cut needs), fits a drawing to its size, stores the
    // rotation and returns it in radians.  An unknown kind makes nothing.
    double Create(const HoleShapeInfo &p_info);

    bool CreateRoundHole(double p_radius);
    bool CreateRectHole(double p_width, double p_height, double p_cornerRadius);
    // Length of the straight sides and height: the slot is p_width + p_height
    // long overall, its ends half circles of diameter p_height.
    bool CreateObroundHole(double p_width, double p_height);
    bool CreateEllipseHole(double p_majorRadius, double p_minorRadius);
    bool CreateVgrooveHole(double p_width, double p_height);
    bool CreateReleaseVgrooveHole(double p_height, double p_width, double p_cornerRadius,
                                  double p_gap, double p_overallWidth, double p_angleDegrees,
                                  double p_thickness);
    // The closed chain of the drawing with the largest box, centred on the
    // origin; false for an unreadable drawing or one without a closed chain.
    bool CreateDxfHole(const QString &p_path);

    // The outline rotated by the angle and scaled; null while there is none.
    TopoDS_Wire TransformedWire() const;
    // Scales the outline to the width (mode 1) or height (mode 2) given.
    void FitSize(int p_mode, double p_size);
    void ShowPreview();
    // The same, under the name the shape pages call it by.
    void Show();

    void SetAngle(double p_angle) { m_angle = p_angle; }
    double GetAngle() const { return m_angle; }
    void SetContext(const Handle(AIS_InteractiveContext) & p_context) { m_context = p_context; }

    bool HasWire() const { return m_hasWire; }
    double Scale() const { return m_scale; }
    const TopoDS_Wire &Wire() const { return m_wire; }

private:
    bool StoreOutline(const CWire2d &p_outline);

    TopoDS_Wire m_wire;
    bool m_hasWire = false;
    double m_angle = 0.0;
    Handle(AIS_InteractiveContext) m_context;
    Handle(AIS_Shape) m_previewShape;
    double m_scale = 1.0;
};

// The names the dialogs use for the outline maker: its outline
// (HoleWire::TransformedWire, HoleWire::FitSize) and its preview
// (PreviewShapeView::Show).
using HoleWire = HoleWireCreator;
using PreviewShapeView = HoleWireCreator;
