// What the operator's procedures share: the start of the list a builder
// made, and its last step, which restores the state the builder found.

#include "vm/CVirtualMachine.h"

void CVirtualMachine::startProcedure(const std::vector<CVMStep> &p_steps)
{
    ClearActionSteps();
    for (const CVMStep &step : p_steps)
        AddActionStep(step);
    StartActionSteps();
}

CVMStep CVirtualMachine::restoreStateStep(const QString &p_description) const
{
    return CVMStep{&CVirtualMachine::stepSetState, {State()}, p_description};
}
