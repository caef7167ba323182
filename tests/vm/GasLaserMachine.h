#pragma once

// The machine with its peers, its gases and laser wired to the card's ports
// and the laser source on a pseudo-terminal pair that a case opens.

#include "PeerMachine.h"
#include "PseudoTerminal.h"

#include "devices/ILaserDevice.h"

using Writes = std::vector<std::pair<int, bool>>;
using Words = std::vector<int32_t>;

enum { Air = 0, O2 = 1, N2 = 2, HighAir = 3, HighO2 = 4, HighN2 = 5 };
constexpr int CardDA2 = CardDA1 + 4;
constexpr int CardPwmDuty = CardPwm + 4;
constexpr int LaserPort = 6;
constexpr int GatePort = 12;

const QByteArray LaserOnBytes("\x1B\x4F\x0D", 3);
const QByteArray LaserOffBytes("\x1B\x53\x0D", 3);

class GasLaserMachine : public PeerMachine
{
protected:
    void BeforeInit() override
    {
        PeerMachine::BeforeInit();
        CHardPara &hard = *GetHardPara();
        // Valves 1 to 6; the proportional valves' power on 7 to 9, their
        // pressure on DA 1 and 2 (0 to 10 V for 10 bar).
        for (int gas = 0; gas < GasSlotCount; ++gas)
            hard.m_gasOutputs[gas] = PortRecord(1 + gas);
        for (int valve = 0; valve < ValveCount; ++valve) {
            hard.m_valvePowerOutputs[valve] = PortRecord(7 + valve);
            hard.m_valveOutputs[valve].maxPressure = 10.0;
        }
        hard.m_valveOutputs[Air].daIndex = 1;
        hard.m_valveOutputs[O2].daIndex = 2;
        hard.m_valveDaRange = 1;
        hard.m_laserConnectType = 4;
        hard.m_laserOutput.port = LaserPort;
        hard.m_laserGateOutput.port = GatePort;
        hard.m_daIndex = 1;
        hard.m_daRange = 1;
        CSysPara &sys = *GetRawSysPara();
        sys.m_dryCut = false;
        sys.m_curGas = -1;
    }
    void TearDown() override
    {
        if (machine.Laser())
            machine.Laser()->Close();
        PeerMachine::TearDown();
    }

    void OpenLaser()
    {
        ASSERT_TRUE(laserPeer.Opened());
        CDeviceSettings settings;
        settings.port = comNumber;
        settings.SendRecvTimeout = 2000;
        settings.SendRecvRetries = 1;
        settings.BaudRate = 9600;
        machine.CreateLaser()->Open(settings);
        ASSERT_EQ(machine.Laser()->IsOpen(), 1);
    }

    const int comNumber = UniqueComNumber();
    PseudoTerminal laserPeer{comNumber};
};
