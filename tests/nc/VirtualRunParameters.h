#pragma once

#include "DispatchFixture.h"
#include "nc/OpenDocumentPath.h"
#include "params/ParaLiveValues.h"

// The machine values of a whole run in virtual mode on the simulated card:
// a one-chuck machine with the plan tests' strokes and pulses, no follower,
// no loop feed, no curve output or lubrication, homing that samples nothing,
// unlimited planned parts, no size check, and no open file.  The caller keeps
// the live values (ScopedLiveParameters or DispatchParameters).
inline void SetVirtualRunParameters()
{
    SetStrokePlanParameters(MachineOneChuck);
    CHardPara &hard = *GetHardPara();
    hard.m_enableVirtualMode = true;
    hard.m_interpCycle = 1000;
    hard.m_zfConnectType = 0;
    hard.m_enableLoopFeed = false;
    hard.m_motionCardCurveOutput.port = 0;
    hard.m_selfLubricateInterval = 0;
    hard.m_axes[AxisSlotX].goOriginSampleSignal = 2;
    hard.m_axes[AxisSlotY1].goOriginSampleSignal = 2;
    CSysPara &sys = *GetSysPara();
    sys.m_plannedProcessNumber = 1000000;
    sys.m_enableCircularProcess = false;
    sys.m_enableGraphSizeCheck = false;
    // The axis limits and pulses of the run's frame.
    for (int axis : {AxisLimitX, AxisLimitY, AxisLimitZ})
        sys.m_axisLimits[axis].first = {1000.0, 10000.0, 0.0};
    sys.m_axisLimits[AxisLimitB].second = {180.0, 1800.0, 0.0};
    DeriveParaValues();
    for (int slot : {AxisSlotX, AxisSlotY1, AxisSlotB2ZV})
        hard.m_axes[slot].pulsesPerUnit = LinearPulses;
    hard.m_axes[AxisSlotB1].pulsesPerUnit = 100.0;
    SetOpenDocumentPath(QString());
}
