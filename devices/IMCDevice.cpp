/*
 * Both forms forward to the virtual methods that a card driver implements.
 */
#include "IMCDevice.h"

void IMCDevice::GetAxisPulses(CAxisPulse &p_pulses, bool p_refresh)
{
    p_pulses = GetAxisPulses(p_refresh);
}

int IMCDevice::WriteParameterBlock(const SeekWeldSeamInfo &p_block)
{
    return SetWeldSeamSeek(p_block);
}
