#pragma once

#include "geometry/AxisCoord.h"
#include "nc/AxisConfig.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <gp_XY.hxx>

#include <map>
#include <utility>
#include <vector>

namespace NCAlgorithm {

// What the recovery manager saved of an interrupted job and hands back to the
// planner for a resume, a step or a restore.  A record never filled names no
// item (ContourIndex -1), so resuming with it does nothing.  Copied member by
// member between threads while the planner is idle.
struct RecoveryInfo
{
    // X, Y and B of the interruption in elements 0, 1 and 4.
    CAxisCoord recordedPosition;
    // The item being processed, -1 for none.
    int ContourIndex = -1;
    // The motion item reached within it.
    int ItemIndex = 0;
    // The latest start position.
    int LatestContourIndex = 0;
    double LatestContourNatura = 0.0;
    // Section deformation measured per item id.
    std::map<int, gp_XY> dynamicResults;
    // Per first item id of a work part: its origin and rotation centre.
    std::map<int, std::pair<CAxisCoord, CAxisCoord>> workPartOrigins;
    // Per first item id of a work part: its X, Y, Z and A configurations.
    std::map<int, AxisConfigs> workPartAxisConfigs;
    // In the planner's convention (element 4 the rotation in radians).
    CAxisCoord axisPosition;
    // The contour groups of the interrupted plan.
    QStringList groupIds;
    // The step of the machine's action list the interrupted job had reached.
    int ActionCmdIndex = 0;
    // The pierce positions recorded during the job, oldest first.
    std::vector<CAxisCoord> drillPoints;
};

} // namespace NCAlgorithm

// The command hub takes the record in an invokable method that may be called
// queued; registered as "RecoveryInfo" when the library loads.
Q_DECLARE_METATYPE(NCAlgorithm::RecoveryInfo)
