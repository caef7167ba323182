#pragma once

#include <QString>

// The file of the open document as the program keeps it: set when a file is
// opened, imported or saved, empty for a new document.  Written on the GUI
// thread, read by the time estimate's thread, so access is locked.
void SetOpenDocumentPath(const QString &p_path);
QString OpenDocumentPath();
