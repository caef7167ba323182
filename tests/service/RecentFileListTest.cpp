#include "service/RecentFileList.h"

#include "params/FlatConfig.h"
#include "params/ParaDirs.h"

#include <QFile>

#include <gtest/gtest.h>

using Entry = RecentFileList::Entry;

namespace {
Entry entryOf(const QString &p_path, int p_stretch = 0, int p_type = 0)
{
    return Entry{p_path, p_stretch, p_type};
}
} // namespace

class RecentFileListTest : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(GetUserHardDir() + "/UIConfig.ini"); }
    void TearDown() override { QFile::remove(GetUserHardDir() + "/UIConfig.ini"); }
};

// Any path goes through the settings and back as it was: separators of the
// older text form, spaces, case and letters beyond ASCII included.
TEST_F(RecentFileListTest, AnyPathSurvivesTheSettings)
{
    const QList<Entry> entries = {
        entryOf("/parts/a,b.tbf", 1, 2),
        entryOf("/parts/x||1||2.tbf", 0, 5),
        entryOf("/Parts/Mixed Case/Ä ö.IGS", 1, 0),
        entryOf("/parts/trailing,", 0, 0),
        entryOf("/parts/\"quoted\" [1].tbf", 1, 1),
    };
    ASSERT_TRUE(RecentFileList::Store(entries));
    EXPECT_EQ(RecentFileList::Load(), entries);
}

TEST_F(RecentFileListTest, ReadsTheOlderTextForm)
{
    WriteUIConfig(RecentFileList::SettingKey, "/p/one.tbf||1||0,/p/Two.IGS||0||5,");
    const QList<Entry> expected = {entryOf("/p/one.tbf", 1, 0), entryOf("/p/Two.IGS", 0, 5)};
    EXPECT_EQ(RecentFileList::Load(), expected);
    // The same text as the settings give back a list of texts.
    EXPECT_EQ(RecentFileList::FromSetting(QStringList{"/p/one.tbf||1||0", "/p/Two.IGS||0||5", ""}), expected);
    // Entries of the older form that do not parse are left out.
    EXPECT_EQ(RecentFileList::FromSetting(QString("/p/a.tbf||1,/p/b.tbf||0||0,")),
              QList<Entry>{entryOf("/p/b.tbf")});
}

TEST_F(RecentFileListTest, NothingStoredGivesAnEmptyList)
{
    EXPECT_TRUE(RecentFileList::Load().isEmpty());
}

// The reopened file goes first with its new numbers, the list keeps ten, and
// only the entry of the very same path goes: a longer name that begins with
// it, or the same name in another case, stays.
TEST_F(RecentFileListTest, OpeningPutsTheFileFirstAndKeepsTen)
{
    QList<Entry> list;
    for (int i = 0; i < 10; ++i)
        list = RecentFileList::WithOpened(list, entryOf(QString("/p/f%1.tbf").arg(i)));
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list.front().path, "/p/f9.tbf");
    EXPECT_EQ(list.back().path, "/p/f0.tbf");

    list = RecentFileList::WithOpened(list, entryOf("/p/f10.tbf"));
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list.back().path, "/p/f1.tbf") << "the eleventh file drops the oldest";

    list = RecentFileList::WithOpened(list, entryOf("/p/f5.tbf", 1, 4));
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list.front(), entryOf("/p/f5.tbf", 1, 4));
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const Entry &e) { return e.path == "/p/f5.tbf"; }), 1);

    list = {entryOf("/p/part.tbf.bak"), entryOf("/p/PART.tbf"), entryOf("/p/part.tbf")};
    list = RecentFileList::WithOpened(list, entryOf("/p/part.tbf", 1, 1));
    const QList<Entry> expected = {entryOf("/p/part.tbf", 1, 1), entryOf("/p/part.tbf.bak"), entryOf("/p/PART.tbf")};
    EXPECT_EQ(list, expected);
}

TEST_F(RecentFileListTest, StoredListsKeepTenEntries)
{
    QList<Entry> many;
    for (int i = 0; i < 12; ++i)
        many.append(entryOf(QString("/p/%1.tbf").arg(i)));
    EXPECT_EQ(RecentFileList::FromSetting(RecentFileList::ToSetting(many)).size(), RecentFileList::MaxEntries);
}

// A menu entry's text needs a path and two numbers; the numbers are the last
// two fields, so a path holding "||" opens that path.
TEST_F(RecentFileListTest, EntryTextsNeedThreeFields)
{
    struct Case
    {
        QString text;
        bool valid;
        Entry entry;
    };
    const Case cases[] = {
        {"/p/a.tbf||1||5", true, entryOf("/p/a.tbf", 1, 5)},
        {"/p/x||y.tbf||0||2", true, entryOf("/p/x||y.tbf", 0, 2)},
        {"/p/a,b.tbf||1||0", true, entryOf("/p/a,b.tbf", 1, 0)},
        {"/p/a.tbf||1", false, {}},
        {"/p/a.tbf", false, {}},
        {"||1||2", false, {}},
        {"/p/a.tbf||one||2", false, {}},
        {"/p/a.tbf||1||", false, {}},
    };
    for (const Case &c : cases) {
        Entry parsed;
        EXPECT_EQ(RecentFileList::ParseEntryText(c.text, parsed), c.valid) << c.text.toStdString();
        if (c.valid) {
            EXPECT_EQ(parsed, c.entry) << c.text.toStdString();
            EXPECT_EQ(RecentFileList::EntryText(parsed), c.text);
        }
    }
}
