#pragma once

#include "params/HardPara.h"

#include <atomic>
#include <memory>

class CVirtualMachine;

// The lamp state of the status lamps: 0 running, 1 idle, 2 alarm; -1 once
// the program exits.  Written by the status timer, read by the blink tasks on
// the global thread pool and by the Modbus server, so it is atomic.
class CLampState
{
public:
    int Current() const { return m_state.load(); }
    void Set(int p_state) { m_state.store(p_state); }

private:
    std::atomic<int> m_state{0};
};

// Blinks the row's output on a task of the global thread pool, "On Time" on
// and "Off Time" off, for as long as the lamp state stays p_state; the task
// ends at the end of the cycle in which it changed.
void StartLampBlink(CVirtualMachine &p_machine, const IndicatorRow &p_row, int p_state,
                    std::shared_ptr<const CLampState> p_lamps);
