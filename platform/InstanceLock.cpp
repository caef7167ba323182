#include "InstanceLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString InstanceLockPath(const QString &p_name)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return folder + QLatin1Char('/') + p_name + QLatin1String(".lock");
}

static int openLockFile(const QByteArray &p_path)
{
    // Close-on-exec: processes started later (the dump tool) must not keep
    // the lock alive after this process has ended.
    const int fd = ::open(p_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0)
        return fd;
    // Another user's lock file: taking the lock needs only read access.
    return ::open(p_path.constData(), O_RDONLY | O_CLOEXEC);
}

InstanceLockResult AcquireInstanceLock(const QString &p_name)
{
    const int fd = openLockFile(QFile::encodeName(InstanceLockPath(p_name)));
    if (fd < 0)
        return InstanceLockResult::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return InstanceLockResult::Acquired; // fd stays open for the whole run
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? InstanceLockResult::HeldElsewhere : InstanceLockResult::Failed;
}
