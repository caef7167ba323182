#include "vm/CKernelFileRecord.h"

#include "platform/PlatformFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>

CKernelFileRecord::CKernelFileRecord(const QString &p_path, const QString &p_header, const QString &p_text,
                                     bool p_append)
    : m_path(p_path)
    , m_header(p_header)
    , m_text(p_text)
    , m_append(p_append)
{
}

CKernelFileRecord CKernelFileRecord::Appended(const QString &p_path, const QString &p_header, const QString &p_text)
{
    return CKernelFileRecord(p_path, p_header, p_text, true);
}

CKernelFileRecord CKernelFileRecord::NewFile(const QString &p_path, const QString &p_text)
{
    return CKernelFileRecord(p_path, QString(), p_text, false);
}

// Whether the file is new is learnt from its creation, not asked before it,
// so that the header goes into the file that was made for it.
bool CKernelFileRecord::Write() const
{
    const QByteArray path = QFile::encodeName(m_path);
    QByteArray bytes = m_text.toUtf8();
    int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0)
        bytes.prepend(m_header.toUtf8());
    else if (errno == EEXIST && m_append)
        file = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool whole = Platform::WriteToFile(file, bytes.constData(), size_t(bytes.size()));
    return Platform::CloseFileHandle(file) && whole;
}
