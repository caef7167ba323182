#pragma once

#include "vm/CVMStep.h"

#include <QtGlobal>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

class CVirtualMachine;

// The three ways work reaches the kernel thread: the immediate queue (one-shot
// steps any thread posts, each run once at the start of the next cycle), the
// action list (a procedure, built on the GUI thread, advanced one step a
// cycle) and the PLC list (the sequence that runs while the FIFO is held at a
// PLC command, built and run on the kernel thread only).
//
// The immediate queue and the action list have a lock each; the kernel thread
// holds the action list's lock while an action step runs, so an action step
// never calls the action-list operations.  The PLC list has no lock.
class CVMStepLists
{
public:
    explicit CVMStepLists(CVirtualMachine &p_machine);

    // Any thread.
    void PostImmediateStep(const CVMStep &p_step);

    void ClearActionSteps();
    // The index of the appended step.
    int AddActionStep(const CVMStep &p_step);
    // Inserts the range before the current last step, which stays last (at
    // the end of an empty list); returns the last step's new index.
    int InsertActionSteps(std::vector<CVMStep>::const_iterator p_first,
                          std::vector<CVMStep>::const_iterator p_last);
    void InsertActionStepsAt(std::vector<CVMStep>::const_iterator p_first,
                             std::vector<CVMStep>::const_iterator p_last, int p_index);
    // A one-off procedure: dry-cut flag cleared, loop counter 0, state 2.
    void StartActionSteps();
    // Start, resume and recovery: state 2; the loop counter survives a resume
    // (state 2 or above) and starts at 0 otherwise.
    void StartProcessActionSteps();
    // A stop sequence: state 9, loop counter 0.
    void StartHaltSteps();
    // The pause sequence: state 8 (paused) set with the start, so that a
    // failing pause step is an ordinary failure and stops the machine.
    void StartPausedSteps();

    // Kernel thread.
    void AddPLCStep(const CVMStep &p_step);
    int InsertPLCSteps(std::vector<CVMStep>::const_iterator p_first, std::vector<CVMStep>::const_iterator p_last);
    void StartPLCSteps();
    void ClearPLCSteps() { m_plcSteps.clear(); }
    void ClearAllSteps();

    // Runs every queued immediate step once, in the order posted; results are ignored.
    void RunImmediateSteps();
    // Runs the current action step and applies its result; returns it (a
    // failure while halting as 1), 0 when no step ran.
    int RunActionStep();
    // The same for the PLC list, in state 5 only.
    int RunPLCStep();

    int ActionIndex();
    int ActionCount();
    // A copy of action step p_index; a step without a callback outside the list.
    CVMStep ActionStepAt(int p_index);
    int ActionLoopCounter();
    // The loop counter as an action step sees it: only from inside a running
    // action step, which holds the list's lock already.
    int &LoopCounterOfRunningActionStep() { return m_actionLoopCounter; }
    int PLCIndex() const { return m_plcIndex; }
    int PLCCount() const { return int(m_plcSteps.size()); }
    // A copy of PLC step p_index (kernel thread, or while it idles).
    CVMStep PLCStepAt(int p_index) const
    {
        return p_index >= 0 && p_index < PLCCount() ? m_plcSteps[size_t(p_index)] : CVMStep();
    }
    int ImmediateCount();
    // A copy of the queued immediate steps, in posting order.
    std::vector<CVMStep> ImmediateSteps();
    qint64 StepStartTime() const { return m_stepStartTime.load(); }
    // The clock of the step start times, milliseconds since the epoch; tests
    // set their own before the kernel thread starts.
    void SetClock(std::function<qint64()> p_clock) { m_clock = std::move(p_clock); }
    qint64 Now() const;
    // The loop counter of the list whose step is running: the PLC list's
    // while a PLC step runs, else the action list's (see
    // LoopCounterOfRunningActionStep).
    int &LoopCounterOfRunningStep() { return m_plcStepRunning ? m_plcLoopCounter : m_actionLoopCounter; }

private:
    void touchStartTime();

    CVirtualMachine &m_machine;

    std::mutex m_immediateMutex;
    std::deque<CVMStep> m_immediate;

    std::mutex m_actionMutex;
    std::vector<CVMStep> m_actions;
    int m_actionIndex = -1;
    int m_actionLoopCounter = 0;

    std::vector<CVMStep> m_plcSteps;
    int m_plcIndex = -1;
    int m_plcLoopCounter = 0;

    std::atomic<qint64> m_stepStartTime{0};
    std::function<qint64()> m_clock;
    bool m_plcStepRunning = false; // kernel thread only
};
