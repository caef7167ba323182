// Import of IGES parts (modelled by tests/data/import/iges/make_iges_parts.tcl)
// into tube documents: contour groups, cut-offs and their senses, inner
// outlines, revolution parts, previews, and files that are damaged.

#include "IgesTestSupport.h"

#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/SysLogger.h"
#include "Tools/SysMessenger.h"
#include "import/IGESTubePreviewer.h"
#include "import/IgesShapeExchange.h"
#include "import/IgesTubeRecognizer.h"
#include "import/SolidModelImporter.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BezierCurve.hxx>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_Compound.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

using iges_test::PartPath;

namespace {

using GroupList = std::vector<std::shared_ptr<CContourGroup>>;

GroupList CutOffsAlongTheTube(CTubeDocument &p_document)
{
    GroupList cutOffs;
    for (const auto &group : p_document.GetContourGroups())
        if (group->IsCutOff())
            cutOffs.push_back(group);
    return ContourSortRequest(&p_document.GetTubeCore(), cutOffs).SortByBoxAscending();
}

double StartY(const std::shared_ptr<CContourGroup> &p_group)
{
    return p_group->GetBox().CornerMin().Y();
}

// The tube is cut in two by a 10 wide ring at y = 300 and drilled through
// both walls at four places.
TEST(IgesImport, HolesAndCrossCutGiveEndAndLoopCutOffsOfAlternatingSense)
{
    CTubeDocument document;
    const QString path = PartPath(QStringLiteral("holed_crosscut"));
    IgesTubeRecognizer recognizer;
    ASSERT_TRUE(recognizer.OpenIgesTube(path, 1, 0, &document));
    EXPECT_EQ(document.GetTubeCore().Name(), path);
    EXPECT_EQ(document.GetTubeCore().Type(), CircleTube);
    EXPECT_NEAR(document.GetTubeCore().Thickness(), 3, 0.01);
    EXPECT_FALSE(document.GetWires().empty());

    const GroupList cutOffs = CutOffsAlongTheTube(document);
    ASSERT_EQ(cutOffs.size(), 4u);
    const double starts[] = {0, 300, 310, 600};
    for (size_t i = 0; i < cutOffs.size(); ++i) {
        EXPECT_NEAR(StartY(cutOffs[i]), starts[i], 0.01) << i;
        if (i > 0) {
            EXPECT_NE(cutOffs[i]->IsCutOffPositiveAroundAxis(),
                      cutOffs[i - 1]->IsCutOffPositiveAroundAxis())
                << i;
        }
    }
    EXPECT_TRUE(cutOffs.back()->IsPartsEndContour());
    EXPECT_FALSE(cutOffs.front()->IsPartsEndContour());

    int holes = 0;
    for (const auto &group : document.GetContourGroups()) {
        if (group->IsCutOff())
            continue;
        ++holes;

        // The hole's outline on the inner wall lies 3 below it.
        EXPECT_TRUE(group->GetParent()->HasInnerEdgeList());
        EXPECT_FALSE(group->GetParent()->EdgeList().IsLoopAroundAxis());
    }
    // Four drillings through both walls.
    EXPECT_EQ(holes, 8);
}

TEST(IgesImport, AngleProfileWithTheProfileHintHasCutOffEnds)
{
    CTubeDocument document;
    IgesTubeRecognizer recognizer;
    ASSERT_TRUE(recognizer.OpenIgesTube(PartPath(QStringLiteral("angle_l")), 1, 1, &document));
    EXPECT_EQ(document.GetTubeCore().Type(), LShapeTube);
    const GroupList cutOffs = CutOffsAlongTheTube(document);
    ASSERT_GE(cutOffs.size(), 2u);
    EXPECT_NEAR(StartY(cutOffs.front()), 0, 0.01);
    EXPECT_NEAR(cutOffs.back()->GetBox().CornerMax().Y(), 300, 0.01);
}

// Read along the wrong axis the round tube is taken for a flat 100 x 300
// rectangle whose split yields contour edges but no wire edges.
TEST(IgesImport, FailedImportLeavesTheOpenDocumentAsItWas)
{
    CTubeDocument document;
    IgesTubeRecognizer first;
    ASSERT_TRUE(first.OpenIgesTube(PartPath(QStringLiteral("obround_y")), 1, 0, &document));
    const QString name = document.GetTubeCore().Name();
    const size_t groups = document.GetContourGroups().size();
    const size_t wires = document.GetWires().size();

    const QString damaged = iges_test::PartsDir() + QStringLiteral("/half.igs");
    QFile::remove(damaged);
    QFile::copy(PartPath(QStringLiteral("obround_y")), damaged);
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() / 2);
    file.close();
    // The first refusal comes after the body was recognised, when the
    // document's body had already been replaced by the new one.
    CTubeCore wrongAxis;
    ASSERT_TRUE(IgesTubeRecognizer().RecognizeTubeCore(
        readIgesShape(PartPath(QStringLiteral("round_z"))), 1, 0, wrongAxis, true));
    QStringList messages;
    const auto connection = QObject::connect(
        CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
        [&messages](CMsgInfo p_message) { messages << p_message.text; });
    for (const QString &refused : {PartPath(QStringLiteral("round_z")),
                                   PartPath(QStringLiteral("wire_only")), damaged}) {
        IgesTubeRecognizer recognizer;
        messages.clear();
        EXPECT_FALSE(recognizer.OpenIgesTube(refused, 1, 0, &document)) << refused.toStdString();
        // Every refusal says why, naming the file.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().contains(refused)) << messages.front().toStdString();
        EXPECT_EQ(document.GetTubeCore().Name(), name);
        EXPECT_EQ(document.GetTubeCore().Type(), ObroundTube);
        EXPECT_EQ(document.GetContourGroups().size(), groups);
        EXPECT_EQ(document.GetWires().size(), wires);
    }
    QObject::disconnect(connection);
}

// The exchange library crashes on about one in five cut-off points of this
// file; the program must survive every one and refuse the file with a reason.
TEST(IgesImport, FileTruncatedAtManyPointsIsRefusedAndTheProgramLives)
{
    QFile source(PartPath(QStringLiteral("holed_crosscut")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    QStringList messages;
    const auto connection = QObject::connect(
        CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
        [&messages](CMsgInfo p_message) { messages << p_message.text; });
    QTemporaryDir folder;
    int cuts = 0;
    for (int cut = 200; cut < whole.size() - 100; cut += whole.size() / 30, ++cuts) {
        const QString path = folder.filePath(QStringLiteral("cut%1.igs").arg(cut));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(whole.left(cut));
        file.close();
        CTubeDocument document;
        IgesTubeRecognizer recognizer;
        EXPECT_FALSE(recognizer.OpenIgesTube(path, 1, 0, &document)) << cut;
        EXPECT_EQ(document.GetTubeCore().Type(), NoneTube);
        EXPECT_TRUE(document.GetContourGroups().empty());
        ASSERT_FALSE(messages.isEmpty()) << cut;
        EXPECT_TRUE(messages.back().contains(path)) << messages.back().toStdString();
    }
    QObject::disconnect(connection);
    EXPECT_GE(cuts, 30);
    EXPECT_EQ(messages.size(), cuts);
    EXPECT_GE(messages.filter(QStringLiteral("crashed")).size(), 1) << messages.join('\n').toStdString();
}

TEST(SolidModelImport, SteppedShaftGivesLoopCutOffsRoundItsAxis)
{
    CTubeDocument document;
    SolidModelImporter importer;
    const QString path = PartPath(QStringLiteral("shaft_z"));
    ASSERT_TRUE(importer.Import(path, 3, &document));
    const CTubeCore &core = document.GetTubeCore();
    EXPECT_EQ(core.Type(), RevolutionTube);
    EXPECT_EQ(core.Name(), path);
    EXPECT_NEAR(core.SizeX(), 60, 0.1);
    EXPECT_NEAR(core.SizeZ(), 60, 0.1);
    EXPECT_NEAR(core.TubeLength(), 180, 0.1);
    EXPECT_NEAR(importer.AxisCentre().X(), 0, 0.01);
    // The ends of the two steps: four loops, every one a cut-off.
    const GroupList cutOffs = CutOffsAlongTheTube(document);
    ASSERT_EQ(document.GetContourGroups().size(), 4u);
    ASSERT_EQ(cutOffs.size(), 4u);
    const double starts[] = {0, 100, 100, 180};
    for (size_t i = 0; i < cutOffs.size(); ++i)
        EXPECT_NEAR(StartY(cutOffs[i]), starts[i], 0.01) << i;
}

TEST(SolidModelImport, ModelWithoutRoundSectionsGivesNothingAndResetsTheBody)
{
    CTubeDocument document;
    SolidModelImporter importer;
    EXPECT_FALSE(importer.Import(PartPath(QStringLiteral("channel_u")), 1, &document));
    EXPECT_EQ(document.GetTubeCore().Type(), NoneTube);
    EXPECT_TRUE(document.GetContourGroups().empty());
    CTubeDocument untouched;
    untouched.GetTubeCore().SetName(QStringLiteral("kept"));
    EXPECT_FALSE(importer.Import(PartPath(QStringLiteral("missing")), 1, &untouched));
    EXPECT_EQ(untouched.GetTubeCore().Name(), QStringLiteral("kept"));
}

TEST(SolidModelImport, AxisCentreAveragesOnlyTheStationsThatFoundOne)
{
    // A round bar on (30, 20) for the first 60 mm and a square bar on the same
    // axis for the last 40: the section at three quarters has no circle.
    TopoDS_Compound model;
    BRep_Builder builder;
    builder.MakeCompound(model);
    builder.Add(model, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(30, 0, 20), gp::DY()), 10, 60).Shape());
    builder.Add(model, BRepPrimAPI_MakeBox(gp_Pnt(25, 60, 15), 10, 40, 10).Shape());
    SolidModelImporter importer;
    importer.SetShape(model);
    importer.ComputeAxisCentre();
    EXPECT_NEAR(importer.AxisCentre().X(), 30, 1e-6);
    EXPECT_NEAR(importer.AxisCentre().Z(), 20, 1e-6);
}

// The preview is the tube the open makes, its wall measured; a file the
// open refuses previews as the open's reason alone.
TEST(IgesPreview, TubeWithHolesHasContourAndWireEdges)
{
    IgesTubeRecognizer recognizer;
    const QSharedPointer<IGESTubePreviewer> preview =
        recognizer.MakePreviewer(PartPath(QStringLiteral("holed_crosscut")), 1, 0);
    ASSERT_FALSE(preview.isNull());
    EXPECT_TRUE(preview->m_refusal.isEmpty()) << preview->m_refusal.toStdString();
    EXPECT_EQ(preview->m_core.Type(), CircleTube);
    EXPECT_NEAR(preview->m_core.Thickness(), 3, 0.01);
    EXPECT_FALSE(preview->m_wireEdges.empty());
    EXPECT_FALSE(preview->m_contourEdges.empty());
    EXPECT_FALSE(preview->m_core.Description().isEmpty());
    const struct
    {
        const char *part;
        int tubeType;
        QString refusal;
    } refused[] = {
        {"wire_only", 0, QStringLiteral("The IGES file %1 holds no solid or surface.")},
        {"round_z", 2, QStringLiteral("The part in the IGES file %1 is not a tube.")},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.part);
        const QString path = PartPath(QString::fromLatin1(r.part));
        const QSharedPointer<IGESTubePreviewer> refusal =
            IgesTubeRecognizer().MakePreviewer(path, 1, r.tubeType);
        ASSERT_FALSE(refusal.isNull());
        EXPECT_EQ(refusal->m_refusal, r.refusal.arg(path));
        EXPECT_TRUE(refusal->m_contourEdges.empty());
        EXPECT_TRUE(refusal->m_wireEdges.empty());
    }
}

} // namespace

namespace {

// The messages the console gets while the object lives.
class ConsoleMessages
{
public:
    ConsoleMessages()
        : m_connection(QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
                                        [this](CMsgInfo p_message) { texts << p_message.text; }))
    {
    }
    ~ConsoleMessages() { QObject::disconnect(m_connection); }

    QStringList texts;

private:
    QMetaObject::Connection m_connection;
};

// A 10 long tube of radius 1000 is read with a bounded number of section
// points (the circle alone once gave over a million).
TEST(IgesImport, SectionOfAWideShortTubeIsSampledWithinABound)
{
    const TopoDS_Shape shape = readIgesShape(PartPath(QStringLiteral("wide_short")));
    ASSERT_FALSE(shape.IsNull());
    IgesTubeRecognizer recognizer;
    std::vector<gp_Pnt2d> outer, inner;
    recognizer.ExtractSectionPoints(OrientImportedShape(shape, 1), outer, inner);
    ASSERT_FALSE(outer.empty());
    EXPECT_LE(outer.size(), 100000u);
    EXPECT_LE(inner.size(), 100000u);

    CTubeDocument document;
    ASSERT_TRUE(IgesTubeRecognizer().OpenIgesTube(PartPath(QStringLiteral("wide_short")), 1, 0,
                                                  &document));
    EXPECT_EQ(document.GetTubeCore().Type(), CircleTube);
    EXPECT_NEAR(document.GetTubeCore().SizeX(), 2000, 0.01);
    EXPECT_NEAR(document.GetTubeCore().Thickness(), 5, 0.01);
}

// A tube 40 m across (a 40 mm tube exported in micrometres) is refused with
// the reason, by the import and the preview alike, before its section is read.
TEST(IgesImport, TubeWiderThanAnyMachineIsRefusedWithTheReason)
{
    const QString path = PartPath(QStringLiteral("micrometre_tube"));
    CTubeDocument document;
    ConsoleMessages console;
    EXPECT_FALSE(IgesTubeRecognizer().OpenIgesTube(path, 1, 0, &document));
    ASSERT_EQ(console.texts.size(), 1);
    EXPECT_TRUE(console.texts.front().contains(path)) << console.texts.front().toStdString();
    EXPECT_TRUE(console.texts.front().contains(QStringLiteral("40000 mm across")))
        << console.texts.front().toStdString();
    EXPECT_EQ(document.GetTubeCore().Type(), NoneTube);
    const QSharedPointer<IGESTubePreviewer> preview = IgesTubeRecognizer().MakePreviewer(path, 1, 0);
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(QStringList{preview->m_refusal}, console.texts);
    CTubeCore core;
    EXPECT_FALSE(IgesTubeRecognizer().RecognizeTubeCore(readIgesShape(path), 1, 0, core, true));
}

// The open refuses the part for want of a wall, saying so; the file dialog
// previews that reason and no tube.
void ExpectRefusedAsABareSurface(const char *p_part, int p_direction)
{
    const QString path = PartPath(QString::fromLatin1(p_part));
    CTubeDocument document;
    ConsoleMessages console;
    EXPECT_FALSE(IgesTubeRecognizer().OpenIgesTube(path, p_direction, 0, &document));
    EXPECT_EQ(console.texts,
              QStringList{QStringLiteral("The part in the IGES file %1 has no wall "
                                         "thickness: it is a bare surface, not a tube.")
                              .arg(path)});
    EXPECT_EQ(document.GetTubeCore().Type(), NoneTube);
    const QSharedPointer<IGESTubePreviewer> preview =
        IgesTubeRecognizer().MakePreviewer(path, p_direction, 0);
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(QStringList{preview->m_refusal}, console.texts);
    EXPECT_EQ(preview->m_core.Type(), NoneTube);
    EXPECT_TRUE(preview->m_contourEdges.empty());
    EXPECT_TRUE(preview->m_wireEdges.empty());
}

// A cylinder's bare skin has no wall to cut through, whichever way the
// surface was written: both are refused alike, along its own axis and with
// the axis found.
TEST(IgesImport, BareTubeSurfacesAreRefusedForWantOfAWall)
{
    for (const char *part : {"bare_side_face", "bare_trimmed_surface"}) {
        for (const int direction : {1, 3}) {
            SCOPED_TRACE(testing::Message() << part << " direction " << direction);
            ExpectRefusedAsABareSurface(part, direction);
        }
    }
}

struct SolidBar
{
    const char *part;
    int direction;
    double diameter;
    double length;
    // How far a cut-off may lie from its end of the bar: the ends of a bar
    // whose faces lie apart are cut where its side ends.
    double endTolerance = 0.01;
};

void ExpectOpensAsABar(const SolidBar &p_bar)
{
    const QString path = PartPath(QString::fromLatin1(p_bar.part));
    CTubeDocument document;
    ConsoleMessages console;
    ASSERT_TRUE(IgesTubeRecognizer().OpenIgesTube(path, p_bar.direction, 0, &document))
        << console.texts.join('\n').toStdString();
    EXPECT_TRUE(console.texts.isEmpty()) << console.texts.join('\n').toStdString();
    const CTubeCore &core = document.GetTubeCore();
    EXPECT_EQ(core.Type(), CircleTube);
    EXPECT_NEAR(core.SizeX(), p_bar.diameter, 0.01);
    EXPECT_NEAR(core.TubeLength(), p_bar.length, 0.01);
    EXPECT_EQ(core.Thickness(), 0.0);
    EXPECT_TRUE(core.InnerWire2d().IsEmpty());
    const GroupList cutOffs = CutOffsAlongTheTube(document);
    EXPECT_EQ(document.GetContourGroups().size(), 2u);
    ASSERT_EQ(cutOffs.size(), 2u);
    EXPECT_NEAR(StartY(cutOffs.front()), 0, p_bar.endTolerance);
    EXPECT_NEAR(StartY(cutOffs.back()), p_bar.length, p_bar.endTolerance);
}

void ExpectPreviewedAsABar(const SolidBar &p_bar)
{
    const QSharedPointer<IGESTubePreviewer> preview = IgesTubeRecognizer().MakePreviewer(
        PartPath(QString::fromLatin1(p_bar.part)), p_bar.direction, 0);
    ASSERT_FALSE(preview.isNull());
    EXPECT_TRUE(preview->m_refusal.isEmpty()) << preview->m_refusal.toStdString();
    EXPECT_EQ(preview->m_core.Type(), CircleTube);
    EXPECT_NEAR(preview->m_core.SizeX(), p_bar.diameter, 0.01);
    EXPECT_TRUE(preview->m_core.InnerWire2d().IsEmpty());
    EXPECT_FALSE(preview->m_contourEdges.empty());
    EXPECT_FALSE(preview->m_wireEdges.empty());
}

// A solid bar has no bore and so no wall, yet it is a part to cut: however
// the file holds it (trimmed faces, a B-rep solid, B-spline faces, or a side
// in two halves beside whole end discs, no edge shared), it opens as a bar
// with its two ends cut off, no inner section and a wall of exactly 0, and
// the file dialog previews its section.  The direction is the operator's
// default (found) but for the cylinder as long as it is wide, which has no
// longest axis.
TEST(IgesImport, SolidBarsOpenAndPreviewWithTheirSectionAndNoWall)
{
    const SolidBar bars[] = {
        {"bar_x", 3, 40, 300},
        {"solid_bar_brep", 3, 30, 200},
        {"solid_cylinder_splines", 3, 50, 150},
        {"four_face_cylinder", 1, 100, 100},
    };
    for (const SolidBar &bar : bars) {
        SCOPED_TRACE(bar.part);
        ExpectOpensAsABar(bar);
        ExpectPreviewedAsABar(bar);
    }
}

// A bar written as a side and two end discs that share no edge with it,
// each disc lying off the side's rim along the axis, in files that state
// their resolution (made by gap_bar in the parts' script).  Its faces close
// round its body within the larger of the file's resolution, the largest
// tolerance the reader gave an edge, and 0.01: such a bar opens as a bar,
// read along its axis or with the axis found, its ends cut where its side
// ends; a bar whose discs lie farther off is an open surface, refused for
// want of a wall.
TEST(IgesImport, BarsWhoseFacesCloseWithinTheFilesToleranceOpenAsBars)
{
    const struct
    {
        const char *part;
        double offset; // of each disc's rim from the side's, along the axis
        bool opens;
    } bars[] = {
        {"gap_bar_0005", 0.005, true},     // resolution 0.05
        {"gap_bar_003", 0.03, true},       // resolution 0.05
        {"gap_bar_003_inch", 0.03, true},  // resolution 0.05 mm, written in inches
        {"lean_bar_003", 0.03, true},      // resolution 1e-6, the discs' rims 0.03 off their plane
        {"gap_bar_01", 0.1, false},        // resolution 0.05
        {"gap_bar_003_fine", 0.03, false}, // resolution 1e-6
    };
    for (const auto &bar : bars) {
        for (const int direction : {1, 3}) {
            SCOPED_TRACE(testing::Message() << bar.part << " direction " << direction);
            const SolidBar asBar{bar.part, direction, 30, 200 + 2 * bar.offset, bar.offset + 0.01};
            if (bar.opens) {
                ExpectOpensAsABar(asBar);
                ExpectPreviewedAsABar(asBar);
            } else {
                ExpectRefusedAsABareSurface(bar.part, direction);
            }
        }
    }
}

// The operator learns what is wrong with the file in the words of the part;
// what the modelling library said goes to the day's log.
TEST(IgesImport, RefusalsSayWhatIsWrongWithThePartAndLogTheLibrarysWords)
{
    QTemporaryDir logFolder;
    ASSERT_TRUE(logFolder.isValid());
    CSysLogger::Init(logFolder.path(), QStringLiteral("day.log"));
    const struct
    {
        const char *part;
        QString refusal;
    } cases[] = {
        {"bored_slab", QStringLiteral("The shape in the IGES file %1 could not be read.")},
        {"spring", QStringLiteral("The part in the IGES file %1 is not a tube.")},
        {"wire_only", QStringLiteral("The IGES file %1 holds no solid or surface.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.part);
        const QString path = PartPath(QString::fromLatin1(c.part));
        CTubeDocument document;
        ConsoleMessages console;
        EXPECT_FALSE(IgesTubeRecognizer().OpenIgesTube(path, 1, 0, &document));
        EXPECT_EQ(console.texts, QStringList{c.refusal.arg(path)});
    }
    QFile log(CSysLogger::GetLogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromLocal8Bit(log.readAll());
    CSysLogger::Close();
    EXPECT_TRUE(logged.contains(
        QStringLiteral("IGES import of %1 stopped in the modelling library: Point2Surface Error.")
            .arg(PartPath(QStringLiteral("bored_slab")))))
        << logged.toStdString();
}

// Every text of the operator is looked up in the installed translation.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *p_context, const char *p_source, const char *, int) const override
    {
        return QStringLiteral("[%1] ").arg(QLatin1String(p_context)) + QString::fromUtf8(p_source);
    }
    bool isEmpty() const override { return false; }
};

TEST(IgesImport, RefusalsReachTheOperatorTranslated)
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QTemporaryDir folder;
    const QString notes =
        iges_test::WrittenFile(folder, "notes.igs", "This is a shopping list, not a part.\n");
    ConsoleMessages console;
    CTubeDocument document;
    for (const QString &refused :
         {notes, PartPath(QStringLiteral("wire_only")), PartPath(QStringLiteral("round_z")),
          PartPath(QStringLiteral("micrometre_tube"))})
        EXPECT_FALSE(IgesTubeRecognizer().OpenIgesTube(refused, 1, 0, &document));
    QCoreApplication::removeTranslator(&translator);
    ASSERT_GE(console.texts.size(), 4);
    for (const QString &text : console.texts)
        EXPECT_TRUE(text.startsWith(QStringLiteral("[QObject] "))) << text.toStdString();
}

// A straight section edge whose middle strays a little from its chord (as a
// section through a spline surface gives) is no circle, and the circle maker's
// refusal of points nearly in line ends nothing.
TEST(SolidModelImport, NearlyStraightEdgeIsNoCircle)
{
    const gp_Pnt start(-12.18, 70, 19.51), end(-13.10, 70, 21.30);
    const gp_Vec across = gp_Vec(start, end).Crossed(gp::DY()).Normalized();
    for (const double stray : {0.0, 1e-9, 2e-7, 1e-6}) {
        SCOPED_TRACE(stray);
        TColgp_Array1OfPnt poles(1, 3);
        poles(1) = start;
        poles(2) = gp_Pnt((start.XYZ() + end.XYZ()) / 2 + across.XYZ() * 2 * stray);
        poles(3) = end;
        const Handle(Geom_BezierCurve) curve = new Geom_BezierCurve(poles);
        gp_Circ circle;
        bool fitted = true;
        EXPECT_NO_THROW(fitted = FitEdgeCircle(BRepBuilderAPI_MakeEdge(curve).Edge(), circle));
        EXPECT_FALSE(fitted);
    }
    gp_Circ circle;
    EXPECT_FALSE(FitEdgeCircle(BRepBuilderAPI_MakeEdge(start, end).Edge(), circle));
    const gp_Circ round(gp_Ax2(gp_Pnt(0, 70, 0), gp::DY()), 25);
    EXPECT_TRUE(FitEdgeCircle(BRepBuilderAPI_MakeEdge(round, 0, 1).Edge(), circle));
    EXPECT_NEAR(circle.Radius(), 25, 1e-6);
}

} // namespace
