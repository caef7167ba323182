#pragma once

#include <cstdint>

namespace NCAlgorithm {

class ItemReceiver;

// Makers of the command items (type 1) of the FIFO.  Each does nothing
// without a receiver; channels and outputs are numbered from 1.
class CommandItems
{
public:
    // The card's PWM divisor for a laser pulse frequency in Hz.
    static void EmitPwmFrequency(ItemReceiver *p_receiver, int p_frequency);
    // Analog channel 1 or 2; other channel numbers emit nothing.
    static void EmitAnalogOutput(ItemReceiver *p_receiver, int p_channel, double p_value);
    // Output number from 1; below 1 emits nothing.
    static void EmitDigitalOutput(ItemReceiver *p_receiver, int p_output, bool p_on);
    static void EmitDwell(ItemReceiver *p_receiver, std::int32_t p_milliseconds);

    static std::int32_t PwmDivisor(int p_frequency);
};

} // namespace NCAlgorithm
