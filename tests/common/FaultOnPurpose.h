#pragma once

#include <QProcessEnvironment>

// The environment of a process a test makes fault on purpose.  A fault
// inside a guard of the modelling library becomes an exception in that
// library's handler, which allocates inside the signal; ThreadSanitizer
// reports that call by call.  Those reports are of the guard, not of the code
// under test, so a sanitized run keeps them out for that process alone.
inline QProcessEnvironment FaultOnPurposeEnvironment(
    QProcessEnvironment p_environment = QProcessEnvironment::systemEnvironment())
{
    const QString options = p_environment.value("TSAN_OPTIONS");
    p_environment.insert("TSAN_OPTIONS",
                         options.isEmpty() ? "report_signal_unsafe=0" : options + " report_signal_unsafe=0");
    return p_environment;
}
