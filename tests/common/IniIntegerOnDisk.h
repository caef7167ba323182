#pragma once

#include "FileBytes.h"

#include <QByteArray>
#include <QString>

// An integer of an INI file as the file on the disk holds it now, -1 without
// the key.  Read from the bytes, not through QSettings: QSettings keeps what
// it read of a path and reads the path again only when the file's size or
// time stamp changed, so a file replaced by one of the same size within one
// tick of the file system's clock still reads as the one before.
inline int IniIntegerOnDisk(const QString &p_path, const QByteArray &p_key)
{
    for (const QByteArray &line : FileBytes(p_path).split('\n'))
        if (line.startsWith(p_key + '='))
            return line.mid(p_key.size() + 1).trimmed().toInt();
    return -1;
}
