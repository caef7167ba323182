#pragma once

// The live values of a cut whose arc-marking stretches the follower follows
// on its curve data, and that data as the follower receives it; for the
// cases of the curve tracker and of the machine loop.

#include "params/ParaLiveValues.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Curve data as the follower receives it: two values to a word, in micrometres.
inline std::vector<int32_t> CurveWords(std::initializer_list<int> p_micrometres)
{
    std::vector<int32_t> words;
    std::vector<int> values(p_micrometres);
    for (size_t i = 0; i < values.size(); i += 2) {
        const uint32_t high = i + 1 < values.size() ? uint32_t(uint16_t(values[i + 1])) : 0;
        words.push_back(int32_t(uint32_t(uint16_t(values[i])) | (high << 16)));
    }
    return words;
}

// The live values of a following cut whose card switches the curve output
// on port 5, the Z axis at 100 pulses a millimetre and groups of three
// values.
inline void SetFollowingCut()
{
    CHardPara &hard = *GetHardPara();
    hard.m_zfConnectType = 1;
    hard.m_zfModel = 1;
    hard.m_enablePRXControl = true;
    hard.m_curveInterpMergeCount = 3;
    hard.m_interpCycle = 250;
    hard.m_curveFollowMode = 1;
    hard.m_curveFollowChangeTime = 40;
    hard.m_motionCardCurveOutput.port = 5;
    hard.m_axes[AxisSlotB2ZV].pulsesPerUnit = 100.0;
    GetRawSysPara()->m_curProcessLayer = 0;
    GetRawSysPara()->m_dryCut = false;
    GetRawSysPara()->m_followerCurveWordPerValue = false;
    GetLayerPara(0)->m_disableFollow = false;
    GetLayerPara(0)->m_stages[LayerStageCut].curveFollowHeight = 1.5;
}
