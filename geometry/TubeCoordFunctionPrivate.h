#pragma once

#include "geometry/AxisCoord.h"
#include "geometry/TubeCoord.h"
#include "geometry/Wire2d.h"

#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

class CTubeCore;

namespace NCAlgorithm {

// The state of one tube placement; see TubeCoordFunction.
struct TubeCoordFunctionPrivate
{
    // Marks that no deformation has been applied yet.
    static constexpr double NoDeformation = 2e100;

    CAxisCoord origin;
    gp_Ax1 axis{gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)};
    gp_Dir axisDirection{1, 0, 0};
    gp_Dir referenceNormal{1, 0, 0};
    const CTubeCore *core = nullptr;
    gp_XY deformation{NoDeformation, NoDeformation};
    CWire2d deformedSection;
    gp_XYZ deformationOffset{0, 0, 0};
    double maxZHeight = 0.0;

    // The turn about the axis that brings the coordinate's normal up, in
    // (-pi, pi].
    double RotationAngle(const TubeCoord &p_coord) const
    {
        return p_coord.normal.AngleWithRef(referenceNormal, axisDirection);
    }
    // The point with the deformation applied, turned by RotationAngle about
    // the axis: the machine position less the origin.  The program's
    // position display reads it through TubeCoordFunction::PrivatePointer.
    gp_Pnt RotatedPoint(const TubeCoord &p_coord) const
    {
        const gp_Pnt shifted(p_coord.point.XYZ() + deformationOffset);
        return shifted.Rotated(axis, RotationAngle(p_coord));
    }
};

} // namespace NCAlgorithm
