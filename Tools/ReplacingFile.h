#pragma once

#include <QString>

#include <memory>

class QFileDevice;

// Writes a file so that its old content is lost only once the new content is
// whole: a regular file, or a new one, is written to a temporary file in the
// same folder that replaces it at the commit; on any failure, or without a
// commit, the old file stays as it was.  Anything else (a device, a pipe) has
// no content to keep and is written in place.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &p_path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Unbuffered: every write goes to the system at once.
    bool Open(bool p_unbuffered);
    bool IsOpen() const;
    // The bytes taken, -1 on an error (which the commit reports as well).
    qint64 Write(const char *p_bytes, qint64 p_count);
    // Puts the new content in place, forced to the disk; false when any
    // write failed or the replacement could not be made.
    bool Commit();
    // Drops what was written; the old file stays.
    void Discard();

private:
    QString m_path;
    std::unique_ptr<QFileDevice> m_device;
    bool m_inPlace = false;
};
