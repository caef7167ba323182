#pragma once

// The machine for the procedures' builders: its peers, a hundred pulses per
// unit on the card's four channels, and the action list a builder made.
// The kernel thread idles unless a fixture runs the kernel cycle.

#include "PeerMachine.h"
#include "StepListCheck.h"
#include "TubeSectionScript.h"

#include "vm/VMStepAliases.h"

#include <QStringList>

class ProcedureMachine : public PeerMachine
{
protected:
    static constexpr double PulsesPerUnit = 100.0;

    void BeforeInit() override
    {
        PeerMachine::BeforeInit();
        CHardPara &hard = *GetHardPara();
        for (int axis : {AxisSlotX, AxisSlotY1, AxisSlotB2ZV, AxisSlotB1}) {
            hard.m_axes[axis].pulsesPerUnit = PulsesPerUnit;
            hard.m_axes[axis].maxLength = 0.0; // no travel check unless a case sets one
        }
        GetRawSysPara()->m_enableSignalCorrection = false;
    }

    // The main and middle chucks on the card's ports: clamp 1 and 3, loose
    // 2 and 4, their done inputs 8 further on.
    static void WireMainAndMiddleChucks(CHardPara &p_hard)
    {
        p_hard.m_chucks[ChuckMain].clamp = {PortRecord(1), PortRecord(9), 0};
        p_hard.m_chucks[ChuckMain].loose = {PortRecord(2), PortRecord(10), 0};
        p_hard.m_chucks[ChuckMiddle].clamp = {PortRecord(3), PortRecord(11), 0};
        p_hard.m_chucks[ChuckMiddle].loose = {PortRecord(4), PortRecord(12), 0};
    }

    // The card's position in units.
    void PlaceAxes(double p_x, double p_y, double p_z, double p_b)
    {
        SetCardPulses(int(p_x * PulsesPerUnit), int(p_y * PulsesPerUnit), int(p_z * PulsesPerUnit),
                      int(p_b * PulsesPerUnit));
    }

public:
    static CAxisCoord Coord(double p_x, double p_y, double p_z, double p_b, double p_a = 0.0)
    {
        CAxisCoord coord;
        coord.values = {p_x, p_y, p_z, p_b, p_a, 0.0};
        return coord;
    }
    static CVMStep Step(CVMStep::Callback p_callback, std::vector<QVariant> p_arguments = {},
                        const QString &p_description = QString())
    {
        return CVMStep{p_callback, std::move(p_arguments), p_description};
    }
    static QVariant Arg(const CAxisCoord &p_coord) { return QVariant::fromValue(p_coord); }

protected:
    std::vector<CVMStep> ActionList()
    {
        std::vector<CVMStep> steps;
        for (int i = 0; i < machine.Steps().ActionCount(); ++i)
            steps.push_back(machine.Steps().ActionStepAt(i));
        return steps;
    }
    std::vector<CVMStep::Callback> Callbacks()
    {
        std::vector<CVMStep::Callback> callbacks;
        for (const CVMStep &step : ActionList())
            callbacks.push_back(step.callback);
        return callbacks;
    }
    QStringList Descriptions()
    {
        QStringList descriptions;
        for (const CVMStep &step : ActionList())
            descriptions << step.description;
        return descriptions;
    }
    // The first step of the action list with this callback, from p_from on.
    CVMStep Find(CVMStep::Callback p_callback, int p_from = 0)
    {
        const std::vector<CVMStep> steps = ActionList();
        for (size_t index = size_t(p_from); index < steps.size(); ++index)
            if (steps[index].callback == p_callback)
                return steps[index];
        return CVMStep();
    }
    // Runs the started list on this thread, as the kernel cycle would, until
    // it ends or fails, at most p_calls step calls; the last result (1 when
    // the list ran through, -2 when a step failed, 0 when it still waits).
    int RunList(int p_calls = 200)
    {
        int result = StepNotYet;
        for (int call = 0; call < p_calls; ++call) {
            if (machine.Steps().ActionIndex() >= machine.Steps().ActionCount())
                return result;
            const int stepResult = machine.RunActionStep();
            if (stepResult != StepNotYet)
                result = stepResult;
            if (stepResult == StepFailed)
                return result;
        }
        return StepNotYet;
    }
};

// The same with the kernel cycle running the lists.
class ProcedureRun : public ProcedureMachine
{
protected:
    void BeforeInit() override
    {
        ProcedureMachine::BeforeInit();
        machine.SetLoopBody(nullptr);
    }
    // Waits until the started list has restored the state word.
    void WaitListDone(int p_finalState = VMStateIdle)
    {
        ASSERT_TRUE(WaitFor([&] { return machine.State() == p_finalState && machine.Steps().ActionCount() > 0 &&
                                         machine.Steps().ActionIndex() >= machine.Steps().ActionCount(); },
                            VMPatienceMs))
            << console.Lines().join("\n").toStdString();
    }
    // The card's position after each of its relative moves, from p_start.
    std::vector<std::array<double, 4>> PositionsAfterMoves(std::array<double, 4> p_start)
    {
        std::vector<std::array<double, 4>> positions;
        for (const auto &move : Moves()) {
            for (int axis = 0; axis < 4; ++axis)
                p_start[size_t(axis)] += move[size_t(axis)] / PulsesPerUnit;
            positions.push_back(p_start);
        }
        return positions;
    }
};

// The same with the card's moves run at once by a script; no tube is in the
// way.
class ScriptedProcedureRun : public ProcedureRun
{
protected:
    void TearDown() override
    {
        script.reset();
        ProcedureRun::TearDown();
    }
    void StartScript()
    {
        script = std::make_unique<TubeSectionScript>(cardPeer, followerPeer, TubeSection::Circle(1, 0, -1000), 0.0,
                                                     PulsesPerUnit, 1.0);
    }
    std::unique_ptr<TubeSectionScript> script;
};
