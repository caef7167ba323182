// Preloaded (LD_PRELOAD) into a run of the program by the fault case: the
// middle process of the dump tool's start holds until the tool has chosen the
// process it watches (ToolChoiceHold.h), as a loaded machine holds it now and
// then.

#include "PreloadList.h"
#include "ToolChoiceHold.h"

__attribute__((constructor)) static void holdTheDumpToolsStart()
{
    LeaveThePreloadListOfStartedPrograms(reinterpret_cast<const void *>(&holdTheDumpToolsStart));
    ToolChoiceHold::HoldDetachedStarts();
}
