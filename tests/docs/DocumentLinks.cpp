/*
 * Compares the Markdown pages of a source tree with what is on disk. One group of functions only
 * parses text: links, words in backticks, table rows, bulleted lists and CMake variables. The
 * functions that take a root folder read a page, pass its text to those parsers and look the
 * results up in the file system. The checks run both ways: names in a page that nothing answers,
 * and files or folders that a page leaves out. Faults come back as lists of names, and no results
 * are kept between calls.
 */
#include "DocumentLinks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

// Written without the dot, as QFileInfo::suffix() returns them. A bare word with another ending,
// or with none, is not taken for a file.
static const QStringList Suffixes = {"h", "cpp", "md", "cmake", "py", "sh", "txt", "supp", "tsv", "proto"};

static QString readText(const QString &p_path)
{
    QFile file(p_path);
    // A file that cannot be opened reads as empty text, so a folder without its page ends up with
    // noTable set in CheckFileTable.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

static bool isBuildFolder(const QString &p_name)
{
    return p_name == "build" || p_name.startsWith("build-");
}

QStringList LinkedPaths(const QString &p_text)
{
    QStringList paths;
    // The first group stops at the "#", so "docs/threads.md#owners" gives "docs/threads.md". It
    // needs at least one character, so a link within the page, "(#owners)", does not match.
    static const QRegularExpression link("\\]\\(([^)#\\s]+)(#[^)]*)?\\)");
    for (auto match = link.globalMatch(p_text); match.hasNext();) {
        const QString target = match.next().captured(1);
        if (!target.contains("://"))
            paths.append(target);
    }
    return paths;
}

static bool namesAFile(const QString &p_word)
{
    static const QRegularExpression placeholder("[<>*$%{}\\s]|\\.\\.\\.|^[-.]");
    if (p_word.isEmpty() || p_word.contains(placeholder) || p_word.contains("::"))
        return false;
    if (isBuildFolder(p_word.section('/', 0, 0)))
        return false;
    // A slash is enough here and no suffix is asked for, so a folder such as "tests/geometry" is
    // checked too.
    if (p_word.contains('/'))
        return !p_word.startsWith('/'); // a path of the system, not of the tree
    return Suffixes.contains(QFileInfo(p_word).suffix());
}

QStringList QuotedPaths(const QString &p_text)
{
    QStringList paths;
    // A span may not cross a line end, which keeps the opening fence of a code block from pairing
    // with a later backtick.
    static const QRegularExpression code("`([^`\\n]+)`");
    for (auto match = code.globalMatch(p_text); match.hasNext();) {
        const QString word = match.next().captured(1).trimmed();
        if (namesAFile(word))
            paths.append(word);
    }
    return paths;
}

static QSet<QString> fileNamesOfTree(const QString &p_root)
{
    QSet<QString> names;
    QDirIterator files(p_root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Cuts off the root and the slash after it: "/src/lib/A.h" under "/src" becomes "lib/A.h".
        // p_root must therefore come without a trailing slash.
        const QString relative = path.mid(p_root.size() + 1);
        if (!relative.startsWith('.') && !isBuildFolder(relative.section('/', 0, 0)))
            names.insert(files.fileName());
    }
    return names;
}

QStringList MissingPaths(const QString &p_root, const QString &p_document)
{
    const QString text = readText(QDir(p_root).filePath(p_document));
    const QDir documentFolder = QFileInfo(QDir(p_root).filePath(p_document)).dir();
    QStringList missing;
    for (const QString &link : LinkedPaths(text)) {
        if (!QFileInfo::exists(documentFolder.filePath(link)))
            missing.append(link);
    }
    const QSet<QString> treeNames = fileNamesOfTree(p_root);
    for (const QString &path : QuotedPaths(text)) {
        // The search by bare name is closed to paths with a slash, so a path with the wrong folder
        // is reported even if a file of that name exists elsewhere.
        const bool found = QFileInfo::exists(QDir(p_root).filePath(path)) ||
                           QFileInfo::exists(documentFolder.filePath(path)) ||
                           (!path.contains('/') && treeNames.contains(path));
        if (!found)
            missing.append(path);
    }
    return missing;
}

QStringList FoldersWithoutLine(const QString &p_root, const QString &p_frontPage)
{
    const QString text = readText(QDir(p_root).filePath(p_frontPage));
    QStringList missing;
    for (const QString &folder : QDir(p_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (folder.startsWith('.') || isBuildFolder(folder))
            continue;
        // The row is searched as exact text, spaces included; the line break before it ties it to
        // the start of a line.
        if (!text.contains("\n| `" + folder + "/` |"))
            missing.append(folder);
    }
    return missing;
}

QStringList Documents(const QString &p_root)
{
    QStringList documents{"README.md"};
    for (const QString &name : QDir(QDir(p_root).filePath("docs")).entryList({"*.md"}, QDir::Files, QDir::Name))
        documents.append("docs/" + name);
    for (const QString &folder : QDir(p_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!folder.startsWith('.') && !isBuildFolder(folder) &&
            QFileInfo::exists(QDir(p_root).filePath(folder + "/README.md")))
            documents.append(folder + "/README.md");
    }
    return documents;
}

QStringList CMakeList(const QString &p_cmakeText, const QString &p_variable)
{
    // The space required after the name keeps FOLDERS from matching "set(FOLDERS_OLD ...)". The
    // words may run over several lines, up to the first closing parenthesis.
    const QRegularExpression set("set\\(" + QRegularExpression::escape(p_variable) + "\\s+([^)]*)\\)");
    const QRegularExpressionMatch match = set.match(p_cmakeText);
    return match.hasMatch() ? match.captured(1).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts) : QStringList();
}

QStringList ListedFolders(const QString &p_text, const QString &p_intro)
{
    static const QRegularExpression item("^- `([^`/]+)/`");
    const QStringList lines = p_text.split('\n');
    QStringList folders;
    bool inList = false;
    for (const QString &line : lines) {
        if (!inList) {
            inList = line.trimmed().endsWith(p_intro);
            continue;
        }
        const QRegularExpressionMatch match = item.match(line);
        // Blank lines are passed over only until the first folder is found; after that a blank
        // line ends the list too.
        if (match.hasMatch())
            folders.append(match.captured(1));
        else if (!folders.isEmpty() || !line.trimmed().isEmpty())
            break;
    }
    return folders;
}

QList<QStringList> FileTableRows(const QString &p_pageText)
{
    static const QRegularExpression code("`([^`\\n]+)`");
    QList<QStringList> rows;
    bool inSection = false;
    for (const QString &line : p_pageText.split('\n')) {
        if (line.startsWith("## ")) {
            // A "### " heading does not start with "## ", so it leaves the section open.
            inSection = line.trimmed() == "## Files";
            continue;
        }
        if (!inSection || !line.startsWith('|') || line.startsWith("|---") || line.startsWith("| ---"))
            continue;
        // Section 0 is the empty text before the leading bar, so section 1 is the first cell.
        // Backticks in later cells name no files.
        const QString firstCell = line.section('|', 1, 1);
        QStringList names;
        for (auto match = code.globalMatch(firstCell); match.hasNext();)
            names.append(match.next().captured(1).trimmed());
        // The heading row drops out here, as long as its first cell has no backticks.
        if (!names.isEmpty())
            rows.append(names);
    }
    return rows;
}

// A name without a suffix stands for the header and the source of its stem.
static bool nameMatches(const QString &p_name, const QString &p_relativePath)
{
    // "Queue" is compared with "Queue.cpp" cut to "Queue", while "Queue.h" is compared with the
    // whole path and fits the header alone.
    const bool stemOnly = !p_name.section('/', -1).contains('.');
    const QString path = stemOnly ? p_relativePath.section('.', 0, -2) : p_relativePath;
    // The expression is anchored at both ends, so "Queue" does not fit "QueueView", and a file in
    // a subfolder needs its path.
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(p_name));
    return pattern.match(path).hasMatch();
}

static QStringList sourcesOfFolder(const QDir &p_folder)
{
    QStringList sources;
    QDirIterator files(p_folder.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        sources.append(p_folder.relativeFilePath(files.next()));
    // The iterator promises no order; sorting keeps the reported list stable.
    sources.sort();
    return sources;
}

FileTableFaults CheckFileTable(const QString &p_root, const QString &p_folder)
{
    const QDir folder(QDir(p_root).filePath(p_folder));
    const QList<QStringList> rows = FileTableRows(readText(folder.filePath("README.md")));
    FileTableFaults faults;
    faults.noTable = rows.isEmpty();
    const QStringList sources = sourcesOfFolder(folder);
    QSet<QString> matchedNames;
    for (const QString &source : sources) {
        bool listed = false;
        // The loops go on after a match because each fitting name must enter matchedNames. With
        // "Queue" and "Queue.h" in two rows, stopping early would report the second as a name
        // without a file.
        for (const QStringList &row : rows) {
            for (const QString &name : row) {
                if (nameMatches(name, source)) {
                    listed = true;
                    matchedNames.insert(name);
                }
            }
        }
        if (!listed)
            faults.unlistedFiles.append(source);
    }
    for (const QStringList &row : rows) {
        for (const QString &name : row) {
            // Names were matched against .h and .cpp files alone, so a row for "notes.txt" is
            // reported here.
            if (!matchedNames.contains(name))
                faults.namesWithoutFile.append(name);
        }
    }
    return faults;
}
