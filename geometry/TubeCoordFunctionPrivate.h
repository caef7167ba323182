#pragma once

#include "geometry/AxisCoord.h"
#include "geometry/Wire2d.h"

#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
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
};

} // namespace NCAlgorithm
