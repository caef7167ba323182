#include "IniFileWriter.h"

#include "params/ParaFileError.h"

#include <QSettings>

bool WriteIniValues(const QString &p_iniPath, const IniValues &p_values)
{
    // QSettings keeps the first error it meets, so a format error of the file
    // it read (a line without "=", an unclosed section) hides the outcome of
    // the write.  The write replaces such a file by a well-formed one; a second
    // pass then reads it cleanly and its status is the write's own.  A file
    // still malformed after the first pass was not written.
    for (int pass = 0; pass < 2; ++pass) {
        QSettings settings(p_iniPath, QSettings::IniFormat);
        for (const auto &value : p_values)
            settings.setValue(value.first, value.second);
        settings.sync();
        if (settings.status() == QSettings::NoError)
            return true;
        if (settings.status() != QSettings::FormatError)
            break;
    }
    ReportParaFileWriteError(p_iniPath);
    return false;
}
