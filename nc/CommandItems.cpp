/*
 * Builds command items for the FIFO and hands them to the receiver, turning channel and output
 * numbers that start at 1 into indexes that start at 0.
 */
#include "nc/CommandItems.h"

#include "nc/ItemReceiver.h"

#include <algorithm>

namespace NCAlgorithm {

namespace {

// The card divides its 62.5 kHz base clock; bit 15 tells it the word is a divisor.
constexpr int PwmBaseClock = 62500;
constexpr std::int32_t PwmDivisorFlag = 0x8000;

} // namespace

// Integer division: 5000 Hz gives 12, and with the flag 32780. Above 62500 Hz the quotient 0 is
// raised to 1; below 1 Hz the result is a plain 1 without the flag.
std::int32_t CommandItems::PwmDivisor(int p_frequency)
{
    if (p_frequency < 1)
        return 1;
    return std::max(PwmBaseClock / p_frequency, 1) | PwmDivisorFlag;
}

void CommandItems::EmitPwmFrequency(ItemReceiver *p_receiver, int p_frequency)
{
    if (p_receiver)
        p_receiver->AddItem(
            CInterpItem::MakeCommand(CInterpItem::PwmFrequency, 0, PwmDivisor(p_frequency)));
}

// The value travels in thousandths, cut to an integer: 2.5 becomes 2500.
void CommandItems::EmitAnalogOutput(ItemReceiver *p_receiver, int p_channel, double p_value)
{
    if (p_receiver && (p_channel == 1 || p_channel == 2))
        p_receiver->AddItem(CInterpItem::MakeCommand(CInterpItem::AnalogOutput, p_channel - 1,
                                                     std::int32_t(p_value * 1000.0)));
}

void CommandItems::EmitDigitalOutput(ItemReceiver *p_receiver, int p_output, bool p_on)
{
    if (p_receiver && p_output >= 1)
        p_receiver->AddItem(
            CInterpItem::MakeCommand(CInterpItem::DigitalOutput, p_output - 1, p_on ? 1 : 0));
}

void CommandItems::EmitDwell(ItemReceiver *p_receiver, std::int32_t p_milliseconds)
{
    if (p_receiver)
        p_receiver->AddItem(CInterpItem::MakeCommand(CInterpItem::Dwell, 0, p_milliseconds));
}

} // namespace NCAlgorithm
