#pragma once

#include "params/ParaLiveValues.h"

#include <QVariant>

#include <algorithm>
#include <vector>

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

// The stage argument of a step: its first, explicit values when absent.
inline int StageKind(const std::vector<QVariant> &p_arguments)
{
    return p_arguments.empty() ? ExplicitStage : p_arguments.at(0).toInt();
}

inline bool IsLayerStage(int p_kind)
{
    return p_kind >= LayerStageCut && p_kind <= LayerStagePierce3;
}

inline const CLayerStage &CurrentLayerStage(int p_kind)
{
    return CurrentLayerPara().m_stages[p_kind];
}
