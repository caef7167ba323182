#pragma once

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

// The words of "set(<p_variable> ...)" in a CMake text, in their order.
QStringList CMakeList(const QString &p_cmakeText, const QString &p_variable);

// The folders of the bulleted list after the line of p_text that ends with
// p_intro (blank lines between them), one "- `<folder>/`" a line, in their
// order; the first other line ends the list.
QStringList ListedFolders(const QString &p_text, const QString &p_intro);
