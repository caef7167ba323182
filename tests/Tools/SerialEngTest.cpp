/*
 * Exercises CSerialEng, which stores values as text lines between a "tqFlie" first line and an
 * "eof" trailer line. Files it writes are compared byte for byte with those of a separate
 * reference producer, and files made by hand show what the reader accepts or refuses. A writer
 * goes through OpenWrite, the Write calls and CloseWrite. A reader goes through OpenRead, reads in
 * the order of writing, and ReadEnd. Most files lie in a temporary folder of the test, and the two
 * writing modes, direct and stream, are mostly run through the same checks.
 */
#include "Tools/SerialEng.h"

#include "FileBytes.h"
#include "FileFormatReference.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

namespace {

std::wstring WidePath(const QString &p_path)
{
    return p_path.toStdWString();
}

// Writes the bytes exactly as given, so callers spell out line ends and trailer themselves. The
// file is closed when the function returns, before a reader opens it. A failed ASSERT leaves only
// this helper, not the calling test.
void WriteFile(const QString &p_path, const QByteArray &p_bytes)
{
    QFile file(p_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(p_bytes);
}

// The values of both round trips, as the reference producer takes them.
const QStringList ReferenceValues = {"i:42", "i:-7", "d:-1.234567", "d:5e-7", "d:1e-11", "d:1234.5",
                                     "b:1",  "b:0",  "t:a b\tc",    "t:",     "n:Axis=7"};

// Has to repeat ReferenceValues value for value and in the same order, or the byte comparison
// fails. The null text stands for the empty "t:" entry: both must give the same line.
void WriteReferenceValues(CSerialEng &p_file)
{
    p_file.WriteInt(42);
    p_file.WriteInt(-7);
    p_file.WriteDouble(-1.234567);
    p_file.WriteDouble(5e-7);
    p_file.WriteDouble(1e-11);
    p_file.WriteDouble(1234.5);
    p_file.WriteBool(true);
    p_file.WriteBool(false);
    p_file.WriteText("a b\tc");
    p_file.WriteText(nullptr);
    p_file.WriteNamedInt("Axis", 7);
}

} // namespace

// Runs the reference producer and CSerialEng on the same values, once per mode, under file names
// that keep the modes apart.
TEST(SerialEng, WriterMatchesTheReferenceFileInBothModes)
{
    QTemporaryDir folder;
    for (const bool direct : {true, false}) {
        const QString mode = direct ? "direct" : "stream";
        const QString ours = folder.filePath(mode + "-ours.txt");
        const QString reference = folder.filePath(mode + "-reference.txt");
        RunFileFormatReference(QStringList{"values", mode, reference} + ReferenceValues);

        CSerialEng file;
        ASSERT_TRUE(file.OpenWrite(WidePath(ours), direct));
        WriteReferenceValues(file);
        // Closing comes before the comparison because the file at the target path is complete only
        // after a successful CloseWrite.
        EXPECT_TRUE(file.CloseWrite());
        const QByteArray expected = FileBytes(reference);
        // Without this check an empty reference would let an empty file of ours pass.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(FileBytes(ours), expected) << mode.toStdString();
    }
}

// Reads in the order of ReferenceValues, since the reader can only move forward from line to line.
TEST(SerialEng, ReaderTakesTheReferenceFileBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("values.txt");
    RunFileFormatReference(QStringList{"values", "stream", path} + ReferenceValues);

    CSerialEng file;
    ASSERT_TRUE(file.OpenRead(WidePath(path)));
    int first = 0;
    int second = 0;
    EXPECT_TRUE(file.ReadInt(first));
    EXPECT_TRUE(file.ReadInt(second));
    EXPECT_EQ(first, 42);
    EXPECT_EQ(second, -7);
    std::vector<double> doubles;
    EXPECT_TRUE(file.ReadDoubles(doubles, 4));
    // The third value was given as 1e-11 and comes back as exactly 0.0, while 5e-7 survives: the
    // text keeps a limited number of decimals.
    EXPECT_EQ(doubles, (std::vector<double>{-1.234567, 5e-7, 0.0, 1234.5}));
    // Both flags start with the opposite of the expected value, so a read that stores nothing is
    // noticed.
    bool on = false;
    bool off = true;
    EXPECT_TRUE(file.ReadBool(on));
    EXPECT_TRUE(file.ReadBool(off));
    EXPECT_TRUE(on);
    EXPECT_FALSE(off);
    char text[16];
    int length = -1;
    EXPECT_TRUE(file.ReadText(text, sizeof text, length));
    EXPECT_STREQ(text, "abc"); // blanks and tabs are dropped on reading
    EXPECT_EQ(length, 3);
    // The old content shows that an empty line replaces the string instead of leaving it alone.
    std::wstring wide = L"old";
    EXPECT_TRUE(file.ReadWideText(wide));
    EXPECT_EQ(wide, L"");
    EXPECT_TRUE(file.ReadText(text, sizeof text, length));
    // The named number takes up one line, so reading it as text gives name and number joined,
    // without any blanks between them.
    EXPECT_STREQ(text, "Axis7");
    EXPECT_TRUE(file.ReadEnd());
    EXPECT_EQ(file.ErrorCode(), 0);
}

// Covers what OpenRead already refuses. The first line must be the magic word in its exact case,
// though a trailing blank is ignored, and the trailer must be a line of its own: "beof!" does not
// count.
TEST(SerialEng, MalformedFilesFailCleanly)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool opened;
        // In these cases 2 means there is no complete first line, 5 a wrong first line and 4 a
        // missing trailer; 1, checked after the loop, means the file could not be opened.
        int errorCode;
    } cases[] = {
        {"empty", "", false, 2},
        {"magic in capitals", "TQFLIE\r\neof\r\n", false, 5},
        {"magic with a trailing blank", "tqFlie \r\neof\r\n", true, 0},
        {"no line break at all", "tqFlie", false, 2},
        {"no trailer", "tqFlie\r\n1\r\n", false, 4},
        {"trailer within another word", "tqFlie\r\nbeof!\r\n", false, 4},
        {"first line longer than a line", QByteArray(5000, 't') + "\r\neof\r\n", false, 5},
        {"trailer followed by bytes from 0x80", "tqFlie\r\neof\r\n\xC3\xA9", true, 0},
    };
    QTemporaryDir folder;
    for (const auto &c : cases) {
        // The same path serves all cases, as opening for writing truncates the file of the case
        // before.
        const QString path = folder.filePath("case.txt");
        WriteFile(path, c.bytes);
        CSerialEng file;
        EXPECT_EQ(file.OpenRead(WidePath(path)), c.opened) << c.name;
        EXPECT_EQ(file.ErrorCode(), c.errorCode) << c.name;
    }
    CSerialEng missing;
    EXPECT_FALSE(missing.OpenRead(WidePath(folder.filePath("missing.txt"))));
    EXPECT_EQ(missing.ErrorCode(), 1);
}

// Opening succeeds although the closing line break is missing, and the value before the trailer
// can still be read. Only ReadEnd reports the cut file, so a caller that skips it would not
// notice.
TEST(SerialEng, TrailerWithoutFinalLineBreakIsNotALine)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("cut.txt");
    WriteFile(path, "tqFlie\r\n5\r\neof");
    CSerialEng file;
    ASSERT_TRUE(file.OpenRead(WidePath(path)));
    int value = 0;
    EXPECT_TRUE(file.ReadInt(value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(file.ReadEnd());
    EXPECT_EQ(file.ErrorCode(), 4);
}

// Shows how lenient each kind of value is. Blanks vanish, so "1 2" is 12; an integer ends at a
// later minus sign, so "12-3" is 12; a number too large for int becomes 2147483647. A boolean is
// true for "1", while "01" and "-1" read as false.
TEST(SerialEng, ValueLinesAreCheckedByKind)
{
    enum Kind { Int, Double, Bool };
    const struct
    {
        QByteArray line;
        Kind kind;
        bool read;
        // Checked apart from the result of the read, because "1.2.3" is refused while the error
        // code stays 0.
        int errorCode;
        // A double holds each int exactly, so one field serves all three kinds.
        double value;
    } cases[] = {
        {"1 2", Int, true, 0, 12},
        {"12-3", Int, true, 0, 12},
        {"", Int, true, 0, 0},
        {"x5", Int, false, 3, 0},
        {"99999999999", Int, true, 0, 2147483647},
        {QByteArray(3000, '7'), Int, false, 3, 0},
        {"-1.5", Double, true, 0, -1.5},
        {"1.2.3", Double, false, 0, 0},
        {"1e5", Double, false, 3, 0},
        {"1", Bool, true, 0, 1},
        {"01", Bool, true, 0, 0},
        {"-1", Bool, true, 0, 0},
        {"a", Bool, false, 3, 0},
    };
    QTemporaryDir folder;
    for (const auto &c : cases) {
        const QString path = folder.filePath("value.txt");
        WriteFile(path, "tqFlie\r\n" + c.line + "\r\neof\r\n");
        CSerialEng file;
        ASSERT_TRUE(file.OpenRead(WidePath(path)));
        double value = -99;
        bool read = false;
        if (c.kind == Int) {
            int number = -99;
            read = file.ReadInt(number);
            value = number;
        } else if (c.kind == Double) {
            read = file.ReadDouble(value);
        } else {
            bool flag = false;
            read = file.ReadBool(flag);
            value = flag;
        }
        // Shortened for the failure message, as one of the lines has 3000 digits.
        const std::string name = c.line.left(20).toStdString();
        EXPECT_EQ(read, c.read) << name;
        EXPECT_EQ(file.ErrorCode(), c.errorCode) << name;
        if (c.read) {
            EXPECT_EQ(value, c.value) << name;
            // The trailer must come next, which proves that the read used up exactly one line.
            EXPECT_TRUE(file.ReadEnd()) << name;
        }
    }
}

// Follows one reader past its last value. The refused ReadText still uses up "abcdef", so the
// first ReadInt meets the trailer line (code 3) and the second finds nothing more (code 4).
TEST(SerialEng, ReadsStopAtTheEndOfTheContent)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("short.txt");
    WriteFile(path, "tqFlie\r\nabcdef\r\neof\r\n");
    CSerialEng file;
    ASSERT_TRUE(file.OpenRead(WidePath(path)));
    // Six characters and the terminating zero would fit here; the call below passes 6 as the size
    // to force the refusal.
    char text[7];
    int length = 0;
    EXPECT_FALSE(file.ReadText(text, 6, length)); // no room for the terminating zero
    EXPECT_EQ(file.ErrorCode(), 0);
    int value = 0;
    EXPECT_FALSE(file.ReadInt(value)); // the trailer line is no number
    EXPECT_EQ(file.ErrorCode(), 3);
    EXPECT_FALSE(file.ReadInt(value));
    EXPECT_EQ(file.ErrorCode(), 4);
    unsigned char byte = 0;
    EXPECT_FALSE(file.ReadByte(byte));

    // A reader that was never opened refuses reads with the same code as one that has reached its
    // end.
    CSerialEng unopened;
    EXPECT_FALSE(unopened.ReadByte(byte));
    EXPECT_FALSE(unopened.ReadText(text, sizeof text, length));
    EXPECT_EQ(unopened.ErrorCode(), 4);
}

TEST(SerialEng, WideTextRoundTrip)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("wide.txt");
    // The text goes through the narrow encoding once beforehand, so the comparison holds whatever
    // that encoding makes of the umlaut.
    const std::wstring text = ToWideText(ToAnsiText(L"Düse_12").c_str());
    CSerialEng writer;
    ASSERT_TRUE(writer.OpenWrite(WidePath(path), true));
    writer.WriteWideText(text);
    ASSERT_TRUE(writer.CloseWrite());

    CSerialEng reader;
    ASSERT_TRUE(reader.OpenRead(WidePath(path)));
    std::wstring back;
    EXPECT_TRUE(reader.ReadWideText(back));
    EXPECT_EQ(back, text);
    EXPECT_TRUE(reader.ReadEnd());
    EXPECT_TRUE(SameText(nullptr, nullptr));
    EXPECT_TRUE(SameText("eof", "eof"));
    EXPECT_FALSE(SameText("eof", nullptr));
    EXPECT_FALSE(SameText("eof", "Eof"));
}

// /dev/full can be opened but fails writes for lack of space, so the error appears only after a
// successful OpenWrite.
TEST(SerialEng, WriteFailuresAreReported)
{
    for (const bool direct : {true, false}) {
        CSerialEng file;
        ASSERT_TRUE(file.OpenWrite(L"/dev/full", direct));
        file.WriteInt(1);
        EXPECT_FALSE(file.CloseWrite()) << direct;
    }
    CSerialEng direct;
    ASSERT_TRUE(direct.OpenWrite(L"/dev/full", true));
    // In direct mode the failing write itself already returns 0, before the file is closed.
    EXPECT_EQ(direct.WriteInt(1), 0);

    QTemporaryDir folder;
    const std::wstring inMissingFolder = WidePath(folder.filePath("missing/values.txt"));
    CSerialEng directMissing;
    EXPECT_FALSE(directMissing.OpenWrite(inMissingFolder, true));
    EXPECT_EQ(directMissing.ErrorCode(), 1);
    CSerialEng streamMissing;
    EXPECT_FALSE(streamMissing.OpenWrite(inMissingFolder, false));
    // A failed open sets code 1 in direct mode but leaves 0 in stream mode, so callers must go by
    // the result of OpenWrite.
    EXPECT_EQ(streamMissing.ErrorCode(), 0);
}

namespace {

// A value file of about 25 KB that the reader takes back whole.
QByteArray LargeValueFile(const QString &p_path)
{
    // Quarters are exact in binary and in decimal, which lets ReadsBackWhole compare without a
    // tolerance. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    CSerialEng file;
    EXPECT_TRUE(file.OpenWrite(WidePath(p_path), true));
    for (int i = 0; i < 2000; ++i)
        file.WriteDouble(i + 0.25);
    EXPECT_TRUE(file.CloseWrite());
    const QByteArray bytes = FileBytes(p_path);
    EXPECT_GT(bytes.size(), 20000);
    return bytes;
}

// Expects the 2000 values of LargeValueFile, so both loops must change together; ReadEnd rules out
// further lines.
bool ReadsBackWhole(const QString &p_path)
{
    CSerialEng file;
    if (!file.OpenRead(WidePath(p_path)))
        return false;
    double value = 0.0;
    for (int i = 0; i < 2000; ++i) {
        if (!file.ReadDouble(value) || value != i + 0.25)
            return false;
    }
    return file.ReadEnd();
}

} // namespace

// A rewrite that cannot finish, or is abandoned, leaves the old file as it was
// (and no temporary file beside it); the failure is reported.
TEST(SerialEng, FailedRewriteKeepsTheOldFile)
{
    const struct
    {
        const char *name;
        std::function<bool(CSerialEng &)>
            rewrite; // the result of CloseWrite, false when not called
    } cases[] = {
        {"disk full after 4 KB",
         [](CSerialEng &p_file) {
             // Stays in force until the lambda returns, so it covers CloseWrite too. 2000 lines of
             // at least five bytes make 10000, well past the limit.
             const FileSizeLimit limit(4096);
             for (int i = 0; i < 2000; ++i)
                 p_file.WriteDouble(7.5);
             return p_file.CloseWrite();
         }},
        {"writer dropped without closing",
         [](CSerialEng &p_file) {
             p_file.WriteInt(1);
             return false;
         }},
        {"NaN",
         [](CSerialEng &p_file) {
             p_file.WriteDouble(std::nan(""));
             return p_file.CloseWrite();
         }},
        {"infinity",
         [](CSerialEng &p_file) {
             p_file.WriteDouble(HUGE_VAL);
             return p_file.CloseWrite();
         }},
        {"minus infinity",
         [](CSerialEng &p_file) {
             // The good value before the bad one shows that a partly valid file is not kept
             // either.
             p_file.WriteDouble(1.0);
             p_file.WriteDouble(-HUGE_VAL);
             return p_file.CloseWrite();
         }},
    };
    for (const bool direct : {true, false}) {
        for (const auto &hostile : cases) {
            SCOPED_TRACE(std::string(hostile.name) + (direct ? " direct" : " stream"));
            QTemporaryDir folder;
            const QString path = folder.filePath("values.txt");
            const QByteArray old = LargeValueFile(path);
            {
                // The inner block destroys the writer before the folder is checked; for the case
                // without CloseWrite, that destruction is what abandons the rewrite.
                CSerialEng file;
                ASSERT_TRUE(file.OpenWrite(WidePath(path), direct));
                EXPECT_FALSE(hostile.rewrite(file));
            }
            EXPECT_EQ(FileBytes(path), old);
            EXPECT_TRUE(ReadsBackWhole(path));
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"values.txt"});
        }
    }
}

// Whatever finite value is written comes back from the reader.
TEST(SerialEng, ExtremeFiniteValuesReadBack)
{
    // The reader takes no exponents, so DBL_MAX has to be written out with its 309 digits and read
    // back from them.
    const double values[] = {1e300, -DBL_MAX, DBL_MAX, 123456789012345.0, -5e-7};
    for (const bool direct : {true, false}) {
        QTemporaryDir folder;
        const QString path = folder.filePath("values.txt");
        CSerialEng writer;
        ASSERT_TRUE(writer.OpenWrite(WidePath(path), direct));
        for (const double value : values)
            writer.WriteDouble(value);
        ASSERT_TRUE(writer.CloseWrite());
        CSerialEng reader;
        ASSERT_TRUE(reader.OpenRead(WidePath(path)));
        for (const double value : values) {
            double read = 0.0;
            ASSERT_TRUE(reader.ReadDouble(read)) << value;
            // The tolerance is relative: for -5e-7 it is 5e-13, so a value rounded to zero would
            // fail.
            EXPECT_NEAR(read, value, std::fabs(value) * 1e-6) << value;
        }
        EXPECT_TRUE(reader.ReadEnd());
    }
}
