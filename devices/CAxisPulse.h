#pragma once

#include <QMetaType>

#include <array>
#include <cstdint>

// Six signed 32-bit pulse counts, one per axis; the card and the extension
// card fill the first four.  The difference of two is taken element by element.
struct CAxisPulse
{
    std::array<int32_t, 6> values{};

    int32_t &operator[](int p_axis) { return values[size_t(p_axis)]; }
    int32_t operator[](int p_axis) const { return values[size_t(p_axis)]; }

    CAxisPulse operator-(const CAxisPulse &p_other) const
    {
        CAxisPulse difference;
        for (size_t i = 0; i < values.size(); ++i)
            difference.values[i] = values[i] - p_other.values[i];
        return difference;
    }
};

Q_DECLARE_METATYPE(CAxisPulse)
