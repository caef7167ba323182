#include "Tools/AppDirs.h"
#include "Tools/SysLogger.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Resource paths are relative to the application folder for the whole run.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    StartSysLog();
    WriteExitSysLog();
    return 0;
}
