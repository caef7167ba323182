#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// Runs tests/Tools/file_format_reference.py, the independent producer of the
// codec's texts and of value files; its standard output, empty on failure.
inline QByteArray RunFileFormatReference(const QStringList &p_arguments,
                                         const QByteArray &p_input = QByteArray())
{
    QProcess process;
    process.start("/usr/bin/python3",
                  QStringList{PELMORA_SOURCE_DIR "/tests/Tools/file_format_reference.py"} +
                      p_arguments);
    process.write(p_input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}
