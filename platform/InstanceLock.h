#pragma once

#include <QString>

enum class InstanceLockResult { Acquired, HeldElsewhere, Failed };

// A lock shared by the processes of one user session, named like a system
// mutex.  Once acquired it is held until the process ends; the system releases
// it then, also when the process crashes.  The lock lives in a file of the
// session's runtime folder ($XDG_RUNTIME_DIR, else the temporary folder).
InstanceLockResult AcquireInstanceLock(const QString &p_name);

QString InstanceLockPath(const QString &p_name);
