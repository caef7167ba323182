/*
 * Spreads one range of port numbers over two cards and applies the configured polarity of inputs
 * and outputs. A port isCardPort accepts goes to the card under its own number, one above 16 to
 * the extension card. The activity queries go through refresh, which tells whether a card can
 * answer and, if so asked, updates its status first; without a card they give the caller's
 * default.
 */
#include "vm/CMachinePorts.h"

#include "devices/CardRegisterMap.h"
#include "devices/IECDevice.h"
#include "devices/IMCDevice.h"

#include <QThread>

namespace {

// Taken off a port to get the extension card's own number: 17 becomes 1.
constexpr int ExtensionPortBase = 16;

} // namespace

CMachinePorts::CMachinePorts(IMCDevice *p_card, IECDevice *p_extensionCard, PortRead p_read)
    : m_card(p_card)
    , m_extensionCard(p_extensionCard)
    , m_read(p_read)
{
}

// True means that a card is there for the port, not that its status update succeeded.
bool CMachinePorts::refresh(int p_port) const
{
    const bool refreshed = m_read == PortRead::Refreshed;
    if (isCardPort(p_port) && m_card) {
        if (refreshed)
            m_card->UpdateStatus();
        return true;
    }
    if (p_port > ExtensionPortBase && m_extensionCard) {
        if (refreshed)
            m_extensionCard->UpdateStatus();
        return true;
    }
    return false;
}

bool CMachinePorts::IsInputActive(const CIOInfo &p_input, bool p_default) const
{
    if (!refresh(p_input.port))
        return p_default;
    const bool signal = isCardPort(p_input.port) ? m_card->GetDI(p_input.port)
                                                 : m_extensionCard->GetDI(p_input.port - ExtensionPortBase);
    // Logic 0 takes the signal as it stands, 1 inverts it; with any other value the input counts
    // as inactive, whatever p_default is.
    if (p_input.logic == 0)
        return signal;
    if (p_input.logic == 1)
        return !signal;
    return false;
}

bool CMachinePorts::ReadsActive(const CIOInfo &p_input) const
{
    return IsInputActive(p_input, false);
}

bool CMachinePorts::IsOutputActive(const CIOInfo &p_output, bool p_default) const
{
    // Activate writes an output with restore set back again, so its present level does not tell
    // whether it was switched. Such outputs give the default.
    if (!refresh(p_output.port) || p_output.restore || p_output.closeAfterDone)
        return p_default;
    const bool signal = GetOutputBit(p_output.port);
    return p_output.logic == 0 ? signal : !signal;
}

bool CMachinePorts::GetOutputBit(int p_port) const
{
    if (isCardPort(p_port))
        return m_card && m_card->GetDO(p_port);
    if (p_port > ExtensionPortBase)
        return m_extensionCard && m_extensionCard->GetDO(p_port - ExtensionPortBase);
    return false;
}

bool CMachinePorts::IsWritable(int p_port) const
{
    return (isCardPort(p_port) && m_card) || (p_port > ExtensionPortBase && m_extensionCard);
}

int CMachinePorts::WriteOutput(int p_port, bool p_on) const
{
    if (isCardPort(p_port) && m_card)
        return m_card->SetDO(p_port, p_on);
    if (p_port > ExtensionPortBase && m_extensionCard)
        return m_extensionCard->SetDO(p_port - ExtensionPortBase, p_on);
    // Nothing is written here, yet the result is 1; IsWritable tells beforehand whether a card
    // takes the port.
    return 1;
}

void CMachinePorts::Activate(const CIOInfo &p_output) const
{
    const bool on = ActiveSignal(p_output);
    WriteOutput(p_output.port, on);
    // Blocks the calling thread for the whole pulse, in milliseconds. Without restore the output
    // keeps its active level afterwards; with restore and no pulse time it is written back at
    // once.
    if (p_output.pulseTime > 0)
        QThread::msleep(unsigned(p_output.pulseTime));
    if (p_output.restore)
        WriteOutput(p_output.port, !on);
}
