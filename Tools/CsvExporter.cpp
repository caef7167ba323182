/*
 * Builds each row as one encoded line and writes it through a ReplacingFile, which is committed
 * only after every row has been written in full. An empty table still commits, giving a file
 * without lines.
 */
#include "Tools/CsvExporter.h"

#include "Tools/ReplacingFile.h"

#include <QDir>

namespace {

QString CsvCell(const QString &p_cell)
{
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    if (std::none_of(p_cell.begin(), p_cell.end(), [](QChar c) { return needsQuotes.contains(c); }))
        return p_cell;
    QString quoted = p_cell;
    // Inner quotes are doubled before the outer ones are added, which must stay single: a"b,c
    // becomes "a""b,c".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

bool CsvExporter::Export(const QString &p_folder, const QString &p_fileName,
                         const QList<QStringList> &p_rows)
{
    // Backslashes count as separators as well, as in the folders users type.
    QString path = p_folder + QLatin1Char('/') + p_fileName;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    ReplacingFile file(QDir::cleanPath(path));
    if (!file.Open(false))
        return false;

    bool written = true;
    for (const QStringList &row : p_rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells.append(CsvCell(cell));
        const QByteArray line = cells.join(QLatin1Char(',')).toLocal8Bit() + "\r\n";
        // After the first short write the && skips all further writes, and the result stays false.
        written = written && file.Write(line.constData(), line.size()) == line.size();
    }
    // A table cut short never replaces the old file.
    return written && file.Commit();
}
