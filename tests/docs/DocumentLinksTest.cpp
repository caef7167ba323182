/*
 * Tests the document checks in two ways. The first tests feed the parsers short texts and build
 * small trees in temporary folders, where each expected fault is planted by hand. The later ones
 * run the same functions on the real source tree, so they fail when a page and the tree drift
 * apart, without any change to the checking code. Those use EXPECT inside their loops, so one run
 * reports the faults of all documents.
 */
#include "DocumentLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

static const QString SourceRoot = PELMORA_SOURCE_DIR;

// The front page stays a page a newcomer reads in a few minutes.
static const qint64 FrontPageBytes = 8 * 1024;

static QString readFile(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

static void write(const QString &p_path, const QString &p_text)
{
    // The parent folders are made first, since opening a file for writing does not create them.
    // Opening also truncates, so a second call for the same path replaces the text.
    QDir().mkpath(QFileInfo(p_path).path());
    QFile file(p_path);
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not the
    // test that called it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(p_text.toUtf8());
}

TEST(DocumentLinks, NamesAreTakenFromLinksAndFromPathsInBackticks)
{
    // Each refused word meets a different rule: the site has "://", "make test" a space,
    // "build/bin" a build folder, and the last line three dots, angle brackets, a dollar sign, a
    // leading slash and "::".
    const QString text = "See [the threads](docs/threads.md#owners) and [a site](https://example.org);\n"
                         "`geometry/Tolerances.h`, `Tolerances.h`, `make test`, `build/bin/Pelmora`,\n"
                         "`...Steps.cpp`, `tests/<folder>/`, `$XDG_RUNTIME_DIR`, `/dev/ttyS0`, `CWire2d::Reverse`.";
    EXPECT_EQ(LinkedPaths(text), QStringList{"docs/threads.md"});
    EXPECT_EQ(QuotedPaths(text), (QStringList{"geometry/Tolerances.h", "Tolerances.h"}));
}

TEST(DocumentLinks, MissingFilesAndFolderLinesAreFound)
{
    QTemporaryDir tree;
    write(tree.filePath("lib/Kept.h"), "");
    // "../README.md" and "Kept.h" are found from lib/ itself. "lib/Lost.h" is looked for below the
    // root and below lib/, and is in neither.
    write(tree.filePath("lib/README.md"), "[up](../README.md), [gone](Gone.md), `Kept.h`, `lib/Lost.h`\n");
    write(tree.filePath("README.md"), "| folder | what |\n|---|---|\n| `lib/` | the library |\n");
    // An empty folder without a row must be reported, while build-tsan must be passed over though
    // it has no row either.
    QDir(tree.path()).mkdir("tools");
    QDir(tree.path()).mkdir("build-tsan");

    EXPECT_EQ(MissingPaths(tree.path(), "lib/README.md"), (QStringList{"Gone.md", "lib/Lost.h"}));
    EXPECT_TRUE(MissingPaths(tree.path(), "README.md").isEmpty());
    EXPECT_EQ(FoldersWithoutLine(tree.path(), "README.md"), QStringList{"tools"});
    EXPECT_EQ(Documents(tree.path()), (QStringList{"README.md", "lib/README.md"}));
}

TEST(DocumentLinks, AFolderPagesFileTableNamesEveryFileAndNothingElse)
{
    QTemporaryDir tree;
    for (const char *file : {"lib/Queue.h", "lib/Queue.cpp", "lib/MachineAxisSteps.cpp", "lib/MachineGasSteps.cpp",
                             "lib/Colors.h", "lib/reader/Reading.cpp", "lib/New.cpp", "lib/notes.txt"})
        write(tree.filePath(file), "");
    // Only five rows may count: the heading row and the rule below it name nothing, and "Rule.h"
    // stands after the next "## " heading. "Other.h" stands before the section.
    write(tree.filePath("lib/README.md"), "# lib\n\nText with `Other.h`.\n\n## Files\n\n"
                                          "| file or family | what it holds |\n|---|---|\n"
                                          "| `Queue` | the queue |\n| `Machine*Steps.cpp` | the steps |\n"
                                          "| `Colors.h`, `Gone.h` | colours |\n| `reader/Reading.cpp` | the reader |\n"
                                          "| `Machine*Procedures.cpp` | none yet |\n\n## Rules\n\n| `Rule.h` | no row |\n");

    const FileTableFaults faults = CheckFileTable(tree.path(), "lib");
    EXPECT_FALSE(faults.noTable);
    // "notes.txt" has no row either, but only headers and .cpp files need one.
    EXPECT_EQ(faults.unlistedFiles, QStringList{"New.cpp"});
    EXPECT_EQ(faults.namesWithoutFile, (QStringList{"Gone.h", "Machine*Procedures.cpp"}));
    EXPECT_EQ(FileTableRows(readFile(tree.filePath("lib/README.md"))).size(), 5);

    // Replaces the page with one whose table is outside a "## Files" section.
    write(tree.filePath("lib/README.md"), "# lib\n\n| `Queue` | a table of another section |\n");
    EXPECT_TRUE(CheckFileTable(tree.path(), "lib").noTable);
}

TEST(DocumentLinks, ListsAreReadFromTheBuildAndFromTheDocuments)
{
    EXPECT_EQ(CMakeList("set(A x)\nset(FOLDERS vm  widgets\n    app)\n", "FOLDERS"), (QStringList{"vm", "widgets", "app"}));
    EXPECT_TRUE(CMakeList("set(OTHER vm)", "FOLDERS").isEmpty());
    // "Tools" comes before the intro and "ui" after the line that ends the list, so neither may
    // appear in the result.
    const QString text = "- `Tools/`\nThe stack, from the bottom:\n\n- `vm/`, the machine;\n- `app/`, the start.\n"
                         "A line.\n- `ui/`\n";
    EXPECT_EQ(ListedFolders(text, "from the bottom:"), (QStringList{"vm", "app"}));
    EXPECT_TRUE(ListedFolders(text, "from the top:").isEmpty());
}

// The architecture page gives the program's folders in the order the build
// checks them.
TEST(DocumentLinks, TheArchitecturePageGivesTheProgramsFolderOrder)
{
    QFile cmake(SourceRoot + "/CMakeLists.txt");
    QFile architecture(SourceRoot + "/docs/architecture.md");
    // The files are opened here rather than through readFile, so that an unreadable file fails the
    // test instead of passing as empty text.
    ASSERT_TRUE(cmake.open(QIODevice::ReadOnly));
    ASSERT_TRUE(architecture.open(QIODevice::ReadOnly));
    const QStringList order = CMakeList(QString::fromUtf8(cmake.readAll()), "PROGRAM_FOLDERS");
    // Without this check two empty lists would compare equal and the test would pass with nothing
    // compared.
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(ListedFolders(QString::fromUtf8(architecture.readAll()), "The program's stack, from the bottom:"), order);
}

TEST(DocumentLinks, EveryFileTheDocumentsNameExists)
{
    const QStringList documents = Documents(SourceRoot);
    for (const QString &document : documents) {
        const QStringList missing = MissingPaths(SourceRoot, document);
        EXPECT_TRUE(missing.isEmpty()) << document.toStdString() << " names " << missing.join(", ").toStdString();
    }
}

TEST(DocumentLinks, EveryFolderHasItsLineOnTheFrontPage)
{
    const QStringList missing = FoldersWithoutLine(SourceRoot, "README.md");
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

// A file added to a folder, moved or removed without its row on the
// folder's page fails here.
TEST(DocumentLinks, EveryFolderPageHasAFileTableTrueToTheFolder)
{
    for (const QString &document : Documents(SourceRoot)) {
        const QString folder = document.section('/', 0, 0);
        // The front page has no slash before its name and is skipped by the first condition; pages
        // in docs/ need no file table. For "lib/README.md" the folder is "lib".
        if (!document.endsWith("/README.md") || folder == "docs")
            continue;
        const FileTableFaults faults = CheckFileTable(SourceRoot, folder);
        EXPECT_FALSE(faults.noTable) << document.toStdString() << " has no section \"## Files\"";
        EXPECT_TRUE(faults.unlistedFiles.isEmpty())
            << document.toStdString() << " has no row for " << faults.unlistedFiles.join(", ").toStdString();
        EXPECT_TRUE(faults.namesWithoutFile.isEmpty())
            << document.toStdString() << " names no file by " << faults.namesWithoutFile.join(", ").toStdString();
    }
}

TEST(DocumentLinks, FrontPageStaysShort)
{
    // The limit counts bytes, not characters, and a page of exactly 8192 bytes still passes.
    EXPECT_LE(QFileInfo(SourceRoot + "/README.md").size(), FrontPageBytes);
}
