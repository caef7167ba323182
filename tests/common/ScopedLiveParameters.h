#pragma once

#include "params/ParaLiveValues.h"

#include <memory>

// Keeps every live parameter block as it is (the machine block's values, the
// rest of the machine table, the seven process layers) and puts all of them
// back on every way out of the scope, a failed assertion included.  A case
// then sets whatever it needs without listing what it must restore.
//
// Declare it before anything that runs a thread on the parameters (a planner,
// a machine): members go in reverse order, so the threads have ended before
// the values are put back.
class ScopedLiveParameters
{
public:
    ScopedLiveParameters()
        : m_saved(std::make_unique<Blocks>(Blocks{*GetSysPara(), *GetHardPara(), {}}))
    {
        for (int layer = 0; layer < LayerCount; ++layer)
            m_saved->layers[layer] = *GetLayerPara(layer);
    }

    ~ScopedLiveParameters()
    {
        static_cast<CSysParaValues &>(*GetSysPara()) = m_saved->machine;
        *GetHardPara() = m_saved->hard;
        for (int layer = 0; layer < LayerCount; ++layer)
            *GetLayerPara(layer) = m_saved->layers[layer];
    }

    ScopedLiveParameters(const ScopedLiveParameters &) = delete;
    ScopedLiveParameters &operator=(const ScopedLiveParameters &) = delete;

private:
    struct Blocks
    {
        CSysParaValues machine;
        CHardPara hard;
        CLayerPara layers[LayerCount];
    };
    std::unique_ptr<Blocks> m_saved;
};
