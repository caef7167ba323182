#pragma once

#include "params/ParaLiveValues.h"

#include <algorithm>

// The process layer the machine cuts with: the machine block's current layer,
// limited to the seven layers.
inline int CurrentProcessLayer()
{
    return std::clamp(GetRawSysPara()->m_curProcessLayer, 0, LayerCount - 1);
}

inline CLayerPara &CurrentLayerPara()
{
    return *GetLayerPara(CurrentProcessLayer());
}
