#pragma once

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "PlanDocumentFixture.h"
#include "PolylineFixture.h"
#include "nc/AxisConfig.h"
#include "nc/NCDispatcherEx.h"
#include "params/ParaLiveValues.h"

#include <gp_Ax1.hxx>

#include <memory>

// The top face of the plan tests' tube (MakePlanDocument).
constexpr double DispatchTopZ = 20.0;

// A closed square of the side on the top face, its corner at (x, y).
inline CTubeEdgeList SquareOnTop(double p_x, double p_y, double p_side)
{
    const double z = DispatchTopZ;
    return MakePolyline({gp_Pnt(p_x, p_y, z), gp_Pnt(p_x + p_side, p_y, z),
                         gp_Pnt(p_x + p_side, p_y + p_side, z), gp_Pnt(p_x, p_y + p_side, z),
                         gp_Pnt(p_x, p_y, z)});
}

// Pulses per mm of the linear axes and per radian of the rotation axis.
constexpr double LinearPulses = 1000.0;
constexpr double RotationPulses = 10000.0;

inline NCAlgorithm::AxisConfigs DispatchAxes()
{
    NCAlgorithm::AxisConfigs axes;
    for (int i = 0; i < 3; ++i)
        axes[size_t(i)] = {1000.0, 10000.0, 1e6, LinearPulses};
    axes[3] = {10.0, 100.0, 1e4, RotationPulses};
    return axes;
}

// The machine and process values a dispatch run reads, set to known values.
inline void SetDispatchParameters()
{
    CSysPara &sys = *GetSysPara();
    sys.m_jumpSpeed = 500.0;
    sys.m_jumpAcc = 5000.0;
    sys.m_cutAcc = 2000.0;
    sys.m_accRatio = 10;
    sys.m_coolPointDelay = 300;
    sys.m_enableCurveSmooth = false;
    sys.m_enableDynamicAdjust = false;
    sys.m_shortTailEnable = false;
    sys.m_enableSingleSidedCenter = false;
    sys.m_continueAndRePuncture = false;
    sys.m_dynamicAdjustFromFirstPoint = false;
    sys.m_dynamicAdjustSpacing = 10.0;
    sys.m_axisLimits[AxisLimitB].first.speed = 180.0;
    sys.m_axisLimits[AxisLimitB].first.acc = 1800.0;
    DeriveParaValues();
    CHardPara &hard = *GetHardPara();
    hard.m_interpCycle = 1000;
    hard.m_maxPulseNumPerCycle = 30000;
    hard.m_zfConnectType = 0;
    hard.m_enableTubeFlipSideAction = false;
    hard.m_enableCircleTubeFlipSideAction = false;
    hard.m_enableAdvancedFifoMode = true;
    for (int layer = 0; layer < LayerCount; ++layer) {
        CLayerPara &para = *GetLayerPara(layer);
        para.m_cutSpeed = 50.0;
        para.m_dynamicPwmAdjust = false;
        para.m_dynamicFrequencyAdjust = false;
        para.m_startLength = 0.0;
        para.m_endLength = 0.0;
        CLayerStage &cut = para.m_stages[LayerStageCut];
        cut.curveMaxRotateSpeed = 90.0;
        cut.liftHeight = 30.0;
        cut.followHeight = 1.5;
        cut.pwm = 80;
        cut.frequency = 5000;
        cut.curveCraftOn = false;
    }
}

// The same, every live value put back afterwards.
class DispatchParameters
{
public:
    DispatchParameters() { SetDispatchParameters(); }

private:
    ScopedLiveParameters m_saved;
};

// A dispatcher set up on the document with the groups, its coordinate
// functions on the tube's axis with the origin at zero.
inline void SetUpDispatcher(NCAlgorithm::NCDispatcherEx &p_dispatcher, CTubeDocument *p_document,
                            const std::vector<std::shared_ptr<CContourGroup>> &p_groups, int p_firstId,
                            bool p_simulate = false)
{
    // Jumps move Z when simulating or when the card drives the follower, as
    // the planner sets them up.
    p_dispatcher.Setup(p_document, p_simulate || GetHardPara()->m_zfConnectType == 2, p_simulate);
    p_dispatcher.SetContourGroups(p_groups);
    p_dispatcher.SetFirstItemId(p_firstId);
    p_dispatcher.InitCoordFunctions(CAxisCoord(), p_document->GetTubeCore().Axis());
    p_dispatcher.SetAxisConfigs(DispatchAxes());
    p_dispatcher.SetAxisPos(CAxisCoord());
}
