#pragma once

#include "geometry/AxisCoord.h"
#include "geometry/Wire2d.h"

#include <Geom2d_Curve.hxx>
#include <gp_Ax1.hxx>

class CTubeCore;

// One edge measurement of the centre seeking: where the probe found the face
// (X, Y, Z, B in radians) and the seek result, which counts when above 0.
struct CenterSeekMeasurement
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double b = 0.0;
    double seekResult = 0.0;
};

// What the centre seeking computes from: the outer section, the probed face
// and the angle that turns it up, and the two measurements.  The first
// measurement sees the first section curve up, the second the chosen face.
struct CenterSeekSection
{
    CWire2d section;
    double faceAngle = 0.0;
    CenterSeekMeasurement measurement1;
    CenterSeekMeasurement measurement2;
    const CTubeCore *core = nullptr;
    opencascade::handle<Geom2d_Curve> firstCurve;
    opencascade::handle<Geom2d_Curve> faceCurve;
};

// Copies the outer section of the tube and chooses the face and its angle.
// False when the tube has no usable face (no section, no face, or an angle
// of zero); the record is filled as far as it got.
bool InitCenterSeekSection(CenterSeekSection &p_section, const CTubeCore *p_core);

// The rotation (B axis) centre from both measurements.  False, the centre
// untouched, when the record lacks the curves it needs or the turn leaves no
// unique centre.
bool ComputeRotateCenter(const CenterSeekSection &p_section, gp_Ax1 &p_centre);

// The work origin from the first measurement.  False, the origin untouched,
// for flat parts and revolution bodies and when the record lacks the first
// curve or the tube.
bool ComputeSeekOriginOffset(const CenterSeekSection &p_section, CAxisCoord &p_origin);
