#pragma once

#include <QString>

// The rules the process origin and the start's range check share.

// A flat DXF part: its origin is its cut box's corner.  The suffix is
// compared without regard to case ("A.DXF" is one as well); the path itself
// keeps its case.
bool IsDxfPath(const QString &p_path);

// "Y Axis Coordinate Mode" "Float": Y counts from the cut box's minimum
// ("Fixed", 0: from the origin).
constexpr int YAxisCoordinateFloat = 1;
