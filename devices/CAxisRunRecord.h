#pragma once

#include <array>

// One axis of a grouped move of the card's four pulse axes.
struct CAxisRunRecord
{
    int pulses = 0;
    int speed = 0;
    int acceleration = 0;
};

using CAxisRunGroup = std::array<CAxisRunRecord, 4>;
