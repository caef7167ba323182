#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Writes a table of texts as comma-separated lines, one line per row, each
// ending with CR LF, in the system's 8-bit code page; no header.  A cell that
// holds a comma, a double quote or a line break is put in double quotes with
// its quotes doubled, so that it stays one cell; other cells go out as they are.
class CsvExporter
{
public:
    virtual ~CsvExporter() = default;

    // Creates or replaces the file; false, leaving an old file whole, when it
    // cannot be written.
    static bool Export(const QString &p_folder, const QString &p_fileName,
                       const QList<QStringList> &p_rows);
};
