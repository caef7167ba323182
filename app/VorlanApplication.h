#pragma once

#include <QApplication>

// The application object.  The application folder becomes the current
// directory, so that every relative resource path of the program resolves
// against it for the whole run.
class VorlanApplication : public QApplication
{
    Q_OBJECT
public:
    VorlanApplication(int &argc, char **argv);
    ~VorlanApplication() override;
};
