#pragma once

#include <cmath>

// Parameters, files and the operator give angles in degrees; the geometry and
// the machine's rotation axis work in radians.
constexpr double DegreesToRadians(double p_degrees)
{
    return p_degrees * M_PI / 180.0;
}

constexpr double RadiansToDegrees(double p_radians)
{
    return p_radians * 180.0 / M_PI;
}
