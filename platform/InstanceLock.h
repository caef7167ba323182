#pragma once

#include <QString>

enum class InstanceLockResult { Acquired, HeldElsewhere, Failed };

// A lock shared by the processes of one user, named like a system mutex.  Once
// acquired it is held until the process ends; the system releases it then,
// also when the process crashes.
//
// The lock file lives in a folder that only the current user can write, so
// another user can neither hold nor replace it: the session's runtime folder
// ($XDG_RUNTIME_DIR) when it is the user's own and closed to others, else the
// folder "pelmora-<user id>" in the temporary folder, made for the user alone.
// When neither folder is safe the lock cannot be taken (Failed).
InstanceLockResult AcquireInstanceLock(const QString &p_name);

// The lock file's path; empty when the user has no safe folder for it.
QString InstanceLockPath(const QString &p_name);
