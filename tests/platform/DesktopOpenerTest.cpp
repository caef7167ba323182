// The desktop's opener started for a file: a stand-in opener that notes its
// arguments, its session and what its standard input, output and errors are.

#include "platform/DesktopOpener.h"

#include "FileBytes.h"
#include "WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace {

// A limit far above any real start: it only keeps a broken run from hanging.
const int StartWaitMs = 120000;

// Writes the stand-in opener "opener" into p_folder: it notes, a line each,
// the number of its arguments, each argument, its session and the files of
// its standard input, output and errors, in p_record.
QString WriteNotingOpener(const QString &p_folder, const QString &p_record)
{
    const QString path = QDir(p_folder).filePath("opener");
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\n"
                         "set -- \"$#\" \"$@\" \"$(cut -d' ' -f6 /proc/$$/stat)\" \"$(readlink /proc/$$/fd/0)\" \\\n"
                         "    \"$(readlink /proc/$$/fd/1)\" \"$(readlink /proc/$$/fd/2)\"\n"
                         "printf '%s\\n' \"$@\" > '%1.part'\n"
                         "mv '%1.part' '%1'\n")
                     .arg(p_record)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// What the stand-in noted, once it has.
QStringList NotedLines(const QString &p_record)
{
    EXPECT_TRUE(PollFor([&] { return QFile::exists(p_record); }, StartWaitMs)) << p_record.toStdString();
    return QString::fromUtf8(FileBytes(p_record)).split('\n', Qt::SkipEmptyParts);
}

// The path as its one argument, a session other than this test's, and
// nothing to read or write to.
void ExpectOpenedAlone(const QStringList &p_noted, const QString &p_path)
{
    ASSERT_EQ(p_noted.size(), 6) << p_noted.join('|').toStdString();
    EXPECT_EQ(p_noted.mid(0, 2), QStringList({"1", p_path}));
    EXPECT_NE(p_noted[2], QString::number(::getsid(0)));
    EXPECT_EQ(p_noted.mid(3), QStringList({"/dev/null", "/dev/null", "/dev/null"}));
}

} // namespace

TEST(DesktopOpener, TheOpenerGetsThePathInASessionOfItsOwnWithNothingToReadOrWriteTo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString record = folder.filePath("record.txt");
    SetDesktopOpenerProgram(WriteNotingOpener(folder.path(), record));
    const QString file = folder.filePath("day log; echo x.log");

    QString reason;
    EXPECT_TRUE(OpenWithDesktop(file, &reason)) << reason.toStdString();
    const QStringList noted = NotedLines(record);
    SetDesktopOpenerProgram(QString());
    ExpectOpenedAlone(noted, file);
}

TEST(DesktopOpener, AnOpenerThatCannotStartGivesItsReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        QString opener;
        int error;
    };
    const Case cases[] = {
        {QFileInfo(folder.path()).fileName() + "-opener", ENOENT}, // on no folder of the search path
        {folder.filePath("missing"), ENOENT},
        {folder.path(), EACCES},
    };
    for (const Case &start : cases) {
        SetDesktopOpenerProgram(start.opener);
        QString reason;
        EXPECT_FALSE(OpenWithDesktop(folder.filePath("day.log"), &reason)) << start.opener.toStdString();
        EXPECT_EQ(reason.toStdString(), (start.opener + ": " + qt_error_string(start.error)).toStdString());
    }
    SetDesktopOpenerProgram(QString());
}

// A process forked from a program with threads may find the allocator's lock
// held by a thread that does not exist in it: the program under a sanitizer
// waited forever there.  The watch notes any allocation the start's forks make
// before the opener runs; the opener is found by its name on the search path,
// as the desktop's is.
TEST(DesktopOpener, TheStartAllocatesNothingInItsForksWhileThreadsRun)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString hooks = folder.filePath("hooks");
    const QString bin = folder.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(hooks) && QDir().mkpath(bin));
    const QString record = folder.filePath("record.txt");
    WriteNotingOpener(bin, record);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // In front of a sanitizer's runtime, whose allocator the watch hands on to.
    const QString preloaded = environment.value("LD_PRELOAD");
    environment.insert("LD_PRELOAD", preloaded.isEmpty() ? QString(FORK_ALLOCATION_WATCH)
                                                         : QString(FORK_ALLOCATION_WATCH) + ':' + preloaded);
    environment.insert("PELMORA_TEST_HOOKS", hooks);
    environment.insert("PATH", bin + ':' + environment.value("PATH"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(OPENING_PROGRAM, {"opener", folder.filePath("day.log")});
    ASSERT_TRUE(program.waitForFinished(StartWaitMs)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(QDir(hooks).filePath("watching-allocations")));

    ExpectOpenedAlone(NotedLines(record), folder.filePath("day.log"));
    EXPECT_FALSE(QFile::exists(QDir(hooks).filePath("allocated-after-fork")))
        << FileBytes(QDir(hooks).filePath("allocated-after-fork")).data();
}
