#include "geometry/ShapeReaderChannel.h"
#include "geometry/ShapeReaderProcess.h"
#include "geometry/ShapeSerialization.h"

#include <BRepTools_ShapeSet.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <QString>

#include "ShapeSetFixtures.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

namespace {

// The pid of the reader the next read would use, given back unused.
pid_t IdleReader()
{
    QString error;
    std::unique_ptr<CShapeReaderChannel> channel = CShapeReaderChannel::Acquire(error);
    EXPECT_TRUE(channel) << error.toStdString();
    const pid_t pid = channel ? channel->ProcessId() : 0;
    CShapeReaderChannel::Release(std::move(channel));
    return pid;
}

// A process that has ended but is not yet reaped is a zombie ("Z").
bool IsZombie(pid_t p_pid)
{
    std::ifstream stat("/proc/" + std::to_string(p_pid) + "/stat");
    std::string pid;
    std::string name;
    std::string state;
    stat >> pid >> name >> state;
    return state == "Z";
}

// Whether the running process has mapped a library of that file name.
bool HasLoaded(pid_t p_pid, const std::string &p_library)
{
    std::ifstream maps("/proc/" + std::to_string(p_pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.size() > p_library.size() && line.compare(line.size() - p_library.size() - 1, std::string::npos, "/" + p_library) == 0)
            return true;
    }
    return false;
}

bool ReadsTheTube()
{
    CShapeReaderProcess reader;
    ShapeSetContents contents;
    const bool read = reader.ReadShapeSet(TubeShapeSetText(), {}, contents);
    EXPECT_TRUE(read) << reader.ErrorText().toStdString();
    return read && contents.shapes.size() > 40;
}

// Kills the reader left idle by a read, and waits until it has ended; its
// pid, or 0 when there was none to kill.
pid_t KillTheIdleReader()
{
    if (!ReadsTheTube())
        return 0;
    const pid_t idle = IdleReader();
    if (idle <= 0 || kill(idle, SIGKILL) != 0)
        return 0;
    EXPECT_TRUE(PollFor([&] { return IsZombie(idle); }, 60000));
    return idle;
}

} // namespace

// One reader serves read after read; a read it fails on ends it, and the
// next read starts another.
TEST(ShapeReaderChannel, TheReaderIsKeptBetweenReadsAndReplacedAfterACrash)
{
    ASSERT_TRUE(ReadsTheTube());
    const pid_t first = IdleReader();
    ASSERT_GT(first, 0);
    ASSERT_TRUE(ReadsTheTube());
    EXPECT_EQ(IdleReader(), first);

    CShapeReaderProcess reader;
    ShapeSetContents contents;
    EXPECT_FALSE(reader.ReadShapeSet(std::string(), {ReadShapeSetFixture("curve_crash_1.txt")}, contents));
    EXPECT_TRUE(reader.ErrorText().contains("crashed")) << reader.ErrorText().toStdString();
    ASSERT_TRUE(ReadsTheTube());
    const pid_t second = IdleReader();
    EXPECT_NE(second, first);
    EXPECT_GT(second, 0);
}

// IGES files go to the kept reader too: a fresh reader loads the IGES
// module with its first IGES read and stays the reader, which still reads
// shape sets; a second IGES read gives the same shape.
TEST(ShapeReaderChannel, IgesReadsAreAnsweredByTheKeptReader)
{
    const pid_t earlier = KillTheIdleReader();
    ASSERT_GT(earlier, 0);
    ASSERT_TRUE(ReadsTheTube());
    const pid_t kept = IdleReader();
    ASSERT_NE(kept, earlier);
    EXPECT_FALSE(HasLoaded(kept, "shapereader-iges.so"));
    std::vector<int> faceCounts;
    for (int read = 0; read < 2; ++read) {
        CShapeReaderProcess reader;
        TopoDS_Shape shape;
        ASSERT_TRUE(reader.ReadIgesFile(PELMORA_TEST_DATA_DIR "/geometry/iges/box.igs", shape))
            << reader.ErrorText().toStdString();
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(shape, TopAbs_FACE, faces);
        faceCounts.push_back(faces.Extent());
        EXPECT_EQ(IdleReader(), kept);
        EXPECT_TRUE(HasLoaded(kept, "shapereader-iges.so"));
    }
    EXPECT_EQ(faceCounts, std::vector<int>({6, 6}));
    EXPECT_TRUE(ReadsTheTube());
    EXPECT_EQ(IdleReader(), kept);
}

// A reader killed while it waits for the next read is replaced, and the read
// goes through.
TEST(ShapeReaderChannel, AReaderKilledWhileIdleIsReplaced)
{
    const pid_t idle = KillTheIdleReader();
    ASSERT_GT(idle, 0);
    EXPECT_TRUE(ReadsTheTube());
    EXPECT_NE(IdleReader(), idle);
}

// What comes back in the binary forms is what the text reads into here: a set
// of the shapes written again is the same text, byte for byte, and each
// curve writes the text its own reading writes.
TEST(ShapeReaderChannel, TheBinaryHandBackGivesWhatTheTextsReadInto)
{
    const std::string text = TubeShapeSetText();
    BRepTools_ShapeSet inProcess(Standard_True);
    const std::vector<TopoDS_Shape> theirs = ReadInProcess(text, inProcess);

    const std::vector<std::string> curveTexts = {"2 0 0 1 0 -0 1 20\n", "9 2\n8 0 6.28\n2 0 0 1 0 -0 1 20\n",
                                                 "1 0 100 1 0\n"};
    CShapeReaderProcess reader;
    ShapeSetContents contents;
    ASSERT_TRUE(reader.ReadShapeSet(text, curveTexts, contents)) << reader.ErrorText().toStdString();
    ASSERT_EQ(contents.shapes.size(), theirs.size());
    EXPECT_EQ(ShapesText(contents.shapes), ShapesText(theirs));
    ASSERT_EQ(contents.curves.size(), curveTexts.size());
    for (size_t i = 0; i < curveTexts.size(); ++i)
        EXPECT_EQ(Curve2dToText(contents.curves[i]), Curve2dToText(TextToCurve2d(curveTexts[i]))) << i;
}

namespace {

// The variables a running process was started with.
std::vector<std::string> EnvironmentOf(pid_t p_pid)
{
    std::ifstream file("/proc/" + std::to_string(p_pid) + "/environ", std::ios::binary);
    std::vector<std::string> variables;
    std::string variable;
    while (std::getline(file, variable, '\0'))
        variables.push_back(variable);
    return variables;
}

// Puts the program's tunables back as they were, however the case ends.
class SavedTunables
{
public:
    SavedTunables() : m_set(qEnvironmentVariableIsSet("GLIBC_TUNABLES")), m_value(qgetenv("GLIBC_TUNABLES")) {}
    ~SavedTunables()
    {
        if (m_set)
            qputenv("GLIBC_TUNABLES", m_value);
        else
            qunsetenv("GLIBC_TUNABLES");
    }

private:
    bool m_set;
    QByteArray m_value;
};

struct TunablesCase
{
    const char *program;  // nullptr: the program sets no tunables
    const char *reader;
};

} // namespace

// The reader's allocator backs its heap with huge pages where the system
// grants them, and the tunables the program was started with stay.
TEST(ShapeReaderChannel, TheReaderAsksForHugePagesBesideTheProgramsTunables)
{
    const SavedTunables saved;
    const TunablesCase cases[] = {
        {nullptr, "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"},
        {"", "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"},
        // The reader's C library rewrites the variable as it takes the
        // tunables and shows only the first: the program's, which stays.
        {"glibc.malloc.check=0", "GLIBC_TUNABLES=glibc.malloc.check=0"},
    };
    for (const TunablesCase &tunables : cases) {
        if (tunables.program)
            qputenv("GLIBC_TUNABLES", tunables.program);
        else
            qunsetenv("GLIBC_TUNABLES");
        QString error;
        std::unique_ptr<CShapeReaderChannel> reader = CShapeReaderChannel::StartOwn(error);
        ASSERT_TRUE(reader) << error.toStdString();
        // Once it answers, the reader runs with the environment it was given.
        std::vector<std::string> answer;
        ASSERT_TRUE(reader->Exchange("shape-set", std::string(8, '\0'), 30000, answer, error)) << error.toStdString();
        const std::vector<std::string> environment = EnvironmentOf(reader->ProcessId());
        EXPECT_EQ(std::count_if(environment.begin(), environment.end(),
                                [](const std::string &p_variable) { return p_variable.rfind("GLIBC_TUNABLES=", 0) == 0; }),
                  1);
        EXPECT_NE(std::find(environment.begin(), environment.end(), tunables.reader), environment.end())
            << (tunables.program ? tunables.program : "(none)");
    }
}
