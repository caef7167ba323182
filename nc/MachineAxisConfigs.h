#pragma once

#include "nc/AxisConfig.h"

// The X, Y, Z and A configurations of the machine for the Y axis and the
// rotation axis that drive the tube (axis slots of the hardware parameters):
// the manual parameters' maximum speeds and accelerations with their derived
// jerks (A from the B axis's marking limits), and each axis's pulses per
// unit.  The rotation is converted from degrees to radians.
NCAlgorithm::AxisConfigs MachineAxisConfigs(int p_yAxisSlot, int p_aAxisSlot);
