#pragma once

#include <QString>

#include <utility>

struct CAxisPara;

// The rules the process origin, the range checks and the manual moves share.

// A flat DXF part: its origin is its cut box's corner.  The suffix is
// compared without regard to case ("A.DXF" is one as well); the path itself
// keeps its case.
bool IsDxfPath(const QString &p_path);

// "Y Axis Coordinate Mode" "Float": Y counts from the cut box's minimum
// ("Fixed", 0: from the origin).
constexpr int YAxisCoordinateFloat = 1;

// An axis whose homing the moves that rely on positions ask for: a normal
// axis with a homing signal.
bool AxisNeedsHoming(const CAxisPara &p_axis);

// [min, max] of the travel of X (0) or Y (1), as the start's range check
// takes it: negative when the axis homes in the positive direction, Y
// lengthened by the short tail's extra distance.
std::pair<double, double> MachineTravel(int p_axis);
// Within that travel, give or take 0.001.
bool WithinTravel(int p_axis, double p_value);

// Bits of the card's "Axis Go Origin State" (bank 0, index 3).
constexpr int XHomedBit = 0x1;
constexpr int YHomedBit = 0x2;
constexpr int BHomedBit = 0x8;

// A jog without the fast switch runs at a tenth of its speed.
constexpr double SlowJogFactor = 0.1;
