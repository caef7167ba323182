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

// The stage argument of the stage-driven steps (gas, laser, follower): 0 the
// layer's cutting stage, 1 to 3 its pierce stages, 4 explicit values in the
// step's further arguments.
constexpr int ExplicitStage = 4;

inline bool IsLayerStage(int p_kind)
{
    return p_kind >= LayerStageCut && p_kind <= LayerStagePierce3;
}

inline const CLayerStage &CurrentLayerStage(int p_kind)
{
    return CurrentLayerPara().m_stages[p_kind];
}
