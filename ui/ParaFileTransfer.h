#pragma once

#include <QString>

// The import and export of parameter tables as ".ini" files, shared by the
// parameter dialogs, and the save question they ask before pending edits
// are dropped.

// The path an export writes to: the chosen path as it is (folders of a
// file system that tells letter cases apart stay the folders chosen), with
// ".ini" appended unless it already ends so in any letter case.
QString IniExportPath(const QString &p_chosen);

// The one ".ini" file the operator chose to import, empty unless exactly one
// was chosen; the folder is remembered under "LastImportDir".
QString ChooseIniImportFile();
// The one name chosen to export to, empty unless exactly one was chosen;
// remembered under "LastExportDir".
QString ChooseIniExportFile();

// "Save current changed parameters?"; true on Yes.
bool AnswerSaveChanges();
// "The current parameters will be overwritten, continue?"; true on Yes.
bool AnswerOverwriteParameters();
