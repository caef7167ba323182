// What the application folder reads of the system log its runs wrote.

#include "AppFolder.h"

#include "Tools/SysLogger.h"

#include <gtest/gtest.h>

// A run started before midnight writes on into the day log of its start, and
// a start after midnight opens the next day's: the lines of both are the
// runs', oldest first, on whatever day they are read.
TEST(AppFolderLog, TheRunsLinesAreReadFromTheDaysTheyStartedOn)
{
    const CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QString logs = folder.FilePath("SysLogger");
    CSysLogger::Init(logs, "2020-12-31.log");
    CSysLogger::Write("started before midnight");
    CSysLogger::Write("still running after midnight");
    CSysLogger::Close();
    CSysLogger::Init(logs, "2021-01-01.log");
    CSysLogger::Write("started after midnight");
    CSysLogger::Close();
    EXPECT_EQ(folder.DayLogLines().join('\n').toStdString(),
              "[Info] -> started before midnight\n"
              "[Info] -> still running after midnight\n"
              "[Info] -> started after midnight");
}
