#pragma once

#include <QMetaType>

#include <array>

namespace NCAlgorithm {

// The limits and the scale of one machine axis.  Linear axes in mm; the
// rotation axis A in radians, so its pulses per unit are pulses per radian.
struct CAxisConfig
{
    double maxVelocity = 0.0;
    double maxAcceleration = 0.0;
    double maxJerk = 0.0;
    double pulsesPerUnit = 0.0;
};

// The indexes of the four interpolated axes: in the axis configs, in a
// move's displacements and in an item's pulses.  (CAxisCoord keeps A at 4.)
enum InterpAxis : int { InterpX = 0, InterpY = 1, InterpZ = 2, InterpA = 3 };

// The four interpolated axes in the order X, Y, Z, A.
using AxisConfigs = std::array<CAxisConfig, 4>;

} // namespace NCAlgorithm

Q_DECLARE_METATYPE(NCAlgorithm::CAxisConfig)
