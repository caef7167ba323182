/*
 * Sets up a probe point on one straight section curve and turns the measured result into a
 * corrected section deformation. Init must succeed first, since the other methods read the target,
 * angle and starting deformation it stores.
 */
#include "geometry/FaceProbe.h"

#include "geometry/ProbeFaces.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeCoordFunction.h"

#include <Geom2dAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>
#include <gp_Mat2d.hxx>
#include <gp_XY.hxx>

bool CFaceProbe::Init(const CTubeCore *p_core, const CAxisCoord &p_origin, const gp_XY &p_deform,
                      int p_faceIndex)
{
    m_faceIndex = p_faceIndex;
    m_origin = p_origin;
    const CWire2d &section = p_core->Wire2d();
    if (p_faceIndex < 0 || p_faceIndex >= section.CurveCount())
        return false;
    if (Geom2dAdaptor_Curve(section.curves[size_t(p_faceIndex)]).GetType() != GeomAbs_Line)
        return false;

    const TubeCoord face = FaceProbePoint(*p_core, p_faceIndex);
    NCAlgorithm::TubeCoordFunction mapping;
    mapping.Init(p_origin, p_core->Axis(), p_core);
    // The starting deformation is already part of the target, so a later deviation is only what
    // remains to be added to it.
    mapping.SetCurrentTubeDeform(p_deform);
    m_target = mapping.TubeCoord2AxisCoord(face);
    m_faceAngle = face.normal.AngleWithRef(gp_Dir(0, 0, 1), gp_Dir(0, 1, 0));
    m_deform = p_deform;
    return true;
}

CAxisCoord CFaceProbe::ProbeTarget(double p_shift) const
{
    CAxisCoord target = m_target;
    target[1] = m_origin[1] + p_shift;
    return target;
}

bool CFaceProbe::UpdateDeform(const CAxisCoord &p_measured, gp_XY &p_deform) const
{
    const gp_XY deviation(p_measured[0] - m_target[0], p_measured[2] - m_target[2]);
    gp_Mat2d turn;
    // The deviation in X and Z is turned by plus the face angle, the inverse of this rotation. At
    // 90 degrees a deviation of (1, 0) becomes (0, 1).
    turn.SetRotation(-m_faceAngle);
    gp_XY inSection;
    try {
        inSection = deviation.Multiplied(turn.Inverted());
    } catch (const Standard_Failure &) {
        return false;
    }
    if (std::isnan(inSection.X()) || std::isnan(inSection.Y()))
        return false;
    p_deform = gp_XY(inSection.X() + m_deform.X(), inSection.Y() + m_deform.Y());
    return true;
}
