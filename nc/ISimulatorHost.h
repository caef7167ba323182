#pragma once

#include <memory>
#include <vector>

class CContourGroup;

// What the simulator needs of the program beside the machine presentation:
// the machine state word the console shows, and the contour groups the
// operator selected in the 3D view.  The program implements it and hands it
// to its simulator.
class ISimulatorHost
{
public:
    // Values of the machine state word the simulator sets.
    enum MachineState { StateIdle = 0, StatePlanDone = 1 };

    virtual ~ISimulatorHost() = default;

    virtual void SetMachineState(int p_state) = 0;
    virtual std::vector<std::shared_ptr<CContourGroup>> SelectedContourGroups() const = 0;
};
