/*
 * Stores what a simulator does to its machine view and to its host, so that a test can compare it
 * afterwards. The machine double keeps two kinds of record: a text list of calls in their order,
 * and typed fields with either the latest value or the whole history. The host double collects the
 * state words and answers selection queries from a list the test fills beforehand.
 */
#pragma once

#include "nc/ISimulatorHost.h"
#include "nc/ITubeMachine.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A machine presentation that keeps what the simulator did to it: every
// call in order (poses with the axis values of the moment), and the state
// its fields hold, as the view's presentation would.
class RecordingTubeMachine : public ITubeMachine
{
public:
    // Null until a test assigns the field; the simulator's start is expected to return false in
    // that case.
    std::shared_ptr<CTubeDocument> Document() const override { return document; }
    void Clear() override { calls << "clear"; }
    void DisplayDocument() override { calls << "display"; }
    void SetMachinePosition(const MachinePlacement &p_placement) override
    {
        placements.push_back(p_placement);
        calls << "placement";
    }
    void SetItemContours(const ItemContourMap &p_items, bool p_redisplay) override
    {
        // Each call replaces the map and the redisplay flag, so the fields describe the latest
        // call while the log keeps one "items" entry per call.
        itemContours = p_items;
        redisplayed = p_redisplay;
        calls << "items";
    }
    void SetCurrentItem(int p_id) override
    {
        currentItems.push_back(p_id);
        calls << QString("current %1").arg(p_id);
    }
    void UpdateMachinePose() override
    {
        // Copies the axis values as they stand now, so a later change of the axes leaves earlier
        // poses intact. Values set after this call show up in the next pose.
        poses.push_back(axisValues);
        calls << "pose";
    }
    void MarkAllItemsDone() override
    {
        allDone = true;
        calls << "all done";
    }
    // Logs the switched output only; the lit flag has its own setter and does not change here.
    void SetLaserOn(bool p_on) override { calls << QString("laser output %1").arg(int(p_on)); }
    CAxisCoord GetAxisValues() const override { return axisValues; }
    void SetAxisValues(const CAxisCoord &p_values) override { axisValues = p_values; }
    NCAlgorithm::AxisConfigs GetAxisConfigs() const override { return axisConfigs; }
    void SetAxisConfigs(const NCAlgorithm::AxisConfigs &p_configs) override { axisConfigs = p_configs; }
    bool IsLaserLit() const override { return laserLit; }
    void SetLaserLit(bool p_lit) override { laserLit = p_lit; }
    void SetHeadColour(int p_occtColourName) override
    {
        headColours.push_back(p_occtColourName);
        calls << QString("head %1").arg(p_occtColourName);
    }
    // Counted but not logged, like the axis and lit setters that leave no entry, so exact
    // comparisons of the call list do not depend on repaints.
    void UpdateViewer() override { ++viewerUpdates; }
    void SetArcMarking(bool p_marking) override
    {
        arcMarking = p_marking;
        calls << QString("arc marking %1").arg(int(p_marking));
    }

    std::shared_ptr<CTubeDocument> document;
    QStringList calls;
    std::vector<MachinePlacement> placements;
    ItemContourMap itemContours;
    bool redisplayed = false;
    std::vector<int> currentItems;
    std::vector<CAxisCoord> poses;
    bool allDone = false;
    CAxisCoord axisValues;
    // The braces value-initialise the configurations, so reading them before the first set is well
    // defined.
    NCAlgorithm::AxisConfigs axisConfigs{};
    bool laserLit = false;
    std::vector<int> headColours;
    int viewerUpdates = 0;
    bool arcMarking = false;
};

// The program's side of a simulation: the state words set, and a selection.
class RecordingSimulatorHost : public ISimulatorHost
{
public:
    void SetMachineState(int p_state) override { states.push_back(p_state); }
    std::vector<std::shared_ptr<CContourGroup>> SelectedContourGroups() const override { return selected; }

    std::vector<int> states;
    std::vector<std::shared_ptr<CContourGroup>> selected;
};
