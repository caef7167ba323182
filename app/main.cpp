#include "app/ProcessEntry.h"
#include "app/StartupSequence.h"
#include "app/VorlanApplication.h"
#include "platform/OcctSignals.h"

#include <QString>

int main(int argc, char *argv[])
{
    // As in every test executable: a geometry fault fails the operation, not the run.
    TurnOcctSignalsIntoExceptions();
    // Every window of the program needs the display; without one the 3D
    // view's graphics driver would end the run with an exception.
    QString noDisplay;
    if (!CanOpenDisplay(noDisplay))
        return ReportNoDisplay(argc, argv, noDisplay);
    // Before the application object, whose display connection starts the
    // first threads.
    LoadFontList();
    VorlanApplication app(argc, argv);
    WriteShaderFolderSetting();
    if (IsAnotherInstanceRunning()) {
        ShowAlreadyRunningBox();
        return 0;
    }
    return RunApplication(app);
}
