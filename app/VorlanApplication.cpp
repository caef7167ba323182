/*
 * Sets the current directory once the base constructor has made applicationDirPath() usable.
 */
#include "VorlanApplication.h"

#include <QDir>

VorlanApplication::VorlanApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

VorlanApplication::~VorlanApplication() = default;
