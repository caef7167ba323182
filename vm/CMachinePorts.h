#pragma once

#include "params/IOInfo.h"

class IECDevice;
class IMCDevice;

// How a read of a port meets its device: refreshed by an exchange first, as
// a step needs it, or as the kernel cycle's polls left the device's status,
// which never waits for a device that does not answer, nor for another
// thread's exchange with it (the window's status tick).
enum class PortRead { Refreshed, AsPolled };

// The inputs and outputs of the port records: ports 1 to 16 on the card,
// above 16 port - 16 on the extension card, 0 or below not configured.  Reads
// refresh the owning device's status first unless made as polled; writes
// ignore the device's result.
class CMachinePorts
{
public:
    CMachinePorts(IMCDevice *p_card, IECDevice *p_extensionCard, PortRead p_read = PortRead::Refreshed);

    // p_default for a port that is not configured or lies on a missing
    // extension card; level 0 active when set, 1 active when clear, any other
    // level never active.
    bool IsInputActive(const CIOInfo &p_input, bool p_default) const;
    // As IsInputActive, but a port that is not configured reads as inactive.
    bool ReadsActive(const CIOInfo &p_input) const;
    // p_default also for an output that closes itself (it cannot be read back).
    bool IsOutputActive(const CIOInfo &p_output, bool p_default) const;
    // The raw output bit, whatever the record's level.
    bool GetOutputBit(int p_port) const;
    // Whether the port can be written (configured, its device present).
    bool IsWritable(int p_port) const;
    // The device's result; 1 for a port that is not written (not configured,
    // or on a missing extension card).
    int WriteOutput(int p_port, bool p_on) const;
    // The active level, the record's delay, then the inactive level again
    // when the record pulses.  Waits on the calling thread.
    void Activate(const CIOInfo &p_output) const;
    static bool ActiveSignal(const CIOInfo &p_output) { return p_output.logic == 0; }

private:
    // Refreshes the owning device unless reading as polled; false when the
    // port has none.
    bool refresh(int p_port) const;

    IMCDevice *m_card;
    IECDevice *m_extensionCard;
    PortRead m_read;
};
