/*
 * Tests the reader of the logging configuration, from the search in a text in memory up to lookups
 * in files, and the file functions it shares with the loggers. FindConfigValue reports offsets
 * into the text; ReadConfigString and ReadConfigInt return the value found in a file or the
 * caller's default. Further cases feed input longer than the buffers and check that the result is
 * cut and the bytes behind the buffer stay as they were.
 */
#include "LogTestSupport.h"

#include "Tools/LogConfigFile.h"
#include "Tools/LogFile.h"

#include <cstring>

using namespace BrennUtil;

namespace {

// One search in a text. The value is compared just when found is true; otherwise the position must
// report -1 as the start of the value.
struct LookupCase
{
    const char *name;
    const char *text;
    const char *section;
    const char *key;
    bool found;
    const char *value;
};

// The rules these rows settle: names match byte for byte, case included; a header and a key must
// begin their line; blanks and tabs around the first '=' are skipped, but a blank after the value
// belongs to it. A section may appear twice, and the search goes on into the second one when the
// first lacks the key.
const LookupCase lookupCases[] = {
    {"plain", "[Info]\nEnable=1\n", "Info", "Enable", true, "1"},
    {"crlf", "[Info]\r\nEnable=1\r\n", "Info", "Enable", true, "1"},
    {"blanks around equals", "[Info]\nEnable = 1\n", "Info", "Enable", true, "1"},
    {"tabs around equals", "[Info]\nEnable\t=\t1\n", "Info", "Enable", true, "1"},
    {"blank before key", "[Info]\nX=0\n Enable=1\n", "Info", "Enable", false, ""},
    {"blank after value kept", "[Info]\nEnable=1 \n", "Info", "Enable", true, "1 "},
    {"key case counts", "[Info]\nenable=1\n", "Info", "Enable", false, ""},
    {"section case counts", "[info]\nEnable=1\n", "Info", "Enable", false, ""},
    {"comment", "[Info]\n;Enable=1\n", "Info", "Enable", false, ""},
    {"first equals splits", "[Info]\nA=B=C\n", "Info", "A", true, "B=C"},
    {"second section of same name", "[Info]\nX=1\n[Other]\nEnable=2\n[Info]\nEnable=3\n", "Info",
     "Enable", true, "3"},
    {"key of another section", "[Other]\nEnable=1\n[Info]\nX=2\n", "Info", "Enable", false, ""},
    {"body on header line", "[Info] Enable=1\n", "Info", "Enable", true, "1"},
    {"empty value", "[Info]\nEnable=\n", "Info", "Enable", true, ""},
    {"no line end at the end", "[Info]\nEnable=7", "Info", "Enable", true, "7"},
    {"header not at line start", "x[Info]\nEnable=1\n", "Info", "Enable", false, ""},
};

} // namespace

TEST(LogConfigFile, FindsSectionsAndKeysByteForByte)
{
    for (const LookupCase &c : lookupCases) {
        SCOPED_TRACE(c.name);
        ConfigValuePosition position;
        EXPECT_EQ(FindConfigValue(c.section, c.key, c.text, position), c.found ? 1 : 0);
        if (c.found) {
            // ValueEnd is one past the value, so an empty value has equal start and end.
            EXPECT_EQ(std::string(c.text + position.ValueStart, c.text + position.ValueEnd),
                      c.value);
            // KeyLast is the key's last character itself, hence the + 1, unlike ValueEnd.
            EXPECT_EQ(std::string(c.text + position.KeyLine, c.text + position.KeyLast + 1), c.key);
        } else {
            EXPECT_EQ(position.ValueStart, -1);
        }
    }
}

TEST(LogConfigFile, PositionsOfAFoundKey)
{
    // The header takes offsets 0 to 5 and its line break 6, so the body starts at 7. "Enable"
    // covers 7 to 12, the blank, '=' and blank 13 to 15, and the value is the single character at
    // 16.
    const char *text = "[Info]\nEnable = 1\n";
    ConfigValuePosition p;
    ASSERT_EQ(FindConfigValue("Info", "Enable", text, p), 1);
    EXPECT_EQ(p.SectionName, 1);
    EXPECT_EQ(p.SectionBody, 7);
    EXPECT_EQ(p.KeyLine, 7);
    EXPECT_EQ(p.KeyLast, 12);
    EXPECT_EQ(p.ValueStart, 16);
    EXPECT_EQ(p.ValueEnd, 17);
}

class LogConfigFileRead : public LogLibraryTest
{
};

TEST_F(LogConfigFileRead, StringAndIntegerLookups)
{
    const QString file = Path("log.cfg");
    // The integers are read as far as their digits go: "1 " gives 1 and " -42x" gives -42. A key
    // with an empty value counts as found and gives 0, not the default.
    WriteBytes(file, "[Info]\nEnable=1 \nCount= -42x\nWord=abc\nEmpty=\n");
    const std::string path = Local(file);

    std::string value;
    EXPECT_TRUE(ReadConfigString("Info", "Word", value, "def", path));
    EXPECT_EQ(value, "abc");
    EXPECT_FALSE(ReadConfigString("Info", "Missing", value, "def", path));
    // A failed lookup overwrites the earlier "abc" with the default, so the output holds a defined
    // value either way.
    EXPECT_EQ(value, "def");
    EXPECT_FALSE(ReadConfigString("Info", "Word", value, "def", Local(Path("absent.cfg"))));
    EXPECT_EQ(value, "def");

    EXPECT_EQ(ReadConfigInt("Info", "Enable", 5, path), 1);
    EXPECT_EQ(ReadConfigInt("Info", "Count", 5, path), -42);
    EXPECT_EQ(ReadConfigInt("Info", "Empty", 5, path), 0);
    EXPECT_EQ(ReadConfigInt("Info", "Missing", 5, path), 5);
    EXPECT_EQ(ReadConfigInt("Other", "Enable", 5, path), 5);
}

TEST_F(LogConfigFileRead, TheByteFFEndsTheText)
{
    const QString file = Path("ff.cfg");
    WriteBytes(file, QByteArray("[Info]\nA=1\n") + char(0xFF) + "B=2\n");
    EXPECT_EQ(ReadConfigInt("Info", "A", 9, Local(file)), 1);
    EXPECT_EQ(ReadConfigInt("Info", "B", 9, Local(file)), 9);
}

TEST_F(LogConfigFileRead, OverlongValuesAndFilesAreCutNeverOverrun)
{
    const QString file = Path("long.cfg");
    const QByteArray longValue(6000, 'v');
    // The key after 32767 bytes lies beyond what the reader keeps.
    WriteBytes(file,
               "[Info]\nLong=" + longValue + "\nPad=" + QByteArray(30000, 'p') + "\nLate=1\n");
    const std::string path = Local(file);

    std::string value;
    ASSERT_TRUE(ReadConfigString("Info", "Long", value, "", path));
    EXPECT_EQ(value, std::string(ConfigValueSize - 1, 'v'));
    // "Late" starts at byte 7 + 5 + 6000 + 5 + 30000 + 1 = 36018, past the part that is kept, so
    // it reads like a missing key.
    EXPECT_EQ(ReadConfigInt("Info", "Late", -1, path), -1);

    char buffer[ConfigValueSize + 8];
    // The buffer is eight bytes longer than the reader may use and filled with 'G'; a write past
    // ConfigValueSize would change the first of the spare bytes.
    std::memset(buffer, 'G', sizeof(buffer));
    EXPECT_EQ(ReadConfigString("Info", "Long", buffer, nullptr, path.c_str()), 1);
    EXPECT_EQ(std::strlen(buffer), std::size_t(ConfigValueSize - 1));
    EXPECT_EQ(buffer[ConfigValueSize], 'G');

    const std::string longDefault(5000, 'd');
    std::memset(buffer, 'G', sizeof(buffer));
    // The default is cut by the same rule as a value from the file.
    EXPECT_EQ(ReadConfigString("Info", "Missing", buffer, longDefault.c_str(), path.c_str()), 0);
    EXPECT_EQ(std::strlen(buffer), std::size_t(ConfigValueSize - 1));
    EXPECT_EQ(buffer[ConfigValueSize], 'G');

    char small[8];
    std::memset(small, 'G', sizeof(small));
    int length = -1;
    // A size of 6 includes the terminating zero: five bytes of "[Info]" are kept, the zero goes to
    // index 5 and index 6 stays untouched.
    EXPECT_EQ(ReadWholeFile(path, small, 6, length), 1);
    EXPECT_EQ(length, 5);
    EXPECT_STREQ(small, "[Info");
    EXPECT_EQ(small[6], 'G');
    EXPECT_EQ(ReadWholeFile(Local(Path("absent")), small, 6, length), 0);
    // A failed read sets the length to 0 instead of leaving the 5 from the call before.
    EXPECT_EQ(length, 0);
}

TEST_F(LogConfigFileRead, FilePrimitives)
{
    const std::string folder = Local(Path("a/b/c"));
    // Creates the missing parents too and returns 0 when it made the folder. A folder that already
    // exists gives a nonzero result, so that alone does not mean the folder cannot be used.
    EXPECT_EQ(EnsureFolder(folder), 0);
    EXPECT_TRUE(QDir(Path("a/b/c")).exists());
    EXPECT_NE(EnsureFolder(folder), 0);

    const std::string file = folder + "/f.log";
    FileHandle handle = OpenAppendFile(file, false);
    ASSERT_TRUE(IsValidFile(handle));
    EXPECT_EQ(WriteFileData(handle, "abc", 3, true), 1);
    EXPECT_EQ(CloseFile(handle), 1);

    handle = OpenAppendFile(file, false);
    EXPECT_EQ(WriteFileData(handle, "de", 2, false), 1);
    CloseFile(handle);
    EXPECT_EQ(ReadBytes(Path("a/b/c/f.log")), "abcde");

    // With true the file is emptied on opening; with false, as above, writing goes on at its end.
    handle = OpenAppendFile(file, true);
    WriteFileData(handle, "x", 1, false);
    CloseFile(handle);
    EXPECT_EQ(ReadBytes(Path("a/b/c/f.log")), "x");

    // Opening does not create a missing folder; EnsureFolder has to come first.
    EXPECT_FALSE(IsValidFile(OpenAppendFile(Local(Path("missing/f.log")), false)));
    EXPECT_FALSE(IsValidFile(Platform::InvalidFileHandle));
}
