#include "Tools/AppDirs.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Resource paths are relative to the application folder for the whole run.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    GetSysLoggerDir();
    return 0;
}
