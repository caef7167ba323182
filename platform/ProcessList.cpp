/*
 * Walks the folders of /proc and turns each numeric one into an entry, read from its "comm" file
 * and its owner.
 */
#include "ProcessList.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

static bool readExeName(const QString &p_processDir, QString &p_name)
{
    QFile comm(p_processDir + QLatin1String("/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return false;
    // The kernel ends the name with a newline, which trimmed() removes.
    p_name = QString::fromLocal8Bit(comm.readAll()).trimmed();
    return true;
}

bool ReadProcessList(QList<CProcessEntry> &p_entries)
{
    // Cleared first, so a false return leaves no entries of an earlier call.
    p_entries.clear();
    const QDir proc(QStringLiteral("/proc"));
    if (!proc.exists())
        return false;
    const QStringList names = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (names.isEmpty())
        return false;
    for (const QString &name : names) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        // /proc also holds folders such as "sys", which are no processes.
        if (!isPid)
            continue;
        CProcessEntry entry;
        entry.m_pid = pid;
        struct stat owner = {};
        if (readExeName(proc.filePath(name), entry.m_exeName) &&
            ::stat(QFile::encodeName(proc.filePath(name)).constData(), &owner) == 0) {
            entry.m_userId = owner.st_uid;
            p_entries.append(entry);
        }
    }
    return true;
}
