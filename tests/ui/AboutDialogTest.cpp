/*
 * Drives two small dialogs through real widgets: the about dialog, whose System Log button hands
 * the log's path to a desktop opener, and the busy dialog that stays up while work goes on. The
 * opener is replaced through SetDesktopOpenerProgram, either by a shell script that records its
 * arguments or by a path that does not exist, so both outcomes can be checked without a desktop.
 * The dialogs are shown with open() or ShowPainted(), and the checks then run in the test body
 * itself.
 */
#include "ui/CAboutDlg.h"
#include "ui/GraphLoadDlg.h"
#include "Tools/SysLogger.h"
#include "Tools/SysMessenger.h"
#include "params/ParaTextForms.h"
#include "platform/DesktopOpener.h"

#include "ScopedRegistration.h"
#include "UiTestSupport.h"
#include "WaitFor.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// A stand-in opener that writes the number of its arguments and each
// argument on a line of its own.
QString WriteRecordingOpener(const QString &p_folder, const QString &p_record)
{
    const QString path = QDir(p_folder).filePath("opener");
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    // The record is written under a ".part" name and then renamed, so whoever sees the record file
    // exist finds it complete. One argument "a b" gives the two lines "1" and "a b".
    script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.part'\nmv '%1.part' '%1'\n")
                     .arg(p_record)
                     .toUtf8());
    // Closing flushes the text, and Linux may refuse to run a file that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(AboutDialog, ShowsTheVersionAndItsLayout)
{
    CAboutDlg dialog(nullptr);
    auto *version = dialog.findChild<QLabel *>("VersionLabel");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "Pelmora v" + GetSoftVersionText());
    EXPECT_EQ(dialog.size(), QSize(550, 160));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);

    dialog.open();
    ASSERT_NE(ButtonNamed(dialog, "Param Folder"), nullptr);
    QTest::mouseClick(ButtonNamed(dialog, "Cancel"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// The path is one argument, blanks and ";" included, and no shell sees it.
TEST(AboutDialog, SystemLogHandsTheWholeLogPathToTheOpener)
{
    QTemporaryDir folder;
    const QString logFolder = QDir(folder.path()).filePath("sys log; echo x");
    QDir().mkpath(logFolder);
    CSysLogger::Init(logFolder, "2026-12-15 day.log");
    const QString record = QDir(folder.path()).filePath("record.txt");
    const QString standIn = WriteRecordingOpener(folder.path(), record);
    // The lambda takes a null pointer as well and then sets an empty program name; standIn is
    // declared first, so it outlives the registration that points to it.
    ScopedRegistration<const QString> opener(
        [](const QString *p_program) { SetDesktopOpenerProgram(p_program ? *p_program : QString()); },
        &standIn);

    CAboutDlg dialog(nullptr);
    dialog.open();
    QTest::mouseClick(ButtonNamed(dialog, "System Log"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    // The opener runs as a process of its own, so its record can appear some time after the click
    // has returned.
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(record); }, 30000));
    QFile recorded(record);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(recorded.readAll()).split('\n', Qt::SkipEmptyParts);
    // The count 1 proves that the blanks did not split the path; the double slash is part of the
    // exact text expected.
    EXPECT_EQ(lines, QStringList({"1", logFolder + "//2026-12-15 day.log"}));
    CSysLogger::Close();
}

TEST(AboutDialog, AnOpenerThatCannotStartIsReported)
{
    QTemporaryDir folder;
    const QString missing = QDir(folder.path()).filePath("no-such-opener");
    ScopedRegistration<const QString> opener(
        [](const QString *p_program) { SetDesktopOpenerProgram(p_program ? *p_program : QString()); },
        &missing);
    // The spy is connected before the click, because the message is expected by the time the click
    // returns.
    QSignalSpy messages(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg);
    CAboutDlg dialog(nullptr);
    dialog.open();
    QTest::mouseClick(ButtonNamed(dialog, "System Log"), Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_THAT(messages[0][0].value<CMsgInfo>().text.toStdString(),
                ::testing::HasSubstr("The system log cannot be opened"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(BusyDialog, ShowsItsTextAndClosesOnItsSignal)
{
    GraphLoadDlg dialog("Graph Loading......");
    auto *label = dialog.findChild<QLabel *>("GraphLoadLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Graph Loading......");
    EXPECT_EQ(dialog.size(), QSize(600, 100));
    EXPECT_EQ(dialog.parent(), nullptr);
    dialog.open();
    // The signal alone closes the dialog, with the result Accepted and no event loop run in
    // between.
    emit dialog.SignalCloseDlg();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

// The box stands for work the operator waits on: a modal window that shows
// over it (a refused file's warning) ends it, a window that is not modal
// (a tool tip, the main window) leaves it up.
TEST(BusyDialog, AModalWindowShownWhileItIsUpEndsIt)
{
    GraphLoadDlg busy("Graph Loading......");
    busy.ShowPainted();
    ASSERT_TRUE(busy.isVisible());
    QWidget plain;
    plain.show();
    EXPECT_TRUE(busy.isVisible());
    QMessageBox warning(QMessageBox::Warning, QString(), "Refused", QMessageBox::Ok);
    // open() returns at once, so the next line sees the effect of the box being shown.
    warning.open();
    EXPECT_FALSE(busy.isVisible());
    warning.close();
    EXPECT_FALSE(busy.isVisible());
}
