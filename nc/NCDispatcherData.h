#pragma once

#include "geometry/AxisCoord.h"
#include "geometry/TubeCoordFunction.h"
#include "nc/AxisConfig.h"
#include "nc/NCDispatchItem.h"

#include <QString>

#include <gp_XY.hxx>

#include <map>
#include <memory>
#include <vector>

class CTubeCore;
class CTubeDocument;

namespace NCAlgorithm {

class ItemReceiver;
struct CutSectionProfiles;

// Everything an NC dispatcher holds, apart from its QObject part: kept in a
// plain base so that copying a dispatcher copies all of it by value.
struct NCDispatcherData
{
    // The dispatcher's own modes; a work part's (IWorkPart::RunMode) also has
    // restore and numbers the steps differently, and is a type of its own.
    enum RunMode { RunStart = 0, RunResume = 1, RunStepForward = 2, RunStepBackward = 3 };

    // Set by Setup; a run refuses to work without it.
    bool m_ready = false;
    // The laser stays dark in every contour's interpolation.
    bool m_laserOff = false;
    RunMode m_runMode = RunStart;
    RunMode m_previousRunMode = RunStart;
    // The next resume or step first plans the probes and the zero tail.
    bool m_needsPreparation = false;
    // GUIDs of the contour groups to cut, in order.
    std::vector<QString> m_groupIds;
    // Passed to every point jumper: whether a jump moves Z.
    bool m_jumpFlag = false;
    int m_firstItemId = -1;
    std::vector<NCDispatchItem> m_items;
    int m_firstPointProbeId = 3;
    CTubeDocument *m_document = nullptr;
    CTubeCore *m_tubeCore = nullptr;
    ItemReceiver *m_receiver = nullptr;
    double m_stepSpeed = 0.0;
    double m_stepLength = 0.0;
    // Where the last resume or step ended.
    int m_currentItemId = -1;
    double m_currentNatura = 0.0;
    // Where the run's first jump starts; the owner sets it before every run.
    CAxisCoord m_startPosition;
    // Y from which the flip-side distance is measured.
    double m_feedOffset = 0.0;
    // The machine position at the interruption (from the recovery record).
    CAxisCoord m_stopPosition;
    // The item the machine had reached and how many of its motion items it ran.
    int m_machineItemId = 0;
    int m_machineItemCount = 0;
    // The section profiles of this plan's paths, made at set-up.
    std::shared_ptr<CutSectionProfiles> m_cutProfiles;
    TubeCoordFunction m_cutCoordFunction;
    // Used only to answer TubeCoordFunctionForItem from other threads.
    TubeCoordFunction m_queryCoordFunction;
    double m_interpCycle = 0.0; // seconds
    int m_maxPulsePerCycle = 0;
    // The plan only simulates or estimates: no waiting for measurements.
    bool m_simulate = false;
    // The next contour is pierced before it is cut.
    bool m_pierce = true;
    int m_resumeItemId = -1;
    double m_resumeNatura = 0.0;
    bool m_zeroTailStarted = false;
    // The plan's last NC cut: the run ends by flushing the pulse remainders.
    bool m_lastCut = false;
    CAxisCoord m_endPosition;
    AxisConfigs m_axisConfigs{};
    gp_XY m_currentDeform{0.0, 0.0};
    // Deformation per section face index.
    std::map<int, gp_XY> m_faceDeforms;
};

} // namespace NCAlgorithm
