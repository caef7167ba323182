#pragma once

#include <QMetaType>

#include <array>

// A machine position of six axes: X, Y, Z and the rotation angle A in
// radians at the indexes below; 3 and 5 are carried along unchanged.  (The
// four interpolated axes of an item and of the axis configs are numbered
// without the gap: NCAlgorithm::InterpAxis.)
struct CAxisCoord
{
    enum Index : int { X = 0, Y = 1, Z = 2, A = 4 };

    std::array<double, 6> values{};

    double &operator[](int p_index) { return values[size_t(p_index)]; }
    double operator[](int p_index) const { return values[size_t(p_index)]; }
};

Q_DECLARE_METATYPE(CAxisCoord)
