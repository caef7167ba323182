#pragma once

#include "vm/CVMStep.h"

#include <QString>

#include <vector>

// One named machine action that user-defined PLC sequences are built from:
// the step member that performs it, the catalogue entries ("Manual") that
// describe its arguments in argument order, and the texts the editor shows
// and every step built from it reports when it completes.
struct CVMActionInfo
{
    int group = 0; // index into VMActionGroupNames()
    QString name;  // "act" followed by the action, unique
    CVMStep::Callback callback = nullptr;
    std::vector<QString> parameterGuids;
    QString label;
    QString description;
};
