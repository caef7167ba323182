#pragma once

#include <QString>

// Tells the operator (console and system log) that a parameter or settings
// file could not be written, so that a lost save never passes for a good one.
void ReportParaFileWriteError(const QString &p_path);
