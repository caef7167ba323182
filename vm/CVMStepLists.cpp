/*
 * Keeps the machine's immediate, action and PLC step lists and runs them. Immediate steps are
 * called once each; the other two lists have an index that moves on when a callback returns
 * StepDone or a jump. A sequence is built by adding or inserting steps, then a Start method sets
 * the index to 0 and, for action lists, the machine state that goes with it. The immediate and
 * action lists have a lock each, the PLC list has none. Both indexed lists share one step start
 * time.
 */
#include "vm/CVMStepLists.h"

#include "params/ParaLiveValues.h"
#include "vm/CVMState.h"
#include "vm/CVirtualMachine.h"
#include "vm/VMColors.h"

#include <QDateTime>
#include <QObject>

namespace {

// In front of the last step; the end of a list that has none yet (a
// sequence that opens with the inserted steps).
std::vector<CVMStep>::iterator BeforeLast(std::vector<CVMStep> &p_steps)
{
    return p_steps.empty() ? p_steps.end() : p_steps.end() - 1;
}

} // namespace

CVMStepLists::CVMStepLists(CVirtualMachine &p_machine)
    : m_machine(p_machine)
{
}

void CVMStepLists::PostImmediateStep(const CVMStep &p_step)
{
    // The immediate list has its own lock, so an action step, which runs with the action lock
    // held, can post here.
    std::lock_guard<std::mutex> lock(m_immediateMutex);
    m_immediate.push_back(p_step);
}

void CVMStepLists::ClearActionSteps()
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    m_actions.clear();
    // The list built next is appended step by step while the kernel runs
    // its cycle: at the index the list before left, its steps would run as
    // they come, out of order, before its start.
    m_actionIndex = -1;
}

int CVMStepLists::AddActionStep(const CVMStep &p_step)
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    m_actions.push_back(p_step);
    return int(m_actions.size()) - 1;
}

int CVMStepLists::InsertActionSteps(std::vector<CVMStep>::const_iterator p_first,
                                    std::vector<CVMStep>::const_iterator p_last)
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    // With A B Z listed, inserting X Y gives A B X Y Z and returns 4, the index of Z. The running
    // index is not shifted: were it at Z, X would be called next. The iterators must not point
    // into m_actions itself.
    m_actions.insert(BeforeLast(m_actions), p_first, p_last);
    return int(m_actions.size()) - 1;
}

void CVMStepLists::InsertActionStepsAt(std::vector<CVMStep>::const_iterator p_first,
                                       std::vector<CVMStep>::const_iterator p_last, int p_index)
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    // p_index must lie between 0 and the list's length, which appends; it is not checked. An
    // insert at or before the running index changes which step that index means.
    m_actions.insert(m_actions.begin() + p_index, p_first, p_last);
}

void CVMStepLists::StartActionSteps()
{
    // RunActionStep takes this lock too, so it cannot call step 0 before the state, the loop
    // counter and the start time are set.
    std::lock_guard<std::mutex> lock(m_actionMutex);
    GetRawSysPara()->m_dryCut = false;
    m_actionIndex = 0;
    m_actionLoopCounter = 0;
    m_machine.SetState(VMStateActionList);
    touchStartTime();
}

void CVMStepLists::StartProcessActionSteps()
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    m_actionIndex = 0;
    // Tested before SetState, which would raise the state to 2 and hide where the run came from.
    // From idle or busy (0 or 1) the loop count starts anew; from a higher state it carries on.
    if (m_machine.State() < VMStateActionList)
        m_actionLoopCounter = 0;
    m_machine.SetState(VMStateActionList);
    touchStartTime();
}

void CVMStepLists::StartHaltSteps()
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    // In this state RunActionStep ends a failing list without an alarm, and RunPLCStep calls no
    // further step, as it needs VMStatePlcList.
    m_machine.SetState(VMStateHalting);
    m_actionIndex = 0;
    m_actionLoopCounter = 0;
}

void CVMStepLists::StartPausedSteps()
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    m_machine.SetState(VMStatePaused);
    m_actionIndex = 0;
    m_actionLoopCounter = 0;
}

void CVMStepLists::AddPLCStep(const CVMStep &p_step)
{
    // The PLC methods take no lock for their list, so it must not change on one thread while
    // another is in RunPLCStep.
    m_plcSteps.push_back(p_step);
}

int CVMStepLists::InsertPLCSteps(std::vector<CVMStep>::const_iterator p_first,
                                 std::vector<CVMStep>::const_iterator p_last)
{
    m_plcSteps.insert(BeforeLast(m_plcSteps), p_first, p_last);
    return int(m_plcSteps.size()) - 1;
}

void CVMStepLists::StartPLCSteps()
{
    // The machine state is not set here: RunPLCStep calls nothing until it is VMStatePlcList.
    m_plcIndex = 0;
    m_plcLoopCounter = 0;
    touchStartTime();
}

void CVMStepLists::ClearAllSteps()
{
    {
        std::lock_guard<std::mutex> lock(m_immediateMutex);
        m_immediate.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_actionMutex);
        m_actions.clear();
        m_actionIndex = -1;
        m_actionLoopCounter = 0;
    }
    m_plcSteps.clear();
    m_plcIndex = -1;
    m_plcLoopCounter = 0;
}

void CVMStepLists::RunImmediateSteps()
{
    std::deque<CVMStep> steps;
    {
        std::lock_guard<std::mutex> lock(m_immediateMutex);
        // Swapping lets the callbacks run without the lock, so a step may post another one, which
        // then waits for the next call.
        steps.swap(m_immediate);
    }
    for (CVMStep &step : steps) {
        if (!step.callback)
            continue;
        // The result is dropped: an immediate step gets one call, and its text is reported even
        // after StepNotYet or StepFailed.
        m_machine.CallStep(step);
        if (!step.description.isEmpty())
            m_machine.ReportLine(step.description, VMNormalColor());
    }
}

int CVMStepLists::RunActionStep()
{
    // Held through the callback, so the step stays in place while other threads that want to
    // change the list wait. A callback run from here must not call a method of this class that
    // takes this lock, since its own thread already owns it.
    std::lock_guard<std::mutex> lock(m_actionMutex);
    if (m_actionIndex < 0 || m_actionIndex >= int(m_actions.size()) || !m_actions[size_t(m_actionIndex)].callback)
        return StepNotYet;
    CVMStep &step = m_actions[size_t(m_actionIndex)];
    int result = m_machine.CallStep(step);
    if (result == StepDone) {
        m_machine.ReportLine(step.description, VMNormalColor());
        ++m_actionIndex;
        // StepNotYet and jumps leave the start time alone, so it covers the whole wait of a step
        // that is called again and again.
        touchStartTime();
    } else if (result >= StepJumpBase) {
        // A result of 10003 goes on at index 3, without reporting the step's text. An index past
        // the end makes the next calls return StepNotYet.
        m_actionIndex = result - StepJumpBase;
    } else if (result == StepFailed) {
        if (m_machine.State() == VMStateHalting) {
            // A failing halt sequence has done what it could: end it quietly.
            result = StepDone;
        } else {
            m_machine.ReportLine(QObject::tr("Action Command Process Failed, RtVal Is %1").arg(StepFailed),
                                 VMAlarmColor());
        }
        m_actions.clear();
        m_actionIndex = 0;
        m_machine.SetState(VMStateIdle);
    } else if (result == StepTimedOut) {
        // A timeout drops the list but leaves the machine state as it is, whereas a failure sets
        // it to idle.
        m_actions.clear();
        m_actionIndex = 0;
        m_machine.ReportLine(QObject::tr("Interp PLC Command Process Timeout"), VMNormalColor());
    }
    return result;
}

int CVMStepLists::RunPLCStep()
{
    if (m_machine.State() != VMStatePlcList || m_plcIndex < 0 || m_plcIndex >= int(m_plcSteps.size()) ||
        !m_plcSteps[size_t(m_plcIndex)].callback)
        return StepNotYet;
    // The callback runs without the action lock, so a PLC step may add or insert action steps. The
    // reference is read again afterwards for the text, so the callback must not change m_plcSteps.
    CVMStep &step = m_plcSteps[size_t(m_plcIndex)];
    m_plcStepRunning = true;
    const int result = m_machine.CallStep(step);
    m_plcStepRunning = false;
    if (result == StepDone) {
        m_machine.ReportLine(step.description, VMNormalColor());
        ++m_plcIndex;
        touchStartTime();
    } else if (result >= StepJumpBase) {
        m_plcIndex = result - StepJumpBase;
    } else if (result == StepFailed) {
        // This destroys the step that the reference names, so nothing below may read it.
        m_plcSteps.clear();
        m_plcIndex = 0;
        {
            std::lock_guard<std::mutex> lock(m_actionMutex);
            // A pause or stop given while the step waited for its device has
            // its list by now: only the run's own list goes.
            if (m_machine.State() == VMStatePlcList) {
                m_actions.clear();
                m_actionIndex = 0;
            }
        }
        m_machine.ReportLine(QObject::tr("Interp PLC Command Process Failed, RtVal Is %1").arg(StepFailed),
                             VMAlarmColor());
    } else if (result == StepTimedOut) {
        // Unlike a failure, a timeout drops only the PLC list; the action list and its index stay.
        m_plcSteps.clear();
        m_plcIndex = 0;
        m_machine.ReportLine(QObject::tr("Interp PLC Command Process Timeout"), VMNormalColor());
    }
    return result;
}

int CVMStepLists::ActionIndex()
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    return m_actionIndex;
}

int CVMStepLists::ActionCount()
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    return int(m_actions.size());
}

CVMStep CVMStepLists::ActionStepAt(int p_index)
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    // The copy stays usable after the lock is gone. An index out of range gives a step with a null
    // callback.
    return p_index >= 0 && p_index < int(m_actions.size()) ? m_actions[size_t(p_index)] : CVMStep();
}

int CVMStepLists::ActionLoopCounter()
{
    std::lock_guard<std::mutex> lock(m_actionMutex);
    return m_actionLoopCounter;
}

int CVMStepLists::ImmediateCount()
{
    std::lock_guard<std::mutex> lock(m_immediateMutex);
    // Steps that RunImmediateSteps has swapped out no longer count, even while they wait for their
    // call.
    return int(m_immediate.size());
}

std::vector<CVMStep> CVMStepLists::ImmediateSteps()
{
    std::lock_guard<std::mutex> lock(m_immediateMutex);
    return std::vector<CVMStep>(m_immediate.begin(), m_immediate.end());
}

qint64 CVMStepLists::Now() const
{
    // A clock set in m_clock replaces the system time. Without one this is wall-clock time in
    // milliseconds, which jumps when the system time is changed.
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

void CVMStepLists::touchStartTime()
{
    // The action methods come here with the action lock held, the PLC methods without it, so that
    // lock does not guard this value.
    m_stepStartTime.store(Now());
}
