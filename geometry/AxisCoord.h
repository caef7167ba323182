#pragma once

#include <QMetaType>

#include <array>

// A machine position of six axes.  The NC code uses 0 as X, 1 as Y, 2 as Z
// and 4 as the rotation angle in radians; 3 and 5 are carried along unchanged.
struct CAxisCoord
{
    std::array<double, 6> values{};

    double &operator[](int p_index) { return values[size_t(p_index)]; }
    double operator[](int p_index) const { return values[size_t(p_index)]; }
};

Q_DECLARE_METATYPE(CAxisCoord)
