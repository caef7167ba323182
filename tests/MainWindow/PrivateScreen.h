#pragma once

#include "ScreenshotCheck.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

// Cases that need a desktop of a given width run as disabled cases of this
// executable, in a child process on a private X server whose one screen is
// that wide (and 800 pixels high unless a case asks for another height); the
// child reads the width from this variable.
inline const char *const ScreenWidthVariable = "PELMORA_TEST_SCREEN_WIDTH";
constexpr int PrivateScreenHeight = 800;
constexpr int ChildPatienceMs = 300000;

// A private X server with one screen of that size, for as long as it lives.
class PrivateScreen
{
public:
    explicit PrivateScreen(int p_width, int p_height = PrivateScreenHeight)
    {
        m_server.start("/bin/sh",
                       {"-c", QString("exec Xvfb -displayfd 3 -screen 0 %1x%2x24 -nolisten tcp -noreset 3>&1 "
                                      "2>/dev/null")
                                  .arg(p_width)
                                  .arg(p_height)});
        if (m_server.waitForStarted() && m_server.waitForReadyRead(ChildPatienceMs))
            m_display = ":" + QString::fromLatin1(m_server.readLine()).trimmed();
    }
    ~PrivateScreen()
    {
        m_server.terminate();
        m_server.waitForFinished(ChildPatienceMs);
    }
    PrivateScreen(const PrivateScreen &) = delete;
    PrivateScreen &operator=(const PrivateScreen &) = delete;
    QString Display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// Runs the disabled case p_case ("Suite.DISABLED_Name") in a child of this
// executable on a screen of that size; its output comes along on failure.
inline ::testing::AssertionResult RunOnScreen(int p_width, const QString &p_case,
                                              int p_height = PrivateScreenHeight)
{
    PrivateScreen screen(p_width, p_height);
    if (screen.Display() == ":")
        return ::testing::AssertionFailure() << "no X server of " << p_width << " x " << p_height;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", screen.Display());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert(ScreenWidthVariable, QString::number(p_width));
    environment.insert(ScreenshotFailuresVariable, ScreenshotFailureFolder());
    environment.remove("PELMORA_TEST_RUN_FOLDER");
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=" + p_case});
    if (!child.waitForFinished(ChildPatienceMs))
        return ::testing::AssertionFailure() << "the run at " << p_width << " x " << p_height << " did not end";
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !output.contains("[  PASSED  ] 1 test"))
        return ::testing::AssertionFailure() << "at " << p_width << " x " << p_height << ":\n" << output.toStdString();
    return ::testing::AssertionSuccess();
}
