#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the documents of the source tree name, and what of it is missing.
//
// A document names a file by a link ("[text](path)") or by a path in
// backticks: a word with a slash, or a file name with one of the source
// tree's suffixes.  A link is taken from the document's own folder; a path
// in backticks from the tree's root, the document's folder or, for a bare
// file name, any folder of the tree.  Paths of the build's output
// ("build/...", "build-tsan/..."), abbreviations ("...Steps.cpp"), patterns
// and placeholders ("<folder>", "*", "$VAR") name no file of the tree.

// The files p_text names by links, then those it names in backticks.
QStringList LinkedPaths(const QString &p_text);
QStringList QuotedPaths(const QString &p_text);

// The names of p_document (a path below p_root) that no file or folder of
// the tree answers, each as it stands in the document.
QStringList MissingPaths(const QString &p_root, const QString &p_document);

// The folders of p_root (not hidden, not a build folder) without a row
// "| `<folder>/` |" in the front page p_frontPage.
QStringList FoldersWithoutLine(const QString &p_root, const QString &p_frontPage);

// The Markdown documents of the tree: the front page, docs/ and each
// folder's README.md.
QStringList Documents(const QString &p_root);

// The file table of a folder page: the section "## Files", a table whose
// rows name in their first cell, in backticks, a file or a family of files
// of the folder ("CVMItemQueue.h"; a name without a suffix for its header
// and source, "CVMItemQueue"; a pattern, "CVirtualMachine*Steps.cpp"; a
// path below the folder, "shapereader/DxfReading.cpp").  Each row's names,
// in the order of the rows; none without the section.
QList<QStringList> FileTableRows(const QString &p_pageText);

// What a folder page's file table misses: the folder's sources and headers
// (below p_root, subfolders included) that no row names, and the names that
// match no file.
struct FileTableFaults {
    bool noTable = true;
    QStringList unlistedFiles;
    QStringList namesWithoutFile;
};
FileTableFaults CheckFileTable(const QString &p_root, const QString &p_folder);

// The words of "set(<p_variable> ...)" in a CMake text, in their order.
QStringList CMakeList(const QString &p_cmakeText, const QString &p_variable);

// The folders of the bulleted list after the line of p_text that ends with
// p_intro (blank lines between them), one "- `<folder>/`" a line, in their
// order; the first other line ends the list.
QStringList ListedFolders(const QString &p_text, const QString &p_intro);
