#pragma once

// The machine with its peers, and an extension card on a peer of its own when
// a case opens it; the steps' effects are read from the register writes the
// peers received.

#include "MachineWithPeers.h"
#include "PeerRegisters.h"

#include "devices/IECDevice.h"

// Card registers the steps write: grouped moves, PWM, the standard control,
// the Y soft limit; the extension card's output command.
constexpr int CardAxisMoveGroup = 118;
constexpr int CardPwm = 1216;
constexpr int CardStandardControl = 124;
constexpr int CardHomedAxes = 1012;
constexpr int CardYSoftLimit = 1260;
constexpr int ExtensionOutputs = 106;
// The extension card's command register.
constexpr int ExtensionCommand = 101;

inline int PortBit(int p_port)
{
    return 1 << (p_port - 1);
}

inline CIOInfo PortRecord(int p_port, int p_logic = 0)
{
    CIOInfo record;
    record.port = p_port;
    record.logic = p_logic;
    return record;
}

class PeerMachine : public MachineWithPeers
{
protected:
    void BeforeInit() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_machineType = MachineOneChuck;
        for (CAxisPara &axis : hard.m_axes)
            axis.pulsesPerUnit = 1.0;
    }
    void TearDown() override
    {
        MachineWithPeers::TearDown();
        if (machine.ExtensionCard())
            machine.ExtensionCard()->Close();
    }

    void OpenExtensionCard()
    {
        ASSERT_EQ(machine.CreateExtensionCard()->Open(loopbackSettings(extensionPeer.start())), 1);
    }

    // The card's pulse counters X, Y, Z and B.
    void SetCardPulses(int p_x, int p_y, int p_z, int p_b)
    {
        const int pulses[4] = {p_x, p_y, p_z, p_b};
        for (int axis = 0; axis < 4; ++axis)
            cardPeer.setRegister(CardPulses + 4 * axis, pulses[axis]);
    }

    // The words written to p_register, one entry per write, in order.
    static std::vector<std::vector<int32_t>> WritesTo(CardPeer &p_peer, int p_register)
    {
        std::vector<std::vector<int32_t>> words;
        for (const auto &write : p_peer.writes())
            if (write.first == p_register)
                words.push_back(write.second);
        return words;
    }

    // The card's moves as (x, y, z, b, speed, acceleration).
    std::vector<std::vector<int32_t>> Moves()
    {
        std::vector<std::vector<int32_t>> moves;
        for (const auto &words : WritesTo(cardPeer, CardAxisMoveRel))
            moves.push_back({words[3], words[4], words[5], words[6], words[0], words[1]});
        return moves;
    }

    // The card's output writes as (port, on).
    std::vector<std::pair<int, bool>> OutputWrites()
    {
        std::vector<std::pair<int, bool>> outputs;
        for (const auto &words : WritesTo(cardPeer, CardOutputControl)) {
            int port = 1;
            while (port < 16 && words[0] != PortBit(port))
                ++port;
            outputs.emplace_back(port, words[1] != 0);
        }
        return outputs;
    }

    CardPeer extensionPeer{2, false};
};
