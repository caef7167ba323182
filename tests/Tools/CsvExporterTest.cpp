/*
 * Checks the table files CsvExporter::Export writes, down to the byte, and what is left on disk
 * when it fails. Plain tables are compared with literal text, while cells that need quoting are
 * read back through an independent reader. The last case limits the file size to make a write
 * break off halfway.
 */
#include "Tools/CsvExporter.h"

#include "FileBytes.h"
#include "FileFormatReference.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CsvExporter, PlainCellsAreWrittenAsTheyAre)
{
    QTemporaryDir folder;
    // A row without cells and a row with one empty cell both come out as a bare line end, so the
    // file does not tell them apart.
    const QList<QStringList> rows = {{"z", "x1", "x2"}, {}, {""}, {"1", "", "3"}, {"0.5"}};
    ASSERT_TRUE(CsvExporter::Export(folder.path(), "calib.csv", rows));
    EXPECT_EQ(FileBytes(folder.filePath("calib.csv")), "z,x1,x2\r\n\r\n\r\n1,,3\r\n0.5\r\n");
}

TEST(CsvExporter, CellsWithSeparatorQuoteOrLineBreakStayOneCell)
{
    QTemporaryDir folder;
    const QList<QStringList> rows = {
        {"a,b", "say \"hi\"", "two\nlines", "cr\rcell"},
        {"plain", "", "last"},
    };
    ASSERT_TRUE(CsvExporter::Export(folder.path(), "cells.csv", rows));

    const QJsonArray read =
        QJsonDocument::fromJson(RunFileFormatReference({"csv", folder.filePath("cells.csv")}))
            .array();
    // The reference run gives empty output on failure, which parses to an empty array and stops
    // the test here instead of indexing past the end.
    ASSERT_EQ(read.size(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (const QJsonValue &cell : read[r].toArray())
            cells.append(cell.toString());
        EXPECT_EQ(cells, rows[r]);
    }
    // Cells without special characters carry no quotes, even when another row of the table needs
    // them.
    EXPECT_TRUE(FileBytes(folder.filePath("cells.csv")).endsWith("\r\nplain,,last\r\n"));
}

TEST(CsvExporter, ExportReplacesTheFileAndAcceptsEitherSeparator)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("t.csv");
    ASSERT_TRUE(CsvExporter::Export(folder.path(), "t.csv", {{"first", "table"}, {"x"}}));
    ASSERT_TRUE(CsvExporter::Export(folder.path() + "/", "t.csv", {{"second"}}));
    EXPECT_EQ(FileBytes(file), "second\r\n");
    QString backslashed = folder.path();
    backslashed.replace('/', '\\');
    ASSERT_TRUE(CsvExporter::Export(backslashed + "\\", "t.csv", {{"third"}}));
    EXPECT_EQ(FileBytes(file), "third\r\n");
    // An empty table still replaces the old one: the file stays, with zero bytes.
    ASSERT_TRUE(CsvExporter::Export(folder.path(), "t.csv", {}));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(FileBytes(file), "");
}

TEST(CsvExporter, OpenAndWriteFailuresAreReported)
{
    QTemporaryDir folder;
    EXPECT_FALSE(CsvExporter::Export(folder.filePath("missing"), "t.csv", {{"a"}}));
    EXPECT_FALSE(QFile::exists(folder.filePath("missing/t.csv")));
    // The device opens but takes no byte.
    EXPECT_FALSE(CsvExporter::Export("/dev", "full", {{"a", "b"}}));
}

// An export that cannot finish leaves the old table as it was, and no
// temporary file beside it.
TEST(CsvExporter, FailedExportKeepsTheOldFile)
{
    QTemporaryDir folder;
    QList<QStringList> oldRows;
    for (int i = 0; i < 2000; ++i)
        oldRows.append({QString::number(i), "old"});
    ASSERT_TRUE(CsvExporter::Export(folder.path(), "t.csv", oldRows));
    const QByteArray old = FileBytes(folder.filePath("t.csv"));
    // Makes sure the old table is well above the 4096 bytes allowed below, so a file cut at the
    // limit could not pass for it.
    ASSERT_GT(old.size(), 10000);

    QList<QStringList> newRows;
    for (int i = 0; i < 4000; ++i)
        newRows.append({QString::number(i), "new"});
    {
        // In a block of its own, so the limit, which holds for the whole process, is lifted before
        // the folder is examined.
        const FileSizeLimit diskFull(4096);
        EXPECT_FALSE(CsvExporter::Export(folder.path(), "t.csv", newRows));
    }
    EXPECT_EQ(FileBytes(folder.filePath("t.csv")), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"t.csv"});
}
