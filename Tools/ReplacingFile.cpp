#include "Tools/ReplacingFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

ReplacingFile::ReplacingFile(const QString &p_path)
    : m_path(p_path)
{}

ReplacingFile::~ReplacingFile()
{
    Discard();
}

bool ReplacingFile::Open(bool p_unbuffered)
{
    Discard();
    const QFileInfo target(m_path);
    // A device or a pipe must never be replaced by a regular file.
    m_inPlace = target.exists() && !target.isFile() && !target.isDir();
    if (m_inPlace)
        m_device = std::make_unique<QFile>(m_path);
    else
        m_device = std::make_unique<QSaveFile>(m_path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    if (p_unbuffered)
        mode |= QIODevice::Unbuffered;
    if (m_device->open(mode))
        return true;
    m_device.reset();
    return false;
}

bool ReplacingFile::IsOpen() const
{
    return m_device != nullptr;
}

qint64 ReplacingFile::Write(const char *p_bytes, qint64 p_count)
{
    if (!m_device)
        return -1;
    return m_device->write(p_bytes, p_count);
}

bool ReplacingFile::Commit()
{
    if (!m_device)
        return false;
    bool done = false;
    if (m_inPlace) {
        done = m_device->flush() && m_device->error() == QFileDevice::NoError;
        m_device->close();
    } else {
        // The save file forces its content to the disk before it renames.
        done = static_cast<QSaveFile &>(*m_device).commit();
    }
    m_device.reset();
    return done;
}

void ReplacingFile::Discard()
{
    // An uncommitted save file removes its temporary file when destroyed.
    m_device.reset();
}
