#include "app/ProcessEntry.h"
#include "app/StartupSequence.h"
#include "app/VorlanApplication.h"

int main(int argc, char *argv[])
{
    VorlanApplication app(argc, argv);
    WriteShaderFolderSetting();
    if (IsAnotherInstanceRunning()) {
        ShowAlreadyRunningBox();
        return 0;
    }
    return RunApplication(app);
}
