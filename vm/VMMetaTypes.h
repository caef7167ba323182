#pragma once

#include "params/IOInfo.h"

#include <QMetaType>

Q_DECLARE_METATYPE(CIOInfo)

// Registers the records that travel inside step arguments and queued signals
// under their own names: "CIOInfo", "CAxisPulse", "AllAxisDistanceJogInfo",
// "SeekWeldSeamInfo" (and "CAxisCoord" for the drill-point signal).  Safe to
// call more than once; each name is registered once.
void RegisterVMMetaTypes();
