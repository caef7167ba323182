#pragma once

#include <QMetaType>

// The argument of the multi-axis distance jog steps: distance, speed and
// acceleration of each of the four card axes.
struct AllAxisDistanceJogInfo
{
    struct Axis
    {
        double distance = 0.0;
        double speed = 1.0;
        double acceleration = 1.0;
    };
    Axis axes[4];
};

Q_DECLARE_METATYPE(AllAxisDistanceJogInfo)
