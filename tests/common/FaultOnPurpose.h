#pragma once

#include <QProcessEnvironment>

// The environment of a process a test makes fault on purpose.  Its fault
// handler (the modelling library's, then the ordinary exit) runs inside the
// signal, which ThreadSanitizer reports call by call; those reports are of
// the fault the test makes, not of the code under test, so a sanitized run
// keeps them out for that process alone.
inline QProcessEnvironment FaultOnPurposeEnvironment(
    QProcessEnvironment p_environment = QProcessEnvironment::systemEnvironment())
{
    const QString options = p_environment.value("TSAN_OPTIONS");
    p_environment.insert("TSAN_OPTIONS",
                         options.isEmpty() ? "report_signal_unsafe=0" : options + " report_signal_unsafe=0");
    return p_environment;
}
