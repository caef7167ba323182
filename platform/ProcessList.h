#pragma once

#include <QList>
#include <QString>

// One running process of the machine: its id and the file name of its
// executable (the kernel keeps the first 15 bytes of it).
struct CProcessEntry
{
    qint64 m_pid = 0;
    QString m_exeName;
};

// Lists every process of the machine from /proc.  Returns false when the
// process table cannot be read at all; processes that end while the list is
// being read are left out.
bool ReadProcessList(QList<CProcessEntry> &p_entries);
