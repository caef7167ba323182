#include "InstanceLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder itself (not a link to one), owned by this user, that nobody else
// may write into.
static bool isPrivateFolder(const QString &p_folder)
{
    struct stat info = {};
    return !p_folder.isEmpty() && ::lstat(QFile::encodeName(p_folder).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

static QString lockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    const QString own = QDir::tempPath() + QString("/pelmora-%1").arg(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700); // an existing one is checked below
    return isPrivateFolder(own) ? own : QString();
}

QString InstanceLockPath(const QString &p_name)
{
    const QString folder = lockFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + p_name + QLatin1String(".lock");
}

InstanceLockResult AcquireInstanceLock(const QString &p_name)
{
    const QString path = InstanceLockPath(p_name);
    if (path.isEmpty())
        return InstanceLockResult::Failed;
    // Close-on-exec: processes started later (the dump tool) must not keep
    // the lock alive after this process has ended.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return InstanceLockResult::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return InstanceLockResult::Acquired; // fd stays open for the whole run
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? InstanceLockResult::HeldElsewhere : InstanceLockResult::Failed;
}
