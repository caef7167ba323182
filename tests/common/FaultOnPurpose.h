#pragma once

#include <QProcessEnvironment>

// The environment of a process a test makes fault on purpose.  Its fault
// handler (the modelling library's, then the ordinary exit) runs inside the
// signal, which ThreadSanitizer reports call by call; and the leak check at
// that exit finds the objects of the run cut off in the middle (a 3D view
// among them) held by nothing.  Those reports are of the fault the test
// makes, not of the code under test, whose leaks every normal run of it
// checks: a sanitized run keeps them out for that process alone.
inline QProcessEnvironment FaultOnPurposeEnvironment(
    QProcessEnvironment p_environment = QProcessEnvironment::systemEnvironment())
{
    const auto append = [&p_environment](const QString &p_name, const QString &p_option) {
        const QString options = p_environment.value(p_name);
        p_environment.insert(p_name, options.isEmpty() ? p_option : options + ' ' + p_option);
    };
    append("TSAN_OPTIONS", "report_signal_unsafe=0");
    append("LSAN_OPTIONS", "detect_leaks=0");
    return p_environment;
}
