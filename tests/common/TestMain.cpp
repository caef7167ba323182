// Entry point of every test executable.
//
// Each test process gets a per-user folder of its own (an empty temporary
// folder), so tests never touch a real user's files and never see each
// other's, even when CTest runs them side by side.

#include <OSD.hxx>

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QTemporaryDir userHome;
    qputenv("XDG_CONFIG_HOME", (userHome.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (userHome.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (userHome.path() + "/cache").toLocal8Bit());

    // Listing the tests (CTest's discovery) and plain runs need no display;
    // suites that draw with OpenGL set their platform explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Geometry faults raise exceptions that fail one test instead of killing the run.
    OSD::SetSignal(Standard_False);

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
