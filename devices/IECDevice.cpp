/*
 * Forwards the long call forms to the short virtual ones, dropping the arguments those do not
 * take.
 */
#include "IECDevice.h"

int IECDevice::GetAxisState(int)
{
    return GetAxisState();
}

int IECDevice::SetControlBit(int p_axis, int p_sampleSignal, int, int, int, int, int, int, int, int, int, int)
{
    return SetControlBit(p_axis, p_sampleSignal);
}

int IECDevice::AxisGoOrigin(int p_axis, int p_sampleSignal, int, int, int, int, int, int, int, int, int, int)
{
    // The axis goes in as the bit and the sample signal as its value.
    return SetControlBit(p_axis, p_sampleSignal);
}

int IECDevice::ResetCommand(int, int, int)
{
    return ResetCommand();
}
