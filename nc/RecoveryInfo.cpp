#include "nc/RecoveryInfo.h"

namespace {

// Registered when the library loads, before the program calls anything
// queued with a record, under the name its invokable methods declare.
struct RecoveryMetaType
{
    RecoveryMetaType() { qRegisterMetaType<NCAlgorithm::RecoveryInfo>("RecoveryInfo"); }
};

const RecoveryMetaType registeredRecoveryMetaType;

} // namespace
