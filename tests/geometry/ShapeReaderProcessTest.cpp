#include "geometry/ShapeReaderProcess.h"
#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSetHandBack.h"
#include "geometry/ShapeSetHandBackReader.h"

#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <GProp_GProps.hxx>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "ShapeSetFixtures.h"
#include "ShapeText.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>

namespace {

// Short enough for a test, far above what a good text takes to read.
constexpr int HangTimeoutMs = 4000;
// For a text on which the reader loops: the reader spins a core until then.
constexpr int LoopTimeoutMs = 1000;

} // namespace

TEST(ShapeReaderRecords, RecordsSurviveTheFramingAndCutRecordsAreRefused)
{
    const std::vector<std::string> written = {"", std::string("a\0b", 3), std::string(70000, 'x')};
    std::ostringstream stream(std::ios::out | std::ios::binary);
    for (const std::string &record : written)
        WriteRecord(stream, record);
    const std::string bytes = stream.str();
    ASSERT_EQ(bytes.size(), 3 * 8 + 3 + 70000u);

    std::vector<std::string> read;
    ASSERT_TRUE(SplitRecords(bytes, read));
    EXPECT_EQ(read, written);
    for (size_t cut : {size_t(1), size_t(7), size_t(100)})
        EXPECT_FALSE(SplitRecords(bytes.substr(0, bytes.size() - cut), read)) << cut;
    EXPECT_FALSE(SplitRecords(std::string("\xff\xff\xff\xff\xff\xff\xff\x7f", 8), read));

    // Records added to a string are the bytes the stream got, and the records
    // of a stretch inside larger bytes are read from where they lie.
    std::string appended;
    for (const std::string &record : written)
        AppendRecord(appended, record);
    EXPECT_EQ(appended, bytes);
    const std::string framed = "head" + bytes + "tail";
    ASSERT_TRUE(SplitRecords(framed.data() + 4, bytes.size(), read));
    EXPECT_EQ(read, written);
    EXPECT_FALSE(SplitRecords(framed.data() + 4, bytes.size() + 2, read));
}

TEST(ShapeReaderProcess, ShapeSetComesBackAsTheLibraryReadsItInProcess)
{
    const std::string text = TubeShapeSetText();
    BRepTools_ShapeSet inProcess(Standard_True);
    std::istringstream stream(text);
    inProcess.Read(stream);
    ASSERT_GT(inProcess.NbShapes(), 40);

    CShapeReaderProcess reader;
    ShapeSetContents contents;
    ASSERT_TRUE(reader.ReadShapeSet(text, {}, contents)) << reader.ErrorText().toStdString();
    EXPECT_TRUE(reader.ErrorText().isEmpty());
    ASSERT_EQ(int(contents.shapes.size()), inProcess.NbShapes());
    for (int i = 1; i <= inProcess.NbShapes(); ++i) {
        const TopoDS_Shape &mine = contents.shapes[size_t(i - 1)];
        const TopoDS_Shape &theirs = inProcess.Shape(i);
        ASSERT_EQ(mine.ShapeType(), theirs.ShapeType()) << i;
        EXPECT_EQ(mine.Orientation(), theirs.Orientation()) << i;
        EXPECT_TRUE(mine.Location().IsIdentity()) << i;
        EXPECT_EQ(LibraryText(mine), LibraryText(theirs)) << i;
    }
    // The fixture holds one moved copy: one location, 150 along Z.
    ASSERT_EQ(contents.locations.size(), 1u);
    EXPECT_NEAR(contents.locations[0].Transformation().TranslationPart().Z(), 150.0, 1e-12);
    EXPECT_TRUE(contents.locations[0].Transformation().TranslationPart().IsEqual(
        inProcess.Locations().Location(1).Transformation().TranslationPart(), 0.0));
}

TEST(ShapeReaderProcess, SharedSubShapesStayShared)
{
    CShapeReaderProcess reader;
    ShapeSetContents contents;
    ASSERT_TRUE(reader.ReadShapeSet(TubeShapeSetText(), {}, contents));
    // Every edge of every face is itself one of the set's shapes, the same one.
    TopTools_IndexedMapOfShape setShapes;
    for (const TopoDS_Shape &shape : contents.shapes)
        setShapes.Add(shape);
    int facesSeen = 0;
    for (const TopoDS_Shape &shape : contents.shapes) {
        if (shape.ShapeType() != TopAbs_FACE)
            continue;
        ++facesSeen;
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(shape, TopAbs_EDGE, edges);
        for (int i = 1; i <= edges.Extent(); ++i)
            EXPECT_TRUE(setShapes.Contains(edges(i).Located(TopLoc_Location())));
    }
    EXPECT_GT(facesSeen, 5);
}

TEST(ShapeReaderProcess, EmptyOrForeignTextReadsAsASetWithoutShapes)
{
    CShapeReaderProcess reader;
    for (const std::string &text : {std::string(), std::string("no shapes here\n\x01\x02", 17)}) {
        ShapeSetContents contents;
        contents.shapes.resize(3);
        ASSERT_TRUE(reader.ReadShapeSet(text, {}, contents)) << reader.ErrorText().toStdString();
        EXPECT_TRUE(contents.shapes.empty());
        EXPECT_TRUE(contents.locations.empty());
    }
}

// Texts on which the library's reader loops, crashes or raises (found by
// make_damaged_shape_sets.py): each is a failed read with its reason, and
// the next read works again.
TEST(ShapeReaderProcess, DamagedTextsFailCleanlyWithTheirReason)
{
    struct Case
    {
        QString pattern;
        bool curve;
        QString reason;
        int timeoutMs;
    };
    const std::vector<Case> cases = {
        {"hang_*.txt", false, "did not finish", LoopTimeoutMs},
        {"refused_*.txt", false, "failed", HangTimeoutMs},
        {"crash_*.txt", false, "crashed", HangTimeoutMs},
        {"curve_hang_*.txt", true, "did not finish", LoopTimeoutMs},
        {"curve_crash_*.txt", true, "crashed", HangTimeoutMs},
        {"curve_refused_*.txt", true, "failed", HangTimeoutMs},
    };
    int filesSeen = 0;
    for (const Case &test : cases) {
        const QStringList files = QDir(ShapeSetFixtureDir()).entryList({test.pattern}, QDir::Files);
        for (const QString &file : files) {
            ++filesSeen;
            const std::string damaged = ReadShapeSetFixture(file);
            CShapeReaderProcess reader(test.timeoutMs);
            ShapeSetContents contents;
            const bool read = test.curve ? reader.ReadShapeSet(std::string(), {damaged}, contents)
                                         : reader.ReadShapeSet(damaged, {}, contents);
            EXPECT_FALSE(read) << file.toStdString();
            EXPECT_TRUE(reader.ErrorText().contains(test.reason))
                << file.toStdString() << ": " << reader.ErrorText().toStdString();
        }
    }
    EXPECT_GE(filesSeen, 9);

    CShapeReaderProcess reader;
    ShapeSetContents contents;
    EXPECT_TRUE(reader.ReadShapeSet(TubeShapeSetText(), {}, contents));
}

TEST(ShapeReaderProcess, RandomBytesNeverHangOrKillTheCaller)
{
    std::mt19937 random(15);
    const std::string text = TubeShapeSetText();
    for (int round = 0; round < 4; ++round) {
        std::string bytes(size_t(200 + random() % 4000), '\0');
        for (char &byte : bytes)
            byte = char(random());
        // Random bytes inside the genuine header, where the reader believes them.
        const std::string inside = text.substr(0, 60) + bytes;
        for (const std::string &input : {bytes, inside}) {
            CShapeReaderProcess reader(HangTimeoutMs);
            ShapeSetContents contents;
            if (reader.ReadShapeSet(input, {input}, contents))
                ADD_FAILURE() << "random bytes read as curves";
            EXPECT_FALSE(reader.ErrorText().isEmpty());
        }
    }
}

TEST(ShapeReaderProcess, GoodCurveTextsPassTheCheck)
{
    const std::vector<std::string> curves = {"2 0 0 1 0 -0 1 20\n", "9 2\n8 0 6.28\n2 0 0 1 0 -0 1 20\n",
                                             "1 0 100 1 0\n"};
    CShapeReaderProcess reader;
    ShapeSetContents contents;
    EXPECT_TRUE(reader.ReadShapeSet(std::string(), curves, contents)) << reader.ErrorText().toStdString();
    EXPECT_FALSE(reader.ReadShapeSet(std::string(), {""}, contents));
    EXPECT_TRUE(reader.ErrorText().contains("curve text 1 holds no curve"));
}

// The box that the modelling library's test harness wrote as IGES
// (tests/data/geometry/iges/make_box.tcl): 10 x 20 x 30, in a file of
// resolution 1e-7 mm.
TEST(ShapeReaderProcess, IgesFileReadsIntoItsShape)
{
    CShapeReaderProcess reader;
    TopoDS_Shape shape;
    double resolution = -1;
    ASSERT_TRUE(
        reader.ReadIgesFile(PELMORA_TEST_DATA_DIR "/geometry/iges/box.igs", shape, &resolution))
        << reader.ErrorText().toStdString();
    EXPECT_DOUBLE_EQ(resolution, 1e-7);
    ASSERT_FALSE(shape.IsNull());
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    EXPECT_EQ(faces.Extent(), 6);
    GProp_GProps area;
    BRepGProp::SurfaceProperties(shape, area);
    EXPECT_NEAR(area.Mass(), 2 * (10 * 20 + 20 * 30 + 10 * 30), 1e-6);
}

// A missing file is a failed read; a text that is no drawing gives no shape.
TEST(ShapeReaderProcess, MissingOrForeignIgesFileGivesNoShape)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CShapeReaderProcess reader;
    TopoDS_Shape shape;
    EXPECT_FALSE(reader.ReadIgesFile(folder.filePath("missing.igs"), shape));
    EXPECT_TRUE(reader.ErrorText().contains("cannot be read as IGES")) << reader.ErrorText().toStdString();

    QFile text(folder.filePath("note.igs"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is a note, not a drawing\n");
    text.close();
    shape = TopoDS_Shape();
    const bool read = reader.ReadIgesFile(text.fileName(), shape);
    EXPECT_TRUE(!read || shape.IsNull()) << reader.ErrorText().toStdString();
}

// The reader frees the sets of a hand-back after its stream has gone: the
// hand-back object keeps them while it writes, and what it writes holds the
// shapes and curves of the texts.
TEST(ShapeReaderProcess, HandBackWithItsSetsKeptIsTheSameAnswer)
{
    const std::string text = TubeShapeSetText();
    const std::vector<std::string> curveTexts = {"2 0 0 1 0 -0 1 20\n", "1 0 100 1 0\n"};
    auto handBack = std::make_unique<CShapeSetHandBack>(text, nullptr, curveTexts);
    std::ostringstream written(std::ios::out | std::ios::binary);
    handBack->Write(written);
    handBack.reset();
    std::istringstream bytes(written.str(), std::ios::in | std::ios::binary);
    ShapeSetContents contents;
    std::string reason;
    ASSERT_TRUE(TakeShapeSetHandBack(bytes, contents, nullptr, reason)) << reason;
    EXPECT_GT(contents.shapes.size(), 40u);
    EXPECT_EQ(contents.curves.size(), curveTexts.size());
}
