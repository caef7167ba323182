/*
 * Turns the pointer and vector forms into calls of the virtual register reads and hands back their
 * result code unchanged.
 */
#include "IZFDevice.h"

int IZFDevice::ReadRegister(int p_address, int *p_value)
{
    int dropped = 0;
    return ReadRegister(p_address, p_value ? *p_value : dropped);
}

int IZFDevice::ReadRegisters(int p_address, int p_count, std::vector<int> *p_values)
{
    QList<int> values;
    const int result = ReadRegisters(p_address, p_count, values);
    if (p_values)
        p_values->insert(p_values->end(), values.begin(), values.end());
    return result;
}
