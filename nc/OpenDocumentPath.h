#pragma once

#include <QString>

// The file of the open document as the program keeps it: set when a file is
// opened, imported or saved, empty for a new document.  Written on the GUI
// thread, read by the time estimate's thread, so access is locked.
void SetOpenDocumentPath(const QString &p_path);
QString OpenDocumentPath();

// The open document has no file but a name of its own, which the run's
// messages give it (a nest result loaded for cutting: "Result 1"); the path
// becomes empty.  SetOpenDocumentPath forgets the name.
void SetUnsavedDocumentName(const QString &p_name);
// The name SetUnsavedDocumentName gave; empty for a document with a file or
// a new one.
QString UnsavedDocumentName();

// The name the run's messages give the open document: its file's name, else
// the name an unsaved document was given, else "new file".
QString OpenDocumentName();
