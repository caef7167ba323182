/*
 * Checks the process list against three processes whose data is known beforehand: a started child,
 * the test itself and process 1.
 */
#include "platform/ProcessList.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

// The result points into p_entries, so it holds only while that list lives unchanged; null means
// the pid is not listed.
static const CProcessEntry *findPid(const QList<CProcessEntry> &p_entries, qint64 p_pid)
{
    for (const CProcessEntry &entry : p_entries) {
        if (entry.m_pid == p_pid)
            return &entry;
    }
    return nullptr;
}

TEST(ProcessList, ListsOtherProcessesAndThisOneByExecutableNameAndUser)
{
    QTemporaryDir folder;
    const QString program = folder.filePath("listed-probe");
    // The copy keeps the execute permission and gives the child a name of its own to look for.
    ASSERT_TRUE(QFile::copy("/bin/sleep", program));
    QProcess other;
    other.start(program, {"600"});
    ASSERT_TRUE(other.waitForStarted());

    QList<CProcessEntry> entries;
    ASSERT_TRUE(ReadProcessList(entries));
    const CProcessEntry *found = findPid(entries, other.processId());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_exeName, "listed-probe");
    EXPECT_EQ(found->m_userId, ::geteuid());
    const CProcessEntry *self = findPid(entries, QCoreApplication::applicationPid());
    ASSERT_NE(self, nullptr);
    // Ties the test to its executable's name: renaming the binary breaks this line.
    EXPECT_EQ(self->m_exeName, "test_platform");
    // The init process runs as root, whoever runs the test.
    const CProcessEntry *init = findPid(entries, 1);
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init->m_userId, 0u);

    other.kill();
    other.waitForFinished();
}
