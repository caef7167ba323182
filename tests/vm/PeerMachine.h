#pragma once

// A machine whose card (and, when a case opens it, extension card) is the
// card peer of the driver tests on the loopback interface: the steps' effects
// are read from the registers the peer received.

#include "VMTestSupport.h"

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "devices/IECDevice.h"
#include "devices/IMCDevice.h"

#include <QThreadPool>

#include <gtest/gtest.h>

// Card registers: inputs, the homed bits, the pulse counters (X, Y, Z, B),
// outputs, DA 1 and the writes of the steps.
constexpr int CardInputRegister = 1008;
constexpr int CardHomedRegister = 1012;
constexpr int CardPulseRegister = 1032;
constexpr int CardOutputRegister = 1112;
constexpr int CardDA1Register = 1208;
constexpr int CardOutputControlRegister = 108;
constexpr int CardAxisRunRegister = 116;
constexpr int CardAxisRunGroupRegister = 118;
constexpr int CardPwmRegister = 1216;
constexpr int CardYSoftLimitRegister = 1260;
// The extension card's output command.
constexpr int ExtensionOutputRegister = 106;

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

class PeerMachine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_zfModel = 1;
        hard.m_machineType = MachineOneChuck;
        for (CAxisPara &axis : hard.m_axes)
            axis.pulsesPerUnit = 1.0;
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.start())), 1);
    }
    void TearDown() override
    {
        // Output tasks of the pool use the machine's devices.
        QThreadPool::globalInstance()->waitForDone();
        machine.Card()->Close();
        if (machine.ExtensionCard())
            machine.ExtensionCard()->Close();
    }

    void OpenExtensionCard()
    {
        ASSERT_EQ(machine.CreateExtensionCard()->Open(loopbackSettings(extensionPeer.start())), 1);
    }

    int Run(CVMStep::Callback p_step, std::vector<QVariant> p_arguments = {})
    {
        return (machine.*p_step)(p_arguments);
    }

    // The card's pulse counters X, Y, Z and B.
    void SetCardPulses(int p_x, int p_y, int p_z, int p_b)
    {
        const int pulses[4] = {p_x, p_y, p_z, p_b};
        for (int axis = 0; axis < 4; ++axis)
            cardPeer.setRegister(CardPulseRegister + 4 * axis, pulses[axis]);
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
        for (const auto &words : WritesTo(cardPeer, CardAxisRunRegister))
            moves.push_back({words[3], words[4], words[5], words[6], words[0], words[1]});
        return moves;
    }

    // The card's output writes as (port, on).
    std::vector<std::pair<int, bool>> OutputWrites()
    {
        std::vector<std::pair<int, bool>> outputs;
        for (const auto &words : WritesTo(cardPeer, CardOutputControlRegister)) {
            int port = 1;
            while (port < 16 && words[0] != PortBit(port))
                ++port;
            outputs.emplace_back(port, words[1] != 0);
        }
        return outputs;
    }

    SavedMachineValues saved;
    CardPeer cardPeer{4};
    CardPeer extensionPeer{2, false};
    ConsoleRecord console;
    TestMachine machine{console};
};
