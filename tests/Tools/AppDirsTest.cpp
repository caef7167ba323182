/*
 * Pins down what EnsureDirExists creates and reports, and that the folder getters build on the
 * executable's own folder. The cases work on real folders: temporary ones, and for the getters the
 * one the test program runs from.
 */
#include "Tools/AppDirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AppDirs, EnsureDirExistsCreatesOnlyTheLastLevel)
{
    QTemporaryDir root;
    const QString missingParent = root.path() + "/a/b";
    // With "a" missing, "a/b" cannot be made in one step; the call must fail without leaving "a"
    // behind.
    EXPECT_FALSE(EnsureDirExists(missingParent));
    EXPECT_FALSE(QDir(root.path() + "/a").exists());

    const QString child = root.path() + "/a";
    EXPECT_TRUE(EnsureDirExists(child));
    EXPECT_TRUE(QDir(child).exists());
    EXPECT_TRUE(EnsureDirExists(child));
}

TEST(AppDirs, AFileOfThatNameCountsAsExisting)
{
    QTemporaryDir root;
    const QString path = root.path() + "/entry";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(EnsureDirExists(path));
    EXPECT_FALSE(QFileInfo(path).isDir());
}

TEST(AppDirs, GettersLieBesideTheExecutableAndCreateTheirFolder)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    // Clears what an earlier run left, so the folder found below was made by the getter.
    QDir(appDir + "/Dump").removeRecursively();
    EXPECT_EQ(GetDumpDir(), appDir + "/Dump");
    EXPECT_TRUE(QDir(appDir + "/Dump").exists());
    EXPECT_EQ(GetDumpDir(), appDir + "/Dump");
    EXPECT_EQ(GetSysLoggerDir(), appDir + "/SysLogger");
    EXPECT_EQ(GetResourcesDir(), appDir + "/Resources");
}

TEST(AppDirs, RelativePathIsTakenFromTheCurrentFolder)
{
    QTemporaryDir root;
    const QString saved = QDir::currentPath();
    QDir::setCurrent(root.path());
    EXPECT_TRUE(EnsureDirExists("relative"));
    // The current folder belongs to the whole process, so it is put back before later tests run.
    QDir::setCurrent(saved);
    EXPECT_TRUE(QDir(root.path() + "/relative").exists());
}
