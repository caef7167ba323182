#pragma once

#include "geometry/AxisCoord.h"
#include "geometry/TubeCoord.h"

#include <gp_Ax1.hxx>
#include <gp_XY.hxx>

#include <memory>

class CTubeCore;

namespace NCAlgorithm {

struct TubeCoordFunctionPrivate;

// The mapping between tube coordinates (a surface point and its cutting
// normal) and machine positions for one placement of one tube: the tube is
// turned about its axis until the normal points up, and the turned point is
// added to the origin.  A section deformation, when applied, shifts the
// section before the mapping.  Usable after Init().
class TubeCoordFunction
{
public:
    TubeCoordFunction();
    TubeCoordFunction(const TubeCoordFunction &p_other);
    TubeCoordFunction(TubeCoordFunction &&p_other);
    TubeCoordFunction &operator=(const TubeCoordFunction &p_other);
    TubeCoordFunction &operator=(TubeCoordFunction &&p_other);
    ~TubeCoordFunction();

    void Init(const CAxisCoord &p_origin, const gp_Ax1 &p_axis, const CTubeCore *p_core);

    void SetCurrentTubeDeform(const gp_XY &p_deform);
    gp_XY GetCurrentTubeDeform() const;

    CAxisCoord TubeCoord2AxisCoord(const TubeCoord &p_coord) const;
    // False when the head's vertical line misses the section.
    bool AxisCoord2TubeCoord(const CAxisCoord &p_axisCoord, TubeCoord &p_coord) const;

    // The turn about the axis that brings the normal up, in (-pi, pi].
    double RotationAngle(const TubeCoord &p_coord) const;
    // The deformed point turned by RotationAngle() about the axis.
    gp_Pnt RotatedPoint(const TubeCoord &p_coord) const;

    CAxisCoord GetOrigin() const;
    const CTubeCore *GetTubeCore() const;
    double MaxZHeight() const;
    TubeCoordFunctionPrivate *PrivatePointer() const { return d.get(); }

private:
    std::unique_ptr<TubeCoordFunctionPrivate> d;
};

} // namespace NCAlgorithm
