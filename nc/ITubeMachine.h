#pragma once

#include "geometry/AxisCoord.h"
#include "nc/AxisConfig.h"

#include <gp_Ax1.hxx>

#include <map>
#include <memory>
#include <vector>

class CTubeContour;
class CTubeDocument;

// Where the tube lies on the simulated machine: the work origin, the centre
// its rotation turns about, and the tube's own axis.
struct MachinePlacement
{
    CAxisCoord origin;
    CAxisCoord rotationCenter;
    gp_Ax1 tubeAxis;
};

// The contours cut under each item id of a plan, in plan order.
using ItemContourMap = std::map<int, std::vector<std::shared_ptr<CTubeContour>>>;

// The machine presentation of the 3D view, as the simulator animates it: the
// tube on its placement, the cutting head at the simulated axis values, the
// work items coloured by progress.  The view implements it; the library only
// drives it, always on the GUI thread.
class ITubeMachine
{
public:
    // OpenCASCADE colour names of the cutting head.
    static constexpr int HeadColourLit = 412;
    static constexpr int HeadColourDark = 133;

    virtual ~ITubeMachine() = default;

    // The document shown; empty when none.
    virtual std::shared_ptr<CTubeDocument> Document() const = 0;
    // Removes every presentation of the document and the machine.
    virtual void Clear() = 0;
    // Shows the document's contours and the machine objects.
    virtual void DisplayDocument() = 0;
    // A new placement; one that moved 1e-6 or less is ignored.
    virtual void SetMachinePosition(const MachinePlacement &p_placement) = 0;
    // Replaces the item map; p_redisplay shows those contours again.
    virtual void SetItemContours(const ItemContourMap &p_items, bool p_redisplay) = 0;
    // The item being cut: finished marks at or after it are removed.
    virtual void SetCurrentItem(int p_id) = 0;
    // Moves the head and turns the tube to the current axis values.
    virtual void UpdateMachinePose() = 0;
    // Marks every item of the map finished.
    virtual void MarkAllItemsDone() = 0;
    // The simulated laser output: the head colour changes with the state.
    virtual void SetLaserOn(bool p_on) = 0;

    // X, Y, Z, element 3, A (radians), element 5.
    virtual CAxisCoord GetAxisValues() const = 0;
    virtual void SetAxisValues(const CAxisCoord &p_values) = 0;
    // X, Y, Z, A: the scale by which motion pulses become axis values.
    virtual NCAlgorithm::AxisConfigs GetAxisConfigs() const = 0;
    virtual void SetAxisConfigs(const NCAlgorithm::AxisConfigs &p_configs) = 0;
    // Whether the head shows the beam lit, and the colour it is drawn in.
    virtual bool IsLaserLit() const = 0;
    virtual void SetLaserLit(bool p_lit) = 0;
    virtual void SetHeadColour(int p_occtColourName) = 0;
    // Redraws the viewer after a change of colours.
    virtual void UpdateViewer() = 0;
    virtual void SetArcMarking(bool p_marking) = 0;
};
