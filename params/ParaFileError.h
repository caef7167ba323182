#pragma once

#include <QString>

// Tells the operator (console and system log) that a parameter or settings
// file could not be written, so that a lost save never passes for a good one.
void ReportParaFileWriteError(const QString &p_path);

// Tells the operator that a parameter file read is damaged: the number of
// values that fell back to their defaults and where a copy of the file, as it
// was found, is kept.
void ReportDamagedParaFile(const QString &p_path, int p_fallenBack, const QString &p_copyPath);

// Tells the operator that a value read from a parameter file lay outside its
// row's range and was set to the nearest bound.
void ReportParaValueLimited(const QString &p_path, const QString &p_key, const QString &p_text,
                            double p_bound);

// Tells the operator that the custom PLC groups of a parameter file could not
// be read, so that none is loaded from it: groups that vanished unseen would
// leave their buttons and process points doing nothing.
void ReportUnreadableCustomPLCGroups(const QString &p_path);
