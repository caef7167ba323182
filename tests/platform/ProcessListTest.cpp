#include "platform/ProcessList.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

static const CProcessEntry *findPid(const QList<CProcessEntry> &p_entries, qint64 p_pid)
{
    for (const CProcessEntry &entry : p_entries) {
        if (entry.m_pid == p_pid)
            return &entry;
    }
    return nullptr;
}

TEST(ProcessList, ListsOtherProcessesAndThisOneByExecutableName)
{
    QTemporaryDir folder;
    const QString program = folder.filePath("Quillon.exe");
    ASSERT_TRUE(QFile::copy("/bin/sleep", program));
    QProcess other;
    other.start(program, {"30"});
    ASSERT_TRUE(other.waitForStarted());

    QList<CProcessEntry> entries;
    ASSERT_TRUE(ReadProcessList(entries));
    const CProcessEntry *found = findPid(entries, other.processId());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_exeName, "Quillon.exe");
    const CProcessEntry *self = findPid(entries, QCoreApplication::applicationPid());
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->m_exeName, "test_platform");

    other.kill();
    other.waitForFinished();
}
