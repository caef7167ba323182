#pragma once

#include <QString>
#include <QVariant>

#include <vector>

class CVirtualMachine;

// What a step callback returns.  Any value not listed counts as "not yet".
enum CVMStepResult : int {
    StepNotYet = 0,
    StepDone = 1,
    StepFailed = -2,
    StepTimedOut = -3,
    // StepJumpBase + n: continue at step n of the same list.
    StepJumpBase = 10000,
};

// One step of the virtual machine: a member of CVirtualMachine called on the
// kernel thread until it reports done, with the arguments it reads by
// position, and the text reported when it completes.  The lists hold copies.
struct CVMStep
{
    using Callback = int (CVirtualMachine::*)(std::vector<QVariant> &);

    Callback callback = nullptr; // a step without one is skipped
    std::vector<QVariant> arguments;
    QString description;
};
