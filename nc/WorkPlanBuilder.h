#pragma once

#include "nc/IWorkPart.h"

#include <memory>
#include <vector>

class CContourGroup;
class CTubeDocument;
class NCCutWorkPart;

// Decides which work parts a plan consists of and where each moves the tube.
// Without loop feeding, or on a machine type not planned in steps, the whole
// document is cut from one position.  Otherwise the tube is fed in, and then,
// feed step by feed step along the tube axis Y, the groups within reach of
// the feeding chuck's stroke are cut, the tube moves forward and is fed on
// until its usable length is used up; machines with a tail chuck cut the rest
// after handing the tube over to it.  Groups that cannot be planned are left
// out and reported on the console; the rest of the plan is still built.
class WorkPlanBuilder
{
public:
    using GroupList = std::vector<std::shared_ptr<CContourGroup>>;
    using PartList = std::vector<std::shared_ptr<IWorkPart>>;

    // The parameters are read here, once per plan, on the caller's thread.
    WorkPlanBuilder(std::shared_ptr<CTubeDocument> p_document, bool p_simulate, bool p_laserOff);

    // The parts for the groups, in plan order, their ids numbered from 0.
    // The dispatcher of the last cut is marked as the plan's last.
    PartList Build(const GroupList &p_groups);

private:
    struct FeedState;

    // The machine values a plan is built from.
    struct Settings
    {
        int machineType = 0;
        bool loopFeed = false;
        bool followerInCard = false;
        double y1CutStart = 0.0;
        double y1CutEnd = 0.0;
        bool dynamicFeed = false;
        double dynamicFeedMinLength = 0.0;
        double tubeLength = 0.0;
        double y2NormalDock = 0.0;
        double y2TailDock = 0.0;
        double y1Y2Distance = 0.0;
        double y1Y3Distance = 0.0;
        double y3CutStart = 0.0;
        double y3CutEnd = 0.0;
    };
    static Settings ReadSettings();

    void BuildFeedSteps(const GroupList &p_groups);
    void BuildTailStage(GroupList p_left, const FeedState &p_state);
    // The cut's dispatcher is given the groups; the part gets the next ids.
    NCCutWorkPart &AppendNCCut(const GroupList &p_groups);
    void Append(const std::shared_ptr<IWorkPart> &p_part);

    std::shared_ptr<CTubeDocument> m_document;
    bool m_simulate;
    bool m_laserOff;
    const Settings m_settings;
    bool m_jumpFlag;
    PartList m_parts;
    int m_nextId = 0;
};
