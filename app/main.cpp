#include "app/ProcessEntry.h"
#include "app/StartupSequence.h"
#include "app/VorlanApplication.h"
#include "platform/OcctSignals.h"

int main(int argc, char *argv[])
{
    // As in every test executable: a geometry fault fails the operation, not the run.
    TurnOcctSignalsIntoExceptions();
    VorlanApplication app(argc, argv);
    WriteShaderFolderSetting();
    if (IsAnotherInstanceRunning()) {
        ShowAlreadyRunningBox();
        return 0;
    }
    return RunApplication(app);
}
