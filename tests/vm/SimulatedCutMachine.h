#pragma once

// A machine in virtual mode that runs a whole cut on the simulated card: the
// start procedure runs the card's FIFO, every PLC halt builds and runs its
// sequence on the kernel thread, and the run ends finished with the part
// counted.  Its console is recorded and the run's item properties (which
// contour ends a part, where the feed goes) are kept in a store of its own.
// The live values it sets are the caller's to restore (ScopedLiveParameters).

#include "DispatchFixture.h"
#include "ScopedRegistration.h"
#include "VMTestSupport.h"
#include "devices/IMCDevice.h"
#include "nc/MachineAxisConfigs.h"
#include "nc/VMItemReceiver.h"
#include "nc/WorkPlanner.h"
#include "service/CRunItemStore.h"
#include "vm/CVMState.h"

#include <gtest/gtest.h>

#include <atomic>

constexpr int CutPatienceMs = 120000;

class SimulatedCutMachine
{
public:
    // The machine of a cut: the two-chuck machine with its tail drives not
    // fitted, no automatic step before or after the run, 10 parts counted
    // of 1000 planned, one stage of layer 0 that follows at 2 mm.
    static void SetParameters()
    {
        CHardPara &hard = *GetHardPara();
        CSysPara &sys = *GetRawSysPara();
        hard.m_enableVirtualMode = true;
        hard.m_machineType = MachineTwoChuck;
        hard.m_zfConnectType = 0;
        hard.m_afConnectType = 0;
        hard.m_offloadMode = 0;
        hard.m_motionCardCurveOutput.port = 0;
        hard.m_auxiliaryClampOffset = 0.0;
        hard.m_y1FeedTubeOffset = 0.0;
        hard.m_enableReturnRotateCenterB = false;
        hard.m_enableTubeFlipClutchAssistFeed = false;
        hard.m_enableXAvoid = false;
        // The tail drives are not fitted: their switches pass at once.
        for (const int record : {int(AxisSlotY2), int(AxisSlotY3), int(AxisSlotB3)})
            hard.m_axes[record].axisType = 1;
        for (CChuckPara &chuck : hard.m_chucks)
            chuck = CChuckPara();
        sys.m_autoLaserGate = false;
        sys.m_autoClampMidChuckBeforeProcess = false;
        sys.m_enableFixedYStartPos = false;
        sys.m_autoSeekTubeHead = false;
        sys.m_finishedReturnPoint = 0;
        sys.m_autoFeedingProcess = 0;
        sys.m_autoCuttingProcess = 0;
        sys.m_enableCustomPLC = false;
        sys.m_plannedProcessNumber = 1000;
        sys.m_totalProcessNumber = 10;
        sys.m_processCountingType = 1;
        sys.m_countAtEnd = false;
        sys.m_planReached = false;
        sys.m_dryCut = false;
        sys.m_curProcessLayer = 0;
        for (CLayerStage &stage : GetLayerPara(0)->m_stages)
            stage = CLayerStage();
        GetLayerPara(0)->m_stages[1].enable = true;
        GetLayerPara(0)->m_stages[1].followHeight = 2.0;
    }

    // The machine of the real planner's plans, after SetParameters: the
    // dispatch values and the three-chuck stroke machine with the simulated
    // axes.
    static void SetPlanParameters()
    {
        SetDispatchParameters();
        SetSimulatedPlanMachine();
        // The tail change moves X, B3 and Y3 as a group at the jump speed in
        // pulses of the coarser of Y3's and B3's scales: with B3's 10 pulses a
        // degree Y3 would take two and a half minutes for its 900 mm on the
        // simulated card, which runs a grouped move at its speed.
        GetHardPara()->m_axes[AxisSlotB3].pulsesPerUnit = SimYPulses;
    }

    // Starts the machine on the simulated card, once the parameters are set:
    // the kernel thread reads them.
    void Open()
    {
        machine.SetLoopBody([this] {
            machine.RunKernelCycle();
            if (machine.State() == VMStateFifoEnded)
                ranDry = true;
        });
        machine.SetProcessFrameSources([](const CAxisCoord &p_position, bool, double) { return p_position; },
                                       [](const CAxisCoord &p_position) { return p_position; });
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(CDeviceSettings()), 1);
        machine.SetVersionsAccepted(true, false);
        store.OpenInMemory();
    }
    void Close() { machine.Card()->Close(); }

    // Starts the machine on the planner's plan, which the start procedure's
    // work frame starts from where the machine stands, as the command hub
    // does, and waits for the run's end.
    void RunPlanned(WorkPlanner &p_planner)
    {
        const ScopedRegistration<IInterpItemQueue> queue(
            [](IInterpItemQueue *p_queue) { g_vmItemReceiver.SetItemQueue(p_queue); }, &machine,
            g_vmItemReceiver.ItemQueue());
        p_planner.SetLaserOffFlag(false);
        machine.SetProcessFrameSources(
            [&p_planner](const CAxisCoord &p_position, bool, double) {
                p_planner.SetOrigin(p_position, p_position);
                p_planner.SetAxisPos(p_position);
                p_planner.SetAxisConfigs(MachineAxisConfigs(AxisSlotY1, AxisSlotB1));
                p_planner.StartWorkParts();
                return p_position;
            },
            [](const CAxisCoord &p_position) { return p_position; });

        machine.SetState(VMStateIdle);
        machine.StartProcess();
        ASSERT_TRUE(WaitFor([&] { return machine.State() == VMStateBusy; }, CutPatienceMs))
            << console.Lines().join("\n").toStdString();
    }

    ConsoleRecord console;
    CVirtualMachine machine{console.Sink()};
    CRunItemStore store;
    std::atomic<bool> ranDry{false};
};
