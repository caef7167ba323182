/*
 * Drives one status lamp's output on and off from a pool thread while the shared lamp state keeps
 * the value it was started for.
 */
#include "service/LampBlink.h"

#include "vm/CVirtualMachine.h"

#include <QThread>
#include <QThreadPool>

void StartLampBlink(CVirtualMachine &p_machine, const IndicatorRow &p_row, int p_state,
                    std::shared_ptr<const CLampState> p_lamps)
{
    CVirtualMachine *machine = &p_machine;
    QThreadPool::globalInstance()->start([machine, p_row, p_state, p_lamps] {
        // A cycle of 0 ms would spin a pool thread: at least 1 ms each.
        const unsigned long onTime = unsigned(qMax(1, p_row.onTime));
        const unsigned long offTime = unsigned(qMax(1, p_row.offTime));
        const bool activeHigh = p_row.logic == 0;
        // The state is checked only here, after the off half, so a cycle once begun ends with the
        // lamp off.
        while (p_lamps->Current() == p_state) {
            machine->SetOutput(p_row.port, activeHigh);
            QThread::msleep(onTime);
            machine->SetOutput(p_row.port, !activeHigh);
            QThread::msleep(offTime);
        }
    });
}
