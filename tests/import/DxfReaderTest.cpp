// The DXF reader on drawings written by an independent writer (ezdxf, see
// tests/data/import/make_dxf_fixtures.py), compared with the edges that
// ezdxf's own geometry gives for them, and on hostile files.

#include "DxfTestSupport.h"
#include "ReaderBaseTimeout.h"

#include "geometry/ShapeReaderChannel.h"
#include "import/DxfReader.h"
#include "import/RArcEntity.h"
#include "import/REllipseEntity.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString DataPath(const QString &p_name)
{
    return QStringLiteral(PELMORA_TEST_DATA_DIR "/import/") + p_name;
}

QJsonObject Expected(const QString &p_drawing)
{
    QFile file(DataPath("expected.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object().value(p_drawing).toObject();
}

gp_Pnt FlatPoint(const gp_Pnt &p_point)
{
    return {p_point.X(), p_point.Y(), 0};
}

// Every open edge ezdxf sees has one of ours with the same two ends and the
// same point halfway along, so an arc lies on the same side of its chord.
void ExpectSameOpenEnds(const EdgeMeasures &p_measures, const QJsonArray &p_expected,
                        const QString &p_drawing)
{
    std::vector<bool> used(p_measures.openEnds.size(), false);
    for (const QJsonValue &value : p_expected) {
        const QJsonArray ends = value.toArray();
        const gp_Pnt a(ends[0].toDouble(), ends[1].toDouble(), 0);
        const gp_Pnt b(ends[2].toDouble(), ends[3].toDouble(), 0);
        const gp_Pnt middle(ends[4].toDouble(), ends[5].toDouble(), 0);
        bool found = false;
        for (size_t i = 0; i < used.size() && !found; ++i) {
            const gp_Pnt s = FlatPoint(p_measures.openEnds[i].first);
            const gp_Pnt e = FlatPoint(p_measures.openEnds[i].second);
            if (!used[i] && FlatPoint(p_measures.openMiddles[i]).Distance(middle) < 1e-6 &&
                ((s.Distance(a) < 1e-6 && e.Distance(b) < 1e-6) ||
                 (s.Distance(b) < 1e-6 && e.Distance(a) < 1e-6)))
                used[i] = found = true;
        }
        EXPECT_TRUE(found) << p_drawing.toStdString() << ": no edge from (" << a.X() << ", "
                           << a.Y() << ") to (" << b.X() << ", " << b.Y() << ") through ("
                           << middle.X() << ", " << middle.Y() << ")";
    }
}

void ExpectLikeEzdxf(const TopoDS_Shape &p_shape, const QString &p_drawing)
{
    const QJsonObject expected = Expected(p_drawing);
    ASSERT_FALSE(expected.isEmpty()) << p_drawing.toStdString();
    const EdgeMeasures measures = Measure(p_shape);
    EXPECT_EQ(measures.edges, expected.value("edges").toInt()) << p_drawing.toStdString();
    EXPECT_NEAR(measures.length, expected.value("length").toDouble(), 1e-5)
        << p_drawing.toStdString();
    const QJsonArray box = expected.value("box").toArray();
    double xmin, ymin, zmin, xmax, ymax, zmax;
    measures.box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    const double found[4] = {xmin, ymin, xmax, ymax};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(found[i], box[i].toDouble(), 1e-5) << p_drawing.toStdString() << " " << i;
    ExpectSameOpenEnds(measures, expected.value("openEnds").toArray(), p_drawing);
    EXPECT_EQ(int(measures.openEnds.size()), expected.value("openEnds").toArray().size());
}

// A drawing written on the spot, for cases ezdxf would not write.
QString WriteDrawing(const QTemporaryDir &p_dir, const QString &p_name, const QByteArray &p_body)
{
    const QString path = p_dir.filePath(p_name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(p_body);
    return path;
}

QByteArray Drawing(const QByteArray &p_blocks, const QByteArray &p_entities)
{
    return "0\nSECTION\n2\nBLOCKS\n" + p_blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
           p_entities + "0\nENDSEC\n0\nEOF\n";
}

QByteArray Block(const QByteArray &p_name, const QByteArray &p_entities)
{
    return "0\nBLOCK\n2\n" + p_name + "\n10\n0\n20\n0\n30\n0\n" + p_entities + "0\nENDBLK\n";
}

QByteArray Line(double p_x1, double p_y1, double p_x2, double p_y2)
{
    return "0\nLINE\n10\n" + QByteArray::number(p_x1) + "\n20\n" + QByteArray::number(p_y1) +
           "\n11\n" + QByteArray::number(p_x2) + "\n21\n" + QByteArray::number(p_y2) + "\n";
}

QByteArray InsertOf(const QByteArray &p_name, double p_x)
{
    return "0\nINSERT\n2\n" + p_name + "\n10\n" + QByteArray::number(p_x) + "\n20\n0\n";
}

} // namespace

TEST(DxfReader, EveryEntityKindMatchesTheWritersGeometry)
{
    const DxfReader reader(DataPath("every_kind.dxf").toLocal8Bit().toStdString());
    EXPECT_TRUE(reader.IsComplete());
    ExpectLikeEzdxf(reader.Shape(), "every_kind.dxf");
}

TEST(DxfReader, InsertsMatchTheWritersGeometry)
{
    // Translation, rotation, mirror, uneven scales, a turned 3 x 4 array and
    // a block that inserts a block defined after it.
    ConsoleLines console;
    const DxfReader reader(DataPath("inserts.dxf").toLocal8Bit().toStdString());
    ExpectLikeEzdxf(reader.Shape(), "inserts.dxf");
    // Only the text of the block is not drawn.
    EXPECT_EQ(console.texts, QStringList{"DXF entities not imported: 1 (1 TEXT)"});
}

namespace {

// The drawing read to its end, drawn as ezdxf draws it, without a word on the console.
void ExpectReadWholeLikeEzdxf(const QString &p_drawing)
{
    ConsoleLines console;
    const DxfReader reader(DataPath(p_drawing).toLocal8Bit().toStdString());
    EXPECT_TRUE(reader.IsComplete()) << p_drawing.toStdString();
    ExpectLikeEzdxf(reader.Shape(), p_drawing);
    EXPECT_TRUE(console.texts.isEmpty()) << console.texts.join('\n').toStdString();
}

} // namespace

TEST(DxfReader, MirroredObjectCoordinateSystemsLandWhereTheWriterPutsThem)
{
    // Circles, arcs, polylines, an ellipse and inserts written as seen from
    // below, inside the outline of a sheet written the usual way.
    ExpectReadWholeLikeEzdxf("mirrored.dxf");
}

TEST(DxfReader, MirroredArcsInBlocksKeepTheirSideUnderEveryInsert)
{
    // Arcs written seen from below inside a block, placed by inserts seen from
    // above and from below, evenly and unevenly scaled, mirrored, turned and
    // nested: the uneven ones make ellipses of the arcs.
    ExpectReadWholeLikeEzdxf("mirrored_in_blocks.dxf");
}

TEST(DxfReader, MirroredFullTurnArcsStayWholeCircles)
{
    // Arcs from 0 to 360 degrees written seen from below, alone and in a
    // block, placed by mirroring inserts, by inserts seen from below and by
    // uneven ones seen from below, which make ellipses of them.
    ExpectReadWholeLikeEzdxf("mirrored_full_turns.dxf");
}

namespace {

// "2 HELIX, 10 TEXT" from the kinds and counts ezdxf found, by kind name.
QString CountsByKind(const QJsonObject &p_counts, int &p_total)
{
    QStringList names;
    for (const QString &kind : p_counts.keys()) {
        const int count = p_counts.value(kind).toInt();
        p_total += count;
        names << QString::number(count) + ' ' + kind;
    }
    return names.join(", ");
}

} // namespace

TEST(DxfReader, WhatIsLeftOutIsNamedByKindInOneLine)
{
    // Texts, a hatch, a dimension, 3-D entities, a helix and entities tilted
    // out of the drawing's plane; its lines and circle are drawn as before.
    ConsoleLines console;
    TopoDS_Shape shape;
    EXPECT_TRUE(LoadDxfShape(DataPath("left_out.dxf"), shape));
    ExpectLikeEzdxf(shape, "left_out.dxf");
    const QJsonObject leftOut = Expected("left_out.dxf").value("leftOut").toObject();
    int total = 0;
    const QString notDrawn = CountsByKind(leftOut.value("notDrawn").toObject(), total);
    const QString offPlane = CountsByKind(leftOut.value("offPlane").toObject(), total);
    ASSERT_FALSE(notDrawn.isEmpty());
    ASSERT_FALSE(offPlane.isEmpty());
    const QString line = QString("DXF entities not imported: %1 (%2; off the drawing's plane: %3)")
                             .arg(total)
                             .arg(notDrawn, offPlane);
    ASSERT_EQ(console.texts.size(), 1) << console.texts.join('\n').toStdString();
    EXPECT_EQ(console.texts.front().toStdString(), line.toStdString());
}

TEST(DxfReader, BadEntitiesAreLeftOutAndTheDrawingKept)
{
    ConsoleLines console;
    TopoDS_Shape shape;
    EXPECT_TRUE(LoadDxfShape(DataPath("bad_entities.dxf"), shape));
    ExpectLikeEzdxf(shape, "bad_entities.dxf");
    EXPECT_EQ(console.Count("POLYLINE left out"), 1);
    EXPECT_EQ(console.Count("SPLINE left out"), 1);
    EXPECT_EQ(console.Count("CIRCLE left out"), 1);
    EXPECT_EQ(console.Count("can't find the block for insert"), 1);
}

TEST(DxfReader, SelfInsertingBlocksEndWithAMessage)
{
    ConsoleLines console;
    TopoDS_Shape shape;
    EXPECT_TRUE(LoadDxfShape(DataPath("self_insert.dxf"), shape));
    // LOOP's line; PING's line and PONG's circle once each.
    const EdgeMeasures measures = Measure(shape);
    EXPECT_EQ(measures.edges, 3);
    EXPECT_NEAR(measures.length, 1 + 1 + M_PI, 1e-9);
    EXPECT_EQ(console.Count("\"LOOP\" inserts itself"), 1);
    EXPECT_EQ(console.Count("\"PING\" inserts itself"), 1);
}

TEST(DxfReader, UnreadableFilesFailCleanly)
{
    QTemporaryDir dir;
    const QString empty = WriteDrawing(dir, "empty.dxf", "");
    const QString nothing = WriteDrawing(dir, "nothing.dxf", Drawing("", "0\nPOINT\n10\n1\n20\n1\n"));
    struct Case
    {
        QString path;
        QString message;
    };
    const std::vector<Case> cases = {
        {dir.filePath("missing.dxf"), "could not be read"},
        {empty, "could not be read"},
        {DataPath("garbage.dxf"), "could not be read"},
        {DataPath("truncated.dxf"), "could not be read"},
        {nothing, "holds nothing to cut"}};
    for (const Case &c : cases) {
        ConsoleLines console;
        TopoDS_Shape shape;
        EXPECT_FALSE(LoadDxfShape(c.path, shape)) << c.path.toStdString();
        EXPECT_EQ(console.Count(c.message), 1) << c.path.toStdString();
    }
    // Counts a file states that no drawing has: the parser must not be
    // trusted with them, but the reading ends with a plain failure.
    const std::vector<QByteArray> hostileCounts = {
        "0\nLWPOLYLINE\n90\n2000000000\n70\n1\n10\n0\n20\n0\n",
        "0\nLWPOLYLINE\n90\n-7\n10\n0\n20\n0\n10\n1\n20\n0\n",
        "0\nSPLINE\n71\n3\n72\n2000000000\n73\n2000000000\n40\n0\n10\n0\n20\n0\n"};
    for (const QByteArray &entity : hostileCounts) {
        const QString path = WriteDrawing(dir, "counts.dxf", Drawing("", entity));
        TopoDS_Shape shape;
        EXPECT_FALSE(LoadDxfShape(path, shape)) << entity.constData();
    }
    // What a cut-short file held up to the cut is still there for a preview.
    const DxfReader truncated(DataPath("truncated.dxf").toLocal8Bit().toStdString());
    EXPECT_FALSE(truncated.IsComplete());
    EXPECT_GT(Measure(truncated.Shape()).edges, 0);
}

TEST(DxfReader, BlockDefinitionsByName)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *what;
        QByteArray drawing;
        int edges;
        double length;
    };
    const std::vector<Case> cases = {
        {"defined twice: the second", Drawing(Block("B", Line(0, 0, 1, 0)) + Block("B", Line(0, 0, 2, 0)),
                                              InsertOf("B", 0)), 1, 2},
        {"never inserted", Drawing(Block("B", Line(0, 0, 1, 0)), Line(0, 0, 5, 0)), 1, 5},
        {"insert in a block, expanded with it",
         Drawing(Block("IN", Line(0, 0, 1, 0)) + Block("OUT", InsertOf("IN", 3)), InsertOf("OUT", 0)), 1, 1},
        {"block nested in a block adds nothing",
         Drawing("0\nBLOCK\n2\nOUT\n10\n0\n20\n0\n" + Block("INNER", Line(0, 0, 4, 0)) + Line(0, 0, 1, 0) +
                     "0\nENDBLK\n",
                 InsertOf("OUT", 0) + InsertOf("INNER", 0)), 1, 1},
        {"names are case-sensitive", Drawing(Block("b", Line(0, 0, 1, 0)), InsertOf("B", 0)), 0, 0}};
    for (const Case &c : cases) {
        const DxfReader reader(WriteDrawing(dir, "case.dxf", c.drawing).toLocal8Bit().toStdString());
        const EdgeMeasures measures = Measure(reader.Shape());
        EXPECT_EQ(measures.edges, c.edges) << c.what;
        EXPECT_NEAR(measures.length, c.length, 1e-12) << c.what;
    }
}

TEST(DxfReader, EntitiesOutsideBlocksComeFirstThenTheInserts)
{
    QTemporaryDir dir;
    const DxfReader reader(
        WriteDrawing(dir, "order.dxf",
                     Drawing(Block("B", Line(0, 0, 7, 0)), InsertOf("B", 0) + Line(0, 0, 3, 0)))
            .toLocal8Bit()
            .toStdString());
    const EdgeMeasures measures = Measure(reader.Shape());
    ASSERT_EQ(measures.edges, 2);
    EXPECT_NEAR(measures.openEnds[0].second.Distance(measures.openEnds[0].first), 3, 1e-12);
    EXPECT_NEAR(measures.openEnds[1].second.Distance(measures.openEnds[1].first), 7, 1e-12);
}

TEST(DxfReader, NothingReadGivesANullShape)
{
    QTemporaryDir dir;
    const std::vector<QString> paths = {
        dir.filePath("missing.dxf"), WriteDrawing(dir, "empty.dxf", ""), DataPath("garbage.dxf"),
        WriteDrawing(dir, "points.dxf", Drawing("", "0\nPOINT\n10\n1\n20\n1\n"))};
    for (const QString &path : paths)
        EXPECT_TRUE(DxfReader(path.toLocal8Bit().toStdString()).Shape().IsNull()) << path.toStdString();
    EXPECT_FALSE(DxfReader(DataPath("every_kind.dxf").toLocal8Bit().toStdString()).Shape().IsNull());
}

// Texts the parser misreads or writes past its lists on: a vertex count
// whose code line carries a trailing letter (read as 90, and its count times
// four overflows: a crash, or with a smaller count an allocation without
// end), a NUL byte that ends the line where the parser reads it, a line
// longer than the parser reads in one piece, a count that wraps to a huge
// one as an int, a bulge before the first vertex.  Each is refused before
// the parser sees it, naming the line, and reading goes on.
TEST(DxfReader, TextsTheParserMisreadsAreRefusedNamingTheLine)
{
    QTemporaryDir dir;
    const QByteArray vertices = "10\n0\n20\n0\n10\n1\n20\n1\n";
    const QByteArray head = "0\nSECTION\n2\nENTITIES\n";
    static const char nulSpline[] = "0\nSPLINE\0x\n72\n3\n";
    struct Case
    {
        QByteArray text;
        QString message;
    };
    const std::vector<Case> cases = {
        {head + "0\nLWPOLYLINE\n90x\n1073741825\n" + vertices,
         "DXF file has a group code that is no number: line 7"},
        {head + "0\nLWPOLYLINE\n90x\n500000000\n" + vertices,
         "DXF file has a group code that is no number: line 7"},
        {head + QByteArray(nulSpline, sizeof nulSpline - 1) + vertices,
         "DXF file holds a NUL byte on line 6"},
        {head + "999\n" + QByteArray(1023, 'c') + "\n0\nLINE\n",
         "DXF file has a line too long to read: line 6"},
        {head + "0\nLWPOLYLINE\n90\n-2294967296\n" + vertices,
         "DXF file states more items than it holds: line 8"},
        {head + "0\nLWPOLYLINE\n90\n2\n42\n1\n" + vertices,
         "DXF file has a bulge before any vertex: line 10"}};
    for (const Case &c : cases) {
        ConsoleLines console;
        TopoDS_Shape shape;
        EXPECT_FALSE(LoadDxfShape(WriteDrawing(dir, "hostile.dxf", c.text + "0\nENDSEC\n0\nEOF\n"), shape))
            << c.message.toStdString();
        EXPECT_TRUE(shape.IsNull());
        EXPECT_EQ(console.Count(c.message), 1) << console.texts.join('\n').toStdString();
    }
    ConsoleLines console;
    const DxfReader good(DataPath("every_kind.dxf").toLocal8Bit().toStdString());
    EXPECT_TRUE(good.IsComplete());
    ExpectLikeEzdxf(good.Shape(), "every_kind.dxf");
}

// The hostile drawings of an insert bomb: each would make a million edges
// or more, in minutes and gigabytes; counted first, they are refused at once.
TEST(DxfReader, InsertsBeyondAnyPartAreRefusedNamingTheInsert)
{
    QTemporaryDir dir;
    const auto array = [](int p_columns, int p_rows, const QByteArray &p_block = "A") {
        return "0\nINSERT\n2\n" + p_block + "\n10\n0\n20\n0\n70\n" + QByteArray::number(p_columns) +
               "\n71\n" + QByteArray::number(p_rows) + "\n44\n2\n45\n2\n";
    };
    QByteArray sixLevels = Block("L0", Line(0, 0, 1, 0));
    for (int level = 1; level <= 6; ++level)
        sixLevels += Block("L" + QByteArray::number(level),
                           InsertOf("L" + QByteArray::number(level - 1), 0).repeated(10));
    struct Case
    {
        const char *what;
        QByteArray drawing;
        QString block;
    };
    const std::vector<Case> cases = {
        {"1000 x 1000", Drawing(Block("A", Line(0, 0, 1, 0)), array(1000, 1000)), "A"},
        {"32767 x 32767", Drawing(Block("A", Line(0, 0, 1, 0)), array(32767, 32767)), "A"},
        {"six levels of ten", Drawing(sixLevels, InsertOf("L6", 0)), "L6"},
        {"a line and 120000 edges, then 80000 more",
         Drawing(Block("A", Line(0, 0, 1, 0)) + Block("C", Line(0, 0, 1, 0)),
                 Line(0, 0, 1, 0) + array(300, 400) + array(200, 400, "C")), "C"}};
    for (const Case &c : cases) {
        ConsoleLines console;
        TopoDS_Shape shape;
        EXPECT_FALSE(LoadDxfShape(WriteDrawing(dir, "bomb.dxf", c.drawing), shape)) << c.what;
        EXPECT_TRUE(shape.IsNull()) << c.what;
        EXPECT_EQ(console.texts,
                  QStringList{"DXF drawing refused: the insert of block \"" + c.block +
                              "\" would make more than the 200000 edges a part can have"})
            << c.what;
    }
    // Within the bound the same kinds of drawing are read.
    ConsoleLines console;
    TopoDS_Shape shape;
    EXPECT_TRUE(LoadDxfShape(WriteDrawing(dir, "grid.dxf",
                                          Drawing(Block("A", Line(0, 0, 1, 0)), array(20, 30))),
                             shape));
    EXPECT_EQ(Measure(shape).edges, 600);
    EXPECT_TRUE(console.texts.isEmpty()) << console.texts.join('\n').toStdString();
}

// Each level inserts the one below: read once each, in a set of the blocks
// being expanded, not in a list copied at every level.
// Entities that make no edge are copied and placed all the same: an array of
// a million of them is refused as soon as one of lines.
TEST(DxfReader, InsertsPlacingMoreEntitiesThanAnyPartAreRefused)
{
    QTemporaryDir dir;
    const QByteArray array = "0\nINSERT\n2\nA\n10\n0\n20\n0\n70\n2000\n71\n1000\n44\n2\n45\n2\n";
    const QByteArray text = "0\nTEXT\n10\n0\n20\n0\n40\n1\n1\nT\n";
    for (const QByteArray &content : {text, Block("INNER", Line(0, 0, 1, 0))}) {
        ConsoleLines console;
        TopoDS_Shape shape;
        EXPECT_FALSE(LoadDxfShape(WriteDrawing(dir, "copies.dxf", Drawing(Block("A", content), array)),
                                  shape))
            << content.constData();
        EXPECT_EQ(console.texts.join(" / ").toStdString(),
                  "DXF drawing refused: the insert of block \"A\" would place more than the "
                  "1000000 entities a part can have")
            << content.constData();
    }
}

// A drawing nested this deep takes the reader seconds, and seven to twelve
// seconds of the processor in the sanitizer build: with three processes to a
// core that is more than the program's time-out of a read (30 s and 2 s a
// megabyte).  Its reads get a patience no machine misses, so that what is
// checked is the reader's own answer.
TEST(DxfReader, DeeplyNestedInsertsAreReadOrRefusedPastTheDeepestNesting)
{
    const ReaderBaseTimeout patience(600000);
    QTemporaryDir dir;
    const auto nested = [](int p_levels) {
        QByteArray blocks = Block("B0", Line(0, 0, 1, 0));
        for (int level = 1; level < p_levels; ++level)
            blocks += Block("B" + QByteArray::number(level), InsertOf("B" + QByteArray::number(level - 1), 0));
        return Drawing(blocks, InsertOf("B" + QByteArray::number(p_levels - 1), 2));
    };
    {
        ConsoleLines console;
        const DxfReader reader(WriteDrawing(dir, "deep.dxf", nested(40000)).toLocal8Bit().toStdString());
        EXPECT_TRUE(reader.IsComplete());
        const EdgeMeasures measures = Measure(reader.Shape());
        ASSERT_EQ(measures.edges, 1);
        EXPECT_NEAR(measures.openEnds[0].first.X() + measures.openEnds[0].second.X(), 5, 1e-9);
        EXPECT_TRUE(console.texts.isEmpty()) << console.texts.join('\n').toStdString();
    }
    ConsoleLines console;
    TopoDS_Shape shape;
    EXPECT_FALSE(LoadDxfShape(WriteDrawing(dir, "deeper.dxf", nested(100002)), shape));
    EXPECT_EQ(console.texts, QStringList{"DXF drawing refused: the insert of block \"B100001\" "
                                         "nests inserts deeper than 100000 levels"});
}

namespace {

// The names of the threads of a process, as the system shows them.
std::vector<std::string> ThreadNames(pid_t p_pid)
{
    std::vector<std::string> names;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(p_pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + "/" + task + "/comm");
        if (comm.open(QIODevice::ReadOnly))
            names.push_back(comm.readAll().trimmed().toStdString());
    }
    return names;
}

} // namespace

// The reader of a drawing loads the library, which holds the hand-held
// remote: its reader thread (and the device it would open) belong to the
// program, never to a reader process.
TEST(DxfReader, TheReaderProcessRunsNoRemoteReader)
{
    QFile drawing(DataPath("every_kind.dxf"));
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray bytes = drawing.readAll();
    QString error;
    std::unique_ptr<CShapeReaderChannel> reader = CShapeReaderChannel::StartOwn(error);
    ASSERT_TRUE(reader) << error.toStdString();
    std::vector<std::string> answer;
    ASSERT_TRUE(reader->Exchange("dxf", std::string(bytes.constData(), size_t(bytes.size())), 60000, answer, error))
        << error.toStdString();
    const std::vector<std::string> threads = ThreadNames(reader->ProcessId());
    ASSERT_FALSE(threads.empty());
    for (const std::string &name : threads)
        EXPECT_EQ(name.find("Remoter"), std::string::npos) << name;
}
