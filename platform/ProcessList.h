#pragma once

#include <QList>
#include <QString>

// One running process of the machine: its id, the file name of its
// executable (the kernel keeps the first 15 bytes of it) and the user it runs as.
struct CProcessEntry
{
    qint64 m_pid = 0;
    QString m_exeName;
    uint m_userId = 0;
};

// Lists every process of the machine from /proc.  Returns false when the
// process table cannot be read at all; processes that end while the list is
// being read are left out.
bool ReadProcessList(QList<CProcessEntry> &p_entries);
