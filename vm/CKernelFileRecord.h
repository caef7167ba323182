#pragma once

#include <QString>

// A record the kernel thread keeps in a file, such as a seek's measurements.
// The kernel thread only makes it and hands it to its console's writer
// (CKernelConsole::PostRecord), which writes it: opening a file can wait on
// the disk, and the cycle must not.  Either appended to a file (after a
// header when the file is new) or written as a new file, whole, in one write.
class CKernelFileRecord
{
public:
    // p_text appended to p_path, after p_header when the file does not exist yet.
    static CKernelFileRecord Appended(const QString &p_path, const QString &p_header, const QString &p_text);
    // A new file p_path holding p_text; an existing file of that name is kept.
    static CKernelFileRecord NewFile(const QString &p_path, const QString &p_text);

    // False when nothing was written (the folder missing, a new file's name
    // taken) or the write failed.
    bool Write() const;
    const QString &Path() const { return m_path; }

private:
    CKernelFileRecord(const QString &p_path, const QString &p_header, const QString &p_text, bool p_append);

    QString m_path;
    QString m_header;
    QString m_text;
    bool m_append = false;
};
