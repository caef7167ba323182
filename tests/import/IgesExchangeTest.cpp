// Reading, writing and orienting IGES parts; written files are read back by
// the modelling library's own interpreter (igesbrep, checkshape).

#include "CompoundOf.h"
#include "IgesTestSupport.h"

#include "Tools/SysMessenger.h"
#include "import/IgesShapeExchange.h"
#include "LogTestSupport.h"
#include "ShapeMeasures.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <QFile>
#include <QObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using iges_test::PartPath;
using iges_test::WrittenFile;

namespace {

int FaceCount(const TopoDS_Shape &p_shape)
{
    int count = 0;
    for (TopExp_Explorer faces(p_shape, TopAbs_FACE); faces.More(); faces.Next())
        ++count;
    return count;
}

TEST(IgesExchange, TextThatIsNotIgesGivesNoShapeAndTheNextReadWorks)
{
    QTemporaryDir folder;
    const QString path = WrittenFile(folder, "notes.igs", "This is a shopping list, not a part.\nbread\nmilk\n");
    QString error;
    EXPECT_TRUE(readIgesShape(path, &error).IsNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(readIgesShape(folder.filePath(QStringLiteral("missing.igs"))).IsNull());
    EXPECT_EQ(FaceCount(readIgesShape(PartPath(QStringLiteral("round_z")))), 4);
}

TEST(IgesExchange, NonAsciiPathsAreReadAndWrittenAndTheWriteReadsBackValid)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("Röhre 管.igs"));
    ASSERT_TRUE(QFile::copy(PartPath(QStringLiteral("round_z")), source));
    const TopoDS_Shape shape = readIgesShape(source);
    ASSERT_EQ(FaceCount(shape), 4);

    const QString written = folder.filePath(QStringLiteral("Kopie_é.igs"));
    EXPECT_TRUE(writeIgesShape(written, shape));
    const QString report = iges_test::ReadBackAndCheck(written);
    EXPECT_TRUE(report.contains(QStringLiteral("This shape seems to be valid"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("FACE +: 4")))) << report.toStdString();
    EXPECT_EQ(FaceCount(readIgesShape(written)), 4);
}

TEST(IgesExchange, FailedWriteIsReportedToTheOperator)
{
    QTemporaryDir folder;
    QStringList messages;
    const QMetaObject::Connection connection = QObject::connect(
        CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
        [&messages](CMsgInfo p_message) { messages << p_message.text; });
    const QString path = folder.filePath(QStringLiteral("no such folder/part.igs"));
    EXPECT_FALSE(writeIgesShape(path, readIgesShape(PartPath(QStringLiteral("round_z")))));
    QObject::disconnect(connection);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(path)) << messages.front().toStdString();
}

TEST(IgesExchange, OrientingPutsTheTubeOnYFromZeroCentred)
{
    struct Case
    {
        const char *part;
        int direction;
        double length;
        double sizeX;
        double sizeZ;
    } cases[] = {
        {"bar_x", 0, 300, 40, 40},   // along X
        {"round_z", 2, 300, 100, 100}, // along Z
        {"round_z", 1, 100, 100, 300}, // only moved
        {"round_z", 7, 100, 100, 300}, // like 1
    };
    for (const Case &c : cases) {
        const Bnd_Box box =
            ExactBox(OrientImportedShape(readIgesShape(PartPath(c.part)), c.direction));
        EXPECT_NEAR(box.CornerMin().Y(), 0, 1e-3) << c.part << c.direction;
        EXPECT_NEAR(box.CornerMax().Y(), c.length, 1e-3) << c.part << c.direction;
        EXPECT_NEAR(box.CornerMin().X(), -c.sizeX / 2, 1e-3) << c.part << c.direction;
        EXPECT_NEAR(box.CornerMax().X(), c.sizeX / 2, 1e-3) << c.part << c.direction;
        EXPECT_NEAR(box.CornerMin().Z(), -c.sizeZ / 2, 1e-3) << c.part << c.direction;
        EXPECT_NEAR(box.CornerMax().Z(), c.sizeZ / 2, 1e-3) << c.part << c.direction;
    }
}


// Every edge's exact box, one after the other: what the edge box of a shape
// must come to, however it gets there.
Bnd_Box EveryEdgeExactBox(const TopoDS_Shape &p_shape)
{
    Bnd_Box box;
    for (TopExp_Explorer edges(p_shape, TopAbs_EDGE); edges.More(); edges.Next())
        BRepBndLib::AddOptimal(edges.Current(), box, false, false);
    box.SetGap(0);
    return box;
}

// A full circle of the radius about the axis through the origin, as a spline edge.
TopoDS_Edge SplineRing(double p_radius, const gp_Dir &p_axis)
{
    const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp::Origin(), p_axis), p_radius);
    return BRepBuilderAPI_MakeEdge(GeomConvert::CurveToBSplineCurve(circle)).Edge();
}

TEST(IgesExchange, EdgeBoxIsTheUnionOfEveryEdgeExactBoxToTheBit)
{
    gp_Trsf tilt;
    tilt.SetRotation(gp_Ax1(gp_Pnt(3, -7, 11), gp_Dir(1, 2, 3)), 0.7);
    struct Case
    {
        const char *part;
        int direction;
        bool placed; // turned by a location of the shape, not by new geometry
    } cases[] = {
        {"holed_crosscut", 1, false}, {"holed_crosscut", 0, false}, {"holed_crosscut", 1, true},
        {"round_z", 2, false},        {"rect_turned30", 1, false},  {"obround_y", 1, true},
        {"shaft_z", 2, false},        {"bar_x", 0, true},
    };
    std::vector<std::pair<std::string, TopoDS_Shape>> shapes;
    for (const Case &c : cases) {
        const TopoDS_Shape shape = OrientImportedShape(readIgesShape(PartPath(c.part)), c.direction);
        shapes.emplace_back(std::string(c.part) + " " + std::to_string(c.direction) + (c.placed ? " placed" : ""),
                            c.placed ? shape.Moved(TopLoc_Location(tilt)) : shape);
    }
    // Spline rings alone: two big ones across each other span a ball; a small
    // one moved far out by its location reaches beyond it, where its curve
    // alone lies well inside.
    gp_Trsf farOut;
    farOut.SetTranslation(gp_Vec(100, 0, 0));
    const TopoDS_Edge flatRing = SplineRing(50, gp::DZ());
    const TopoDS_Edge uprightRing = SplineRing(50, gp::DY());
    const TopoDS_Edge smallRing = SplineRing(10, gp::DZ());
    shapes.emplace_back("rings", CompoundOf({flatRing, uprightRing, smallRing.Moved(TopLoc_Location(farOut))}));
    shapes.emplace_back("rings turned", CompoundOf({flatRing, uprightRing, smallRing}).Moved(TopLoc_Location(tilt)));
    for (const auto &[name, shape] : shapes) {
        ASSERT_FALSE(shape.IsNull()) << name;
        const Bnd_Box expected = EveryEdgeExactBox(shape);
        const Bnd_Box box = ShapeEdgeBox(shape);
        ASSERT_FALSE(box.IsVoid()) << name;
        EXPECT_EQ(box.CornerMin().X(), expected.CornerMin().X()) << name;
        EXPECT_EQ(box.CornerMin().Y(), expected.CornerMin().Y()) << name;
        EXPECT_EQ(box.CornerMin().Z(), expected.CornerMin().Z()) << name;
        EXPECT_EQ(box.CornerMax().X(), expected.CornerMax().X()) << name;
        EXPECT_EQ(box.CornerMax().Y(), expected.CornerMax().Y()) << name;
        EXPECT_EQ(box.CornerMax().Z(), expected.CornerMax().Z()) << name;
    }
}


// A file is whole when its terminate record counts the records it holds:
// padding after the last record and records without line ends are fine, a
// file cut short with a terminate record put back is not.
TEST(IgesExchange, FilesAreJudgedByTheRecordCountsOfTheirTerminateRecord)
{
    QFile source(PartPath(QStringLiteral("holed_crosscut")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    const int faces = FaceCount(readIgesShape(PartPath(QStringLiteral("holed_crosscut"))));
    ASSERT_GT(faces, 4);
    QList<QByteArray> lines = whole.split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    ASSERT_TRUE(lines.last().size() > 72 && lines.last().at(72) == 'T');
    QByteArray unbroken, crlf;
    for (const QByteArray &line : lines) {
        unbroken += line.leftJustified(80, ' ');
        crlf += line + "\r\n";
    }
    // Cut within the parameter section, the terminate record added back.
    const int cut = lines.size() - lines.size() / 5;
    ASSERT_EQ(lines[cut].at(72), 'P');
    QByteArray shortened;
    for (int i = 0; i < cut; ++i)
        shortened += lines[i] + "\n";
    shortened += lines.last() + "\n";

    QTemporaryDir folder;
    const struct
    {
        const char *name;
        QByteArray content;
        bool whole;
    } cases[] = {
        {"as_written.igs", whole, true},
        {"dos_end.igs", whole + "\x1a", true},
        {"nul_padded.igs", whole + QByteArray(300, '\0'), true},
        {"crlf.igs", crlf, true},
        {"records_only.igs", unbroken, true},
        {"cut_and_mended.igs", shortened, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IgesRecordCountProblem(c.content).isEmpty(), c.whole)
            << IgesRecordCountProblem(c.content).toStdString();
        QString error;
        const TopoDS_Shape shape = readIgesShape(WrittenFile(folder, c.name, c.content), &error);
        if (c.whole) {
            EXPECT_EQ(FaceCount(shape), faces) << error.toStdString();
        } else {
            EXPECT_TRUE(shape.IsNull());
            EXPECT_TRUE(error.contains(QStringLiteral("terminate record states"))) << error.toStdString();
        }
    }
}

// The process id of a running child of this process with the given name; 0
// when there is none.
pid_t ChildNamed(const QByteArray &p_name)
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const pid_t pid = pid_t(entry.toInt(&isPid));
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ..."
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1) == p_name &&
            fields.size() > 1 && fields[1].toInt() == getpid())
            return pid;
    }
    return 0;
}

// The "Max core file size" line of a process's limits.
QByteArray CoreFileLimit(pid_t p_pid)
{
    QFile limits(QStringLiteral("/proc/%1/limits").arg(p_pid));
    if (!limits.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &line : limits.readAll().split('\n'))
        if (line.startsWith("Max core file size"))
            return line.simplified();
    return QByteArray();
}

// A reader that crashes on damaged data writes no core file, whatever limit
// the program itself runs under.  The reader is caught while it waits on a
// named pipe given as the file.
TEST(IgesExchange, TheReaderProcessWritesNoCoreFile)
{
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &own), 0);
    if (own.rlim_max == 0)
        GTEST_SKIP() << "core files are switched off for this test already";
    rlimit raised = own;
    raised.rlim_cur = own.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &raised), 0);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pipe.igs"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString error;
    std::atomic<bool> done{false};
    std::thread reading([&] {
        readIgesShape(path, &error);
        done.store(true);
    });
    // Opening the pipe for writing succeeds once the reader has opened it.
    int writer = -1;
    const bool opened = WaitFor(
        [&] {
            writer = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            return writer >= 0 || errno != ENXIO;
        },
        60000);
    const pid_t reader = ChildNamed("shapereader");
    const QByteArray limit = reader != 0 ? CoreFileLimit(reader) : QByteArray();
    if (writer >= 0) {
        const char garbage[] = "not a part\n";
        EXPECT_GT(write(writer, garbage, sizeof garbage - 1), 0);
        close(writer);
    }
    // Whoever opens the pipe again (the program looks at the file too) reads
    // its end at once.
    WaitFor(
        [&] {
            const int again = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (again >= 0)
                close(again);
            return done.load();
        },
        600000);
    reading.join();
    setrlimit(RLIMIT_CORE, &own);

    ASSERT_TRUE(opened && writer >= 0) << strerror(errno);
    ASSERT_NE(reader, 0);
    EXPECT_EQ(limit.toStdString(), "Max core file size 0 0 bytes");
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
