#pragma once

#include "params/ParaTextForms.h"

#include <QString>

// One stage of a layer's pierce and cut sequence.
struct CLayerStage
{
    bool enable = false;
    int stepTime = 0;          // ms
    double followHeight = 0.0; // height-follower distance, mm
    double liftHeight = 0.0;
    double focusPosition = 0.0;
    int peakCurrent = 0; // %
    int pwm = 0;         // %
    int frequency = 0;   // Hz
    double curveMaxRotateSpeed = 0.0;
    bool curveCraftOn = false;
    double curveFollowHeight = 0.0;
    int curvePwm = 0;
    int curveFrequency = 0;
    int gasType = 0;
    double gasPressure = 0.0;
    int preEmissionDelay = 0;    // ms before the laser is switched on; no parameter of its own
    int dwellDelay = 0;          // ms after the laser is switched on
    int beforeLaserOffDelay = 0; // ms
    int afterLaserOffDelay = 0;  // ms
};

enum {
    LayerStageCut = 0,
    LayerStagePierce1 = 1,
    LayerStagePierce2 = 2,
    LayerStagePierce3 = 3,
    LayerStageCount = 4,
    LayerCount = 7
};

// The live process values of one layer.  Seven global instances
// (g_layerParas[0..6]) whose members never move.
struct CLayerPara
{
    bool m_disableFollow = false;
    int m_processMode = 0;
    int m_vibrationRestrainMode = 0;
    int m_vibrationRestrainFactor = 0;
    double m_cutSpeed = 0.0;
    bool m_dynamicPwmAdjust = false;
    int m_pwmCurveSmoothing = 0;
    bool m_dynamicFrequencyAdjust = false;
    int m_frequencyCurveSmoothing = 0;
    QString m_pwmCurveText;
    ParaCurve m_pwmCurve;
    QString m_frequencyCurveText;
    ParaCurve m_frequencyCurve;
    double m_startLength = 0.0;
    int m_startPwmPercent = 0;
    double m_endLength = 0.0;
    int m_endPwmPercent = 0;
    CLayerStage m_stages[LayerStageCount];
};
