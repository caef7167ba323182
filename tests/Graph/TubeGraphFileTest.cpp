/*
 * Checks that a tube document saved to its protobuf file comes back equal, and that unusable files
 * and failing saves are reported without changing the open document or the file on disk. Most
 * tests take a document from RichDocument, save it in the fixture's temporary folder, load it into
 * a second document and pass both to ExpectSameDocument, which works down through body, wires,
 * groups and contours to single shapes. The refusal test derives most of its bad files from one
 * good file by parsing the message, changing it and writing it under a new name. An ASSERT inside
 * a helper leaves only that helper, so the calling test runs on, already marked as failed.
 */
#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeDocument.pb.h"
#include "IgesTestSupport.h"
#include "ReaderBaseTimeout.h"
#include "TubeFixtures.h"
#include "geometry/ShapeReaderProcess.h"
#include "geometry/ShapeSerialization.h"
#include "import/IgesTubeRecognizer.h"

#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <thread>

namespace {

// Shape texts that the refusal test puts in place of good ones to make the shape reader refuse,
// crash or loop.
const QString ShapeSetFixtures = PELMORA_TEST_DATA_DIR "/geometry/shape_sets/";

// A load on which the reader loops ends at the reader's time-out: 4 s here
// instead of the program's 30 s, through which the reader would spin.
constexpr int LoopingReadTimeoutMs = 4000;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; a file that does
// not open is reported and reads as an empty string. The string is built with its size, so zero
// bytes inside the binary message are kept.
std::string ReadBytes(const QString &p_path)
{
    QFile file(p_path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << p_path.toStdString();
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// Replaces any earlier content, so a shorter text leaves no tail of the old one. The file is
// closed when the function returns, and a load that follows sees all the bytes.
void WriteBytes(const QString &p_path, const std::string &p_bytes)
{
    QFile file(p_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(p_bytes.data(), qint64(p_bytes.size())), qint64(p_bytes.size()));
}

// A face of the body that carries the edge (a face the edge lies on).
TopoDS_Face FaceOf(const TopoDS_Shape &p_body, const TopoDS_Edge &p_edge)
{
    // Goes through the faces in map order and takes the first that holds the edge. The map
    // compares shape and location but not orientation, so the edge is found whichever way round
    // the face uses it. A null face comes back when no face matches.
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(p_body, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i) {
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(faces(i), TopAbs_EDGE, edges);
        if (edges.Contains(p_edge))
            return TopoDS::Face(faces(i));
    }
    return TopoDS_Face();
}

// A drilled rectangle tube with everything a part file carries: wires with
// and without face, a moved wire, a hole group with inner cut, offset and
// weld-joint paths, square groups with markers, lead-in, gap, locks and
// flags, a cut-off group and a disabled child.
std::shared_ptr<CTubeDocument> RichDocument()
{
    // The fixture's document is shared, not copied: everything below is added to the document
    // whose body the outlines were taken from.
    HoleFixture hole = MakeHoleFixture(TubeKind::Rectangle, 6.0, 2.0);
    std::shared_ptr<CTubeDocument> document = hole.document;
    const TopoDS_Shape &body = document->GetTubeCore().Shape();

    std::vector<PathSegment> wires;
    for (const PathSegment &segment : hole.outer.Segments()) {
        // The flag follows the number of wires so far, so it alternates from true: wire 0 has it
        // set, wire 1 does not. The refusal test relies on wire 0 having both an edge and a face.
        PathSegment wire(segment.Edge(), FaceOf(body, segment.Edge()), wires.size() % 2 == 0);
        wires.push_back(wire);
    }
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, 120, 0));
    // Moved keeps the underlying edge and changes only its location, so this wire refers to a
    // shape already in use, but with a location of its own. The hole lies at y = 50, which puts
    // the moved edge around y = 170, past the end of the tube.
    PathSegment moved(TopoDS::Edge(hole.outer.Segment(0).Edge().Moved(TopLoc_Location(shift))));
    wires.push_back(moved);
    document->SetWires(wires);

    auto holeGroup = document->CreateGroupFromEdges(hole.outer);
    std::shared_ptr<CTubeContour> holeContour = holeGroup->GetParent();
    // The inner outline serves several roles here and in the calls below. The same edges are then
    // referred to from more than one path of the contour, which the shape references in the file
    // have to reproduce.
    holeContour->SetInnerEdgeList(hole.inner);
    holeContour->SetInnerCut(true);
    holeContour->SetOffsetData(0.25, hole.inner);
    holeContour->SetWeldJointData(hole.outer, false, {hole.inner, hole.outer});
    holeGroup->SetSortID(2);

    const double z = TopZ(TubeKind::Rectangle);
    // Three 10 by 10 squares beside the hole, at y = 10, 35 and 60. They span x = -20 to -10 while
    // the hole of radius 6 spans -6 to 6, so they do not touch it.
    for (int k = 0; k < 3; ++k) {
        const double y = 10.0 + 25.0 * k;
        auto group = document->CreateGroupFromEdges(
            MakePolyline({gp_Pnt(-20, y, z), gp_Pnt(-10, y, z), gp_Pnt(-10, y + 10, z), gp_Pnt(-20, y + 10, z),
                          gp_Pnt(-20, y, z)}));
        std::shared_ptr<CTubeContour> contour = group->GetParent();
        // The perimeter is 40, and every position below is measured on it: start at 5 to 7, links
        // at 12 to 13.5 and 25 to 26, cold points at 30 to 32, bound from 1 to 4. All of them have
        // to stay inside that length, since a load refuses positions beyond it.
        const double length = contour->EdgeList().Length();
        contour->SetStartPointPosition(NaturaPosition(5.0 + k, true, length));
        // Each k == n flag in this loop is true on one square and false on the other two, so a
        // flag lost in saving or loading shows as a difference on that one square.
        contour->SetDirectionReverse(k == 1);
        contour->SetOutSideReverse(k == 2);
        contour->AddMicroLinks({NaturaRange(NaturaPosition(12, true, length), NaturaPosition(13.5, true, length)),
                                NaturaRange(NaturaPosition(25, true, length), NaturaPosition(26, true, length))});
        contour->AddColdPoints({NaturaPosition(30.0 + k, true, length)});
        contour->SetGuideLine(0.5, 3.0 + k, k % 2);
        // The protoc test looks for layerID 3, which comes from the last square: 2 + 1.
        contour->SetLayer(k + 1);
        contour->SetGap(0.5 * (k + 1));
        // The velocity is 50, 51 and 52 on the three squares; the protoc test looks for the 52.
        contour->AddMotionBounds({{NaturaRange(NaturaPosition(1, true, length), NaturaPosition(4, true, length)),
                                   50.0 + k, 500.0, 5000.0}});
        contour->SetGuideLineFixedHeight(k == 0);
        contour->SetDirLock(k == 0);
        contour->SetGapLock(k == 1);
        contour->SetGuideLineLock(k == 2);
        contour->SetEdgeGapExist(k == 1);
        contour->SetCoat(k == 2);
        contour->SetArray(k == 0);
        // The normal is of unit length, 0.36 + 0.64 = 1, and is compared after loading only on the
        // square where the flag is set.
        contour->SetXYPlaneCutData(k == 1, gp_XYZ(0, 0.6, 0.8));
        contour->SetSortID(k);
        // The last square takes the largest int, so the sort number is also tried at the end of
        // its range; the others take 3 and 4, after the hole group's 2.
        group->SetSortID(k == 2 ? INT_MAX : 3 + k);
        if (k == 2) {
            // The clone is taken after the setters above have run. It is the one contour that is
            // switched off, and its sort number 7 is looked for by the protoc test.
            auto child = contour->Clone();
            child->SetEnableManu(false);
            child->SetSortID(7);
            group->AddChild(child);
        }
    }
    auto cutOff = document->AddCutOffGroup(95.0);
    cutOff->SetPartsEndContour(true);
    document->SetSorted(true);
    document->SetNestResult(true);
    return document;
}

// The file keeps geometry in the modelling library's text and binary forms,
// which keep 15 to 17 significant digits and, for shared shapes, the
// orientation the shape set holds: the same shape within 1e-9, vertex by
// vertex, edge by edge, face by face, with the same location.
void ExpectSameShape(const TopoDS_Shape &p_a, const TopoDS_Shape &p_b, const std::string &p_where)
{
    // Two null shapes count as the same, so a segment without a face matches another without one.
    // A caller that needs a shape to be there has to check that itself.
    ASSERT_EQ(p_a.IsNull(), p_b.IsNull()) << p_where;
    if (p_a.IsNull())
        return;
    ASSERT_EQ(p_a.ShapeType(), p_b.ShapeType()) << p_where;
    // Only the translation is compared directly. A rotation or a mirror shows in the loops below,
    // because the points and centres are taken with the shape's location applied.
    const gp_Trsf a = p_a.Location().Transformation();
    const gp_Trsf b = p_b.Location().Transformation();
    EXPECT_TRUE(a.TranslationPart().IsEqual(b.TranslationPart(), 1e-12)) << p_where;
    // Sub-shapes are paired by their place in the map, which follows the order of exploring the
    // shape. The two shapes must therefore agree in structure and order, not only in the set of
    // their parts.
    for (TopAbs_ShapeEnum kind : {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE}) {
        TopTools_IndexedMapOfShape subA, subB;
        TopExp::MapShapes(p_a, kind, subA);
        TopExp::MapShapes(p_b, kind, subB);
        ASSERT_EQ(subA.Extent(), subB.Extent()) << p_where;
        for (int i = 1; i <= subA.Extent(); ++i) {
            GProp_GProps propsA, propsB;
            // A vertex has no length or area to integrate, so its point is compared instead.
            if (kind == TopAbs_VERTEX) {
                EXPECT_LT(BRep_Tool::Pnt(TopoDS::Vertex(subA(i))).Distance(BRep_Tool::Pnt(TopoDS::Vertex(subB(i)))),
                          1e-9)
                    << p_where;
                continue;
            }
            if (kind == TopAbs_EDGE) {
                BRepGProp::LinearProperties(subA(i), propsA);
                BRepGProp::LinearProperties(subB(i), propsB);
            } else {
                BRepGProp::SurfaceProperties(subA(i), propsA);
                BRepGProp::SurfaceProperties(subB(i), propsB);
            }
            // The mass is the length of an edge or the area of a face. The tolerance grows with it
            // and never falls below 1e-9 for a small one: an edge of length 100 may differ by 1e-9
            // * 101, about 1e-7.
            EXPECT_NEAR(propsA.Mass(), propsB.Mass(), 1e-9 * (1 + propsA.Mass())) << p_where;
            EXPECT_LT(propsA.CentreOfMass().Distance(propsB.CentreOfMass()), 1e-9) << p_where;
        }
    }
}

// Compares segment by segment in list order, so the same path started at another edge counts as
// different. The count is asserted first because the loop indexes both lists with it.
void ExpectSameSegments(const CTubeEdgeList &p_a, const CTubeEdgeList &p_b, const std::string &p_where)
{
    ASSERT_EQ(p_a.Count(), p_b.Count()) << p_where;
    for (int i = 0; i < p_a.Count(); ++i) {
        const std::string where = p_where + " segment " + std::to_string(i);
        ExpectSameShape(p_a.Segment(i).Edge(), p_b.Segment(i).Edge(), where);
        ExpectSameShape(p_a.Segment(i).Face(), p_b.Segment(i).Face(), where + " face");
        EXPECT_EQ(p_a.Segment(i).IsFlycut(), p_b.Segment(i).IsFlycut()) << where;
        EXPECT_NEAR(p_a.Segment(i).Length(), p_b.Segment(i).Length(), 1e-9) << where;
    }
    // The total length is asked for only when there are segments; two empty lists are already
    // equal by their count.
    if (p_a.Count() > 0) {
        EXPECT_NEAR(p_a.Length(), p_b.Length(), 1e-9) << p_where;
    }
}

// Compares the numbers exactly, without a tolerance: a position has to come back from the file as
// the same double. A NaN would fail here even against itself.
void ExpectSamePosition(const NaturaPosition &p_a, const NaturaPosition &p_b, const std::string &p_where)
{
    EXPECT_EQ(p_a.Natura(), p_b.Natura()) << p_where;
    EXPECT_EQ(p_a.IsClosed(), p_b.IsClosed()) << p_where;
    EXPECT_EQ(p_a.MaxNatura(), p_b.MaxNatura()) << p_where;
}

// Compares plain values exactly and leaves paths to ExpectSameSegments with its small tolerances.
// Each list has its size asserted before it is indexed, so a missing entry ends this contour's
// comparison instead of reading past the end. A new contour property that goes into the file needs
// a line here, or its loss would go unnoticed.
void ExpectSameContour(const CTubeContour &p_a, const CTubeContour &p_b, const std::string &p_where)
{
    ExpectSameSegments(p_a.EdgeList(), p_b.EdgeList(), p_where + " edges");
    EXPECT_EQ(p_a.IsDirectionReverse(), p_b.IsDirectionReverse()) << p_where;
    EXPECT_EQ(p_a.IsOutSideReverse(), p_b.IsOutSideReverse()) << p_where;
    EXPECT_EQ(p_a.GetLayer(), p_b.GetLayer()) << p_where;
    ExpectSamePosition(p_a.GetStartPoint(), p_b.GetStartPoint(), p_where + " start");
    ASSERT_EQ(p_a.GetMicroLinks().size(), p_b.GetMicroLinks().size()) << p_where;
    for (size_t i = 0; i < p_a.GetMicroLinks().size(); ++i) {
        ExpectSamePosition(p_a.GetMicroLinks()[i].first, p_b.GetMicroLinks()[i].first, p_where + " link");
        ExpectSamePosition(p_a.GetMicroLinks()[i].second, p_b.GetMicroLinks()[i].second, p_where + " link");
    }
    ASSERT_EQ(p_a.GetColdPoints().size(), p_b.GetColdPoints().size()) << p_where;
    for (size_t i = 0; i < p_a.GetColdPoints().size(); ++i)
        ExpectSamePosition(p_a.GetColdPoints()[i], p_b.GetColdPoints()[i], p_where + " cold point");
    EXPECT_EQ(p_a.HasGuideLine(), p_b.HasGuideLine()) << p_where;
    EXPECT_EQ(p_a.GuideLineType(), p_b.GuideLineType()) << p_where;
    EXPECT_EQ(p_a.GuideLineLength(), p_b.GuideLineLength()) << p_where;
    EXPECT_EQ(p_a.GuideLineAngle(), p_b.GuideLineAngle()) << p_where;
    // For the lead-in path only the number of edges is compared; its type, length and angle are
    // compared exactly just above.
    EXPECT_EQ(p_a.GuideLineEdgeList().Count(), p_b.GuideLineEdgeList().Count()) << p_where;
    EXPECT_EQ(p_a.GetGap(), p_b.GetGap()) << p_where;
    EXPECT_EQ(p_a.IsCutOff(), p_b.IsCutOff()) << p_where;
    // The bounds come as copies: kept here, not referred into a temporary.
    const std::vector<ContourMotionBound> boundsA = p_a.GetMotionBounds();
    const std::vector<ContourMotionBound> boundsB = p_b.GetMotionBounds();
    ASSERT_EQ(boundsA.size(), boundsB.size()) << p_where;
    for (size_t i = 0; i < boundsA.size(); ++i) {
        const ContourMotionBound &a = boundsA[i];
        const ContourMotionBound &b = boundsB[i];
        ExpectSamePosition(a.range.first, b.range.first, p_where + " bound");
        ExpectSamePosition(a.range.second, b.range.second, p_where + " bound");
        EXPECT_EQ(a.vel, b.vel);
        EXPECT_EQ(a.acc, b.acc);
        EXPECT_EQ(a.jerk, b.jerk);
    }
    ExpectSameSegments(p_a.InnerEdgeList(), p_b.InnerEdgeList(), p_where + " inner");
    EXPECT_EQ(p_a.IsGuideLineLock(), p_b.IsGuideLineLock()) << p_where;
    EXPECT_EQ(p_a.IsDirLock(), p_b.IsDirLock()) << p_where;
    EXPECT_EQ(p_a.IsGapLock(), p_b.IsGapLock()) << p_where;
    // Checked on the loaded contour alone: it has to be true there, whatever the first one holds.
    EXPECT_TRUE(p_b.IsPresentationEnabled()) << p_where;
    EXPECT_EQ(p_a.IsGuideLineFixedHeight(), p_b.IsGuideLineFixedHeight()) << p_where;
    EXPECT_EQ(p_a.GetOffset(), p_b.GetOffset()) << p_where;
    EXPECT_EQ(p_a.IsInnerCut(), p_b.IsInnerCut()) << p_where;
    EXPECT_EQ(p_a.SortID(), p_b.SortID()) << p_where;
    EXPECT_EQ(p_a.GroupID(), p_b.GroupID()) << p_where;
    EXPECT_EQ(p_a.IsEnableManu(), p_b.IsEnableManu()) << p_where;
    EXPECT_EQ(p_a.IsEdgeGapExist(), p_b.IsEdgeGapExist()) << p_where;
    EXPECT_EQ(p_a.IsCoat(), p_b.IsCoat()) << p_where;
    ExpectSameSegments(p_a.OffsetEdgeList(), p_b.OffsetEdgeList(), p_where + " offset");
    EXPECT_EQ(p_a.IsOutWeldJoint(), p_b.IsOutWeldJoint()) << p_where;
    ExpectSameSegments(p_a.WeldJoint(), p_b.WeldJoint(), p_where + " weld joint");
    ASSERT_EQ(p_a.WeldJointShapes().size(), p_b.WeldJointShapes().size()) << p_where;
    for (size_t i = 0; i < p_a.WeldJointShapes().size(); ++i)
        ExpectSameSegments(p_a.WeldJointShapes()[i], p_b.WeldJointShapes()[i], p_where + " weld shape");
    EXPECT_EQ(p_a.IsXYPlaneCut(), p_b.IsXYPlaneCut()) << p_where;
    // The normal is compared only when the first contour has the plane cut set.
    if (p_a.IsXYPlaneCut()) {
        EXPECT_TRUE(p_a.GetXYPlaneCutNormal().IsEqual(p_b.GetXYPlaneCutNormal(), 1e-15)) << p_where;
    }
    EXPECT_EQ(p_a.IsArray(), p_b.IsArray()) << p_where;
    EXPECT_EQ(p_a.IsPartsEndContour(), p_b.IsPartsEndContour()) << p_where;
}

// Section curves the same to the text, or, with a tolerance, point for point
// along their span: a direction that is not of unit length to the last bit
// reads back normalised.
void ExpectSameSectionCurve(const Handle(Geom2d_Curve) &p_a, const Handle(Geom2d_Curve) &p_b, double p_tolerance)
{
    // Exactly zero selects the strict form, in which the curves must give the same text. A
    // direction normalised on reading could differ in its last digit there, so such curves need a
    // tolerance above zero.
    if (p_tolerance == 0.0) {
        EXPECT_EQ(Curve2dToText(p_a), Curve2dToText(p_b));
        return;
    }
    EXPECT_EQ(p_a->DynamicType(), p_b->DynamicType());
    EXPECT_NEAR(p_a->FirstParameter(), p_b->FirstParameter(), p_tolerance);
    EXPECT_NEAR(p_a->LastParameter(), p_b->LastParameter(), p_tolerance);
    // Sixteen steps give 17 points with both ends among them; on a span from 0 to 40 they lie 2.5
    // apart. Each curve is evaluated at the same parameter, so a curve of the same form but a
    // different parametrisation fails too.
    const int steps = 16;
    for (int k = 0; k <= steps; ++k) {
        const double u = p_a->FirstParameter() + (p_a->LastParameter() - p_a->FirstParameter()) * k / steps;
        EXPECT_LE(p_a->Value(u).Distance(p_b->Value(u)), p_tolerance) << "at " << u;
    }
}

// The sizes and the axis must match exactly, the solid within ExpectSameShape's tolerances, and
// the section curves within the tolerance passed in.
void ExpectSameBody(const CTubeCore &p_a, const CTubeCore &p_b, double p_sectionTolerance)
{
    EXPECT_EQ(p_a.Type(), p_b.Type());
    EXPECT_EQ(p_a.SizeZ(), p_b.SizeZ());
    EXPECT_EQ(p_a.SizeX(), p_b.SizeX());
    EXPECT_EQ(p_a.TubeLength(), p_b.TubeLength());
    EXPECT_EQ(p_a.CornerRadius(), p_b.CornerRadius());
    EXPECT_EQ(p_a.Thickness(), p_b.Thickness());
    EXPECT_EQ(p_a.SquareChamfer(), p_b.SquareChamfer());
    EXPECT_TRUE(p_a.Axis().Location().IsEqual(p_b.Axis().Location(), 0.0));
    EXPECT_TRUE(p_a.Axis().Direction().IsEqual(p_b.Axis().Direction(), 0.0));
    ExpectSameShape(p_a.Shape(), p_b.Shape(), "body");
    // The pairs hold pointers, so the outer and the inner section wire go through one loop without
    // being copied.
    for (const auto &pair : {std::make_pair(&p_a.Wire2d(), &p_b.Wire2d()),
                             std::make_pair(&p_a.InnerWire2d(), &p_b.InnerWire2d())}) {
        ASSERT_EQ(pair.first->CurveCount(), pair.second->CurveCount());
        for (int i = 0; i < pair.first->CurveCount(); ++i)
            ExpectSameSectionCurve(pair.first->curves[size_t(i)], pair.second->curves[size_t(i)], p_sectionTolerance);
    }
}

// The order matters: p_a is the document that was saved and p_b the one that was read, because
// some checks apply to p_b alone. The default tolerance of zero asks for section curves that are
// the same to the text.
void ExpectSameDocument(CTubeDocument &p_a, CTubeDocument &p_b, double p_sectionTolerance = 0.0)
{
    ExpectSameBody(p_a.GetTubeCore(), p_b.GetTubeCore(), p_sectionTolerance);
    EXPECT_EQ(p_a.IsSorted(), p_b.IsSorted());
    EXPECT_EQ(p_a.IsNestResult(), p_b.IsNestResult());
    // The wires are a plain vector; gathering them in edge lists lets ExpectSameSegments compare
    // them like any other path.
    CTubeEdgeList wiresA, wiresB;
    for (const PathSegment &wire : p_a.GetWires())
        wiresA.Append(wire);
    for (const PathSegment &wire : p_b.GetWires())
        wiresB.Append(wire);
    ExpectSameSegments(wiresA, wiresB, "wires");
    // Groups are paired by index and then checked by guid, so both documents must list them in the
    // same order.
    const auto groupsA = p_a.GetContourGroups();
    const auto groupsB = p_b.GetContourGroups();
    ASSERT_EQ(groupsA.size(), groupsB.size());
    for (size_t i = 0; i < groupsA.size(); ++i) {
        const std::string where = "group " + groupsA[i]->GetGuid().toStdString();
        EXPECT_EQ(groupsA[i]->GetGuid(), groupsB[i]->GetGuid());
        EXPECT_EQ(groupsA[i]->GetSortID(), groupsB[i]->GetSortID()) << where;
        // A group, and below it each contour, has to point back to the document that read it, not
        // to the one that was saved.
        EXPECT_EQ(groupsB[i]->Document(), &p_b);
        const auto contoursA = groupsA[i]->GetContours();
        const auto contoursB = groupsB[i]->GetContours();
        ASSERT_EQ(contoursA.size(), contoursB.size()) << where;
        for (size_t k = 0; k < contoursA.size(); ++k) {
            EXPECT_EQ(contoursB[k]->Document(), &p_b);
            ExpectSameContour(*contoursA[k], *contoursB[k], where + " contour " + std::to_string(k));
        }
    }
}

// Gives each test a temporary folder of its own, so tests can use the same file names without
// meeting each other's files. If the folder cannot be made, the assertion in SetUp keeps the test
// body from running.
class TubeGraphFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Turns a bare file name into the full path inside the folder; the file need not exist.
    std::string Path(const QString &p_name) const { return folder.filePath(p_name).toStdString(); }

    // The saved message, changed by p_change, written as a new file.
    std::string ChangedFile(const std::string &p_saved, const std::function<void(Vorlan::TubeDocument &)> &p_change,
                            const QString &p_name)
    {
        // Takes the full path of the saved file but a bare name for the new one, and returns the
        // new full path so that calls fit directly into the case tables. The message is parsed
        // afresh on every call, so changes never add up from one case to the next.
        Vorlan::TubeDocument message;
        EXPECT_TRUE(message.ParseFromString(ReadBytes(QString::fromStdString(p_saved))));
        p_change(message);
        std::string bytes;
        EXPECT_TRUE(message.SerializeToString(&bytes));
        WriteBytes(folder.filePath(p_name), bytes);
        return Path(p_name);
    }

    // The folder and everything in it are removed when the test object is destroyed.
    QTemporaryDir folder;
};

// The first group whose parent is a square with markers and a lead-in.
int SquareGroup(const Vorlan::TubeDocument &p_message)
{
    for (int i = 0; i < p_message.groups_size(); ++i) {
        const Vorlan::TubeContour &parent = p_message.groups(i).parent();
        // Two links are required because one refusal case changes the second of them. The cut-off
        // group is ruled out by its own flag.
        if (parent.has_guideline() && parent.microlinks_size() >= 2 && !parent.iscutoff())
            return i;
    }
    ADD_FAILURE() << "no square group";
    // The failure is already recorded; index 0 only lets the caller run on.
    return 0;
}

// The binary shape of a meshed box whose first triangulation claims 100
// million nodes and triangles: more than a reader may take.
std::string HugeTriangulation()
{
    TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    // The constructor does the meshing and stores the triangles in the box's own faces, so the
    // bytes written next contain a triangulation section.
    BRepMesh_IncrementalMesh mesh(box, 1.0);
    std::string bytes = ShapeToBytes(box);
    // The section header, not the end of "PolygonOnTriangulations".
    const std::string header = "Triangulations ";
    size_t at = bytes.find(header);
    // The longer section name ends in the same word, with an n right before it. Such hits are
    // skipped and the search goes on one character later.
    while (at != std::string::npos && at > 0 && bytes[at - 1] == 'n')
        at = bytes.find(header, at + 1);
    EXPECT_NE(at, std::string::npos);
    // The header's line ends after its own count. The first triangulation's binary data starts
    // right after that line feed, so counts is the offset of its node count and counts + 4 that of
    // its triangle count.
    const size_t counts = bytes.find('\n', at + header.size()) + 1;
    const int32_t huge = 100000000;
    // Two little-endian ints: the node count, then the triangle count.
    for (size_t k = 0; k < 2; ++k)
        std::memcpy(&bytes[counts + 4 * k], &huge, sizeof huge);
    return bytes;
}

// Turns the throwing form of the load into a text: the reason on failure, an empty string on
// success. Only std::runtime_error is caught; an exception of another kind leaves the helper and
// fails the test.
std::string LoadError(CTubeDocument &p_document, const std::string &p_path)
{
    try {
        p_document.LoadFromFile(p_path);
    } catch (const std::runtime_error &error) {
        return error.what();
    }
    return std::string();
}

} // namespace

TEST_F(TubeGraphFileTest, ReloadGivesAnEqualDocument)
{
    std::shared_ptr<CTubeDocument> saved = RichDocument();
    saved->SaveToFile(Path("part.tbf"));
    CTubeDocument loaded;
    loaded.LoadFromFile(Path("part.tbf"));
    ExpectSameDocument(*saved, loaded);

    // What was read saves and reads again to the same document.
    loaded.SaveToFile(Path("again.tbf"));
    CTubeDocument again;
    again.LoadFromFile(Path("again.tbf"));
    // The second copy is compared with the first document, not with the one in between, so small
    // differences may not build up over two rounds.
    ExpectSameDocument(*saved, again);
}

// The contours are built while the shapes still arrive, each group waiting
// for the shapes it asks for: groups that ask for the last shapes first open
// to the same document as groups read in the order of the shapes.
TEST_F(TubeGraphFileTest, GroupsAskingForTheLastShapesFirstOpenTheSame)
{
    std::shared_ptr<CTubeDocument> saved = RichDocument();
    saved->SaveToFile(Path("part.tbf"));
    const std::string reversed = ChangedFile(
        Path("part.tbf"),
        [](Vorlan::TubeDocument &p_message) {
            // Swapping the first half with the second turns the order round. With five groups, 0
            // and 4 change places, then 1 and 3, and 2 stays.
            const int count = p_message.groups_size();
            ASSERT_GT(count, 2);
            for (int i = 0; i < count / 2; ++i)
                p_message.mutable_groups()->SwapElements(i, count - 1 - i);
        },
        "reversed.tbf");
    CTubeDocument loaded;
    loaded.LoadFromFile(reversed);
    // Groups are compared index by index, so this also requires the loaded document to list them
    // in an order that does not depend on their order in the file.
    ExpectSameDocument(*saved, loaded);
}

// Opens on two threads at once (the GUI and a preview) share the reading
// thread of the shapes: each reads whole, the same document.
TEST_F(TubeGraphFileTest, OpensOnTwoThreadsBothReadWhole)
{
    std::shared_ptr<CTubeDocument> saved = RichDocument();
    saved->SaveToFile(Path("part.tbf"));
    CTubeDocument first;
    CTubeDocument second;
    QString firstReason;
    QString secondReason;
    // The thread works on the test's local variables by reference, so they have to outlive it, and
    // second and secondReason may be read only after the join.
    std::thread other([&] { EXPECT_TRUE(second.LoadFromFile(Path("part.tbf"), secondReason)); });
    // This has to be EXPECT: an ASSERT would return while the other thread is still joinable, and
    // destroying a joinable std::thread ends the whole program.
    EXPECT_TRUE(first.LoadFromFile(Path("part.tbf"), firstReason)) << firstReason.toStdString();
    other.join();
    EXPECT_TRUE(secondReason.isEmpty()) << secondReason.toStdString();
    ExpectSameDocument(*saved, first);
    ExpectSameDocument(*saved, second);
}

// protoc reads the file on its own, from the schema alone.
TEST_F(TubeGraphFileTest, ProtocDecodesEveryGroupContourAndAttribute)
{
    std::shared_ptr<CTubeDocument> saved = RichDocument();
    saved->SaveToFile(Path("part.tbf"));
    // The saved file is fed to protoc as standard input, which is where decoding reads the binary
    // message from. The program's own loading code has no part in the check.
    QProcess protoc;
    protoc.setStandardInputFile(folder.filePath("part.tbf"));
    protoc.start(PROTOC_EXECUTABLE, {"--decode=Vorlan.TubeDocument", "-I", PELMORA_SOURCE_DIR "/Graph",
                                     PELMORA_SOURCE_DIR "/Graph/TubeDocument.proto"});
    // Waits up to 120000 ms, two minutes. The exit code is asserted next, because after a failed
    // decode the text would be incomplete and the counts below would say little.
    ASSERT_TRUE(protoc.waitForFinished(120000));
    ASSERT_EQ(protoc.exitCode(), 0) << protoc.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(protoc.readAllStandardOutput());

    const auto groups = saved->GetContourGroups();
    // The text form indents nested messages by two spaces a level. Anchoring the pattern to the
    // start of a line counts top-level groups only; the pattern for children below asks for
    // exactly one level of indent.
    EXPECT_EQ(text.count(QRegularExpression("^groups \\{", QRegularExpression::MultilineOption)),
              int(groups.size()));
    int children = 0;
    for (const auto &group : groups) {
        EXPECT_TRUE(text.contains("guid: \"" + group->GetGuid() + "\"")) << group->GetGuid().toStdString();
        children += int(group->GetChildren().size());
    }
    EXPECT_EQ(text.count(QRegularExpression("^  children \\{", QRegularExpression::MultilineOption)), children);
    EXPECT_EQ(text.count(QRegularExpression("^wires \\{", QRegularExpression::MultilineOption)),
              int(saved->GetWires().size()));
    // These texts depend on the values set in RichDocument: 0.25 is the hole contour's offset, 7
    // the disabled child's sort number, and the location comes from the moved wire. A changed
    // value there needs the same change here.
    for (const char *field :
         {"bSorted: true", "isNestResult: true", "layerID: 3", "microLinks {", "coldPoints {", "guideLine {",
          "motionBounds {", "vel: 52", "innerEL {", "isWeldJoint: true", "bGuideLineLock: true", "bDirLock: true",
          "bGapLock: true", "bPrsEnable: true", "guideLineFixedHeight: true", "offset: 0.25", "bInnerCut: true",
          "sortID: 7", "groupID: ", "bEnableManu: true", "bEdgeGapExist: true", "bCoat: true", "offsetEL {",
          "weldJoint {", "weldJointShape {", "bXYPlnCut: true", "XYPlnCutNormal {", "bArray: true",
          "isPartsEndContour: true", "isCutOff: true", "flycut: true", "locationID: 1", "TShapeID: ", "attrib {",
          "rotationalCenter: ", "wire2d: ", "innerWire2d: ", "thickness: 2", "CASCADE Topology V"})
        EXPECT_TRUE(text.contains(field)) << field;
    // Every shape reference is to a shape the shape set holds.
    Vorlan::TubeDocument message;
    ASSERT_TRUE(message.ParseFromString(ReadBytes(folder.filePath("part.tbf"))));
    BRepTools_ShapeSet set(Standard_True);
    ShapeSetFromText(message.shapeset(), set);
    const QRegularExpression ids("TShapeID: (\\d+)");
    int references = 0;
    // The loop's step counts the references, so references ends as the number of matches. Ids
    // count from 1 up to the number of shapes in the set.
    for (auto match = ids.globalMatch(text); match.hasNext(); ++references) {
        const int id = match.next().captured(1).toInt();
        EXPECT_TRUE(id >= 1 && id <= set.NbShapes()) << id;
    }
    // Without this the loop above would also pass if the pattern matched nothing.
    EXPECT_GT(references, 20);
}

// Covers the document with neither groups nor wires, in which the body is the one thing that
// refers to shapes.
TEST_F(TubeGraphFileTest, BodyWithoutContoursKeepsItsBody)
{
    std::shared_ptr<CTubeDocument> saved = MakeTubeDocument(TubeKind::Obround, 1.5);
    saved->SaveToFile(Path("body.tbf"));
    CTubeDocument loaded;
    loaded.LoadFromFile(Path("body.tbf"));
    ExpectSameDocument(*saved, loaded);
    // Needed besides the comparison, since that accepts two null bodies as equal.
    EXPECT_FALSE(loaded.GetTubeCore().Shape().IsNull());
}

// Files from elsewhere that cannot be a part: each load fails with its
// reason, quickly and without harm, and the open document stays as it was.
TEST_F(TubeGraphFileTest, HostileFilesAreRefusedAndTheDocumentStays)
{
    std::shared_ptr<CTubeDocument> saved = RichDocument();
    saved->SaveToFile(Path("part.tbf"));
    const std::string good = Path("part.tbf");
    const std::string bytes = ReadBytes(folder.filePath("part.tbf"));

    // Half of a valid message: it starts correctly and breaks off.
    WriteBytes(folder.filePath("truncated.tbf"), bytes.substr(0, bytes.size() / 2));
    WriteBytes(folder.filePath("empty.tbf"), std::string());
    // The fixed seed gives the same 4096 bytes on every run, so the case cannot pass on one run
    // and fail on the next.
    std::mt19937 random(15);
    std::string noise(4096, '\0');
    for (char &byte : noise)
        byte = char(random());
    WriteBytes(folder.filePath("random.tbf"), noise);
    Vorlan::TubeDocument parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    // Counts the shapes in the good file, so that a case can ask for the id just past the last
    // one. If the set held 40 shapes, id 41 would be refused with a message that names both
    // numbers.
    const int shapeCount = [&] {
        BRepTools_ShapeSet set(Standard_True);
        ShapeSetFromText(parsed.shapeset(), set);
        return set.NbShapes();
    }();
    // Changes the first edge of the first group's parent contour. The reference is altered and the
    // shape set left alone, so the refusal has to come from checking ids against the set.
    auto firstEdge = [](Vorlan::TubeDocument &p_message) {
        return p_message.mutable_groups(0)->mutable_parent()->mutable_edgelist(0);
    };
    // A file to load and a piece of the message the load must give. The time-out is set only for
    // the shape text on which the reader loops; the other cases leave it at 0.
    struct Case
    {
        std::string path;
        std::string reason;
        int readerTimeoutMs = 0;
    };
    // Files that are broken as a whole come first, then references to wrong shapes or locations,
    // then shape texts the reader cannot take, then attributes. The changed files each start from
    // the good one and carry one kind of damage, so the expected reason can be tied to that
    // damage.
    std::vector<Case> cases = {
        {Path("missing.tbf"), "cannot be opened"},
        {Path("empty.tbf"), "the file is empty."},
        {Path("truncated.tbf"), "it is not a tube graph file."},
        {Path("random.tbf"), "it is not a tube graph file."},
        {ChangedFile(good, [&](auto &m) { firstEdge(m)->mutable_edge()->set_tshapeid(shapeCount + 1); }, "id.tbf"),
         "refers to shape " + std::to_string(shapeCount + 1) + ", but its shape set holds " +
             std::to_string(shapeCount) + " shapes."},
        {ChangedFile(good, [&](auto &m) { firstEdge(m)->mutable_edge()->set_tshapeid(-4); }, "negative.tbf"),
         "refers to shape -4"},
        {ChangedFile(good, [&](auto &m) { firstEdge(m)->mutable_edge()->set_tshapeid(0); }, "null.tbf"),
         "edge is null."},
        {ChangedFile(good, [&](auto &m) { m.mutable_wires(0)->mutable_edge()->set_tshapeid(m.wires(0).face().tshapeid()); },
                     "kind.tbf"),
         "is not an edge."},
        {ChangedFile(good, [&](auto &m) { m.mutable_wires(0)->mutable_face()->set_tshapeid(m.wires(0).edge().tshapeid()); },
                     "face.tbf"),
         "is not a face."},
        {ChangedFile(good, [&](auto &m) { m.mutable_wires(0)->mutable_edge()->set_locationid(1000000); }, "location.tbf"),
         "refers to location 1000000, but its shape set holds"},
        {ChangedFile(good, [&](auto &m) { m.mutable_wires(0)->mutable_edge()->set_locationid(-1); }, "negloc.tbf"),
         "refers to location -1"},
        {ChangedFile(good,
                     [&](auto &m) {
                         // Everything that holds or refers to shapes goes: the shape set, the
                         // body's own shape, the groups and the wires. The message stays well
                         // formed, so the load has to notice the absence itself.
                         m.clear_shapeset();
                         m.mutable_attrib()->clear_shape();
                         m.clear_groups();
                         m.clear_wires();
                     },
                     "shapeless.tbf"),
         "the file holds no shapes."},
        {ChangedFile(good, [&](auto &m) { m.set_shapeset(ReadBytes(ShapeSetFixtures + "refused_1.txt")); },
                     "refused.tbf"),
         "The shape reader failed"},
        {ChangedFile(good,
                     [&](auto &m) { m.mutable_attrib()->set_wire2d(0, ReadBytes(ShapeSetFixtures + "curve_crash_1.txt")); },
                     "curve.tbf"),
         "The shape reader crashed"},
        {ChangedFile(good, [&](auto &m) { m.set_shapeset(ReadBytes(ShapeSetFixtures + "hang_1.txt")); }, "hang.tbf"),
         "The shape reader did not finish", LoopingReadTimeoutMs},
        {ChangedFile(good, [&](auto &m) { m.mutable_attrib()->clear_attrs(); }, "attrs.tbf"), "attrsField size error."},
        {ChangedFile(good, [&](auto &m) { m.mutable_attrib()->add_rotationalcenter(1.0); }, "axis.tbf"),
         "this version tbf do not support rotation center."},
        {ChangedFile(good,
                     [&](auto &m) {
                         // The second group takes the guid of the first. Tests and callers find
                         // groups by guid, so it has to be unique within a document.
                         m.mutable_groups(1)->set_guid(m.groups(0).guid());
                     },
                     "guid.tbf"),
         "two groups have the guid"},
        {ChangedFile(good, [&](auto &m) { m.mutable_attrib()->set_attrs(2, NAN); }, "nansize.tbf"),
         "field \"tube width\" is not a number"},
        {ChangedFile(good, [&](auto &m) { m.mutable_attrib()->set_attrs(1, -5); }, "negsize.tbf"),
         "field \"tube length\" is negative"},
        {ChangedFile(good, [&](auto &m) { m.mutable_attrib()->set_rotationalcenter(4, NAN); }, "nanaxis.tbf"),
         "field \"rotation axis\" is not a number"},
        {ChangedFile(good, [&](auto &m) { m.mutable_attrib()->set_shape(HugeTriangulation()); }, "mesh.tbf"),
         "The shape reader failed"},
    };
    // Contour values out of the ranges the contour keeps: the load names the
    // file, the group, the contour and the field.
    const int square = SquareGroup(parsed);
    const std::string squareGuid = parsed.groups(square).guid();
    const auto squareParent = [square](Vorlan::TubeDocument &p_message) {
        return p_message.mutable_groups(square)->mutable_parent();
    };
    // The name becomes the file name, and field is the message from the field's name onwards. It
    // therefore includes the quote that closes the name; the opening one is added where the case
    // is turned into a Case.
    struct ContourCase
    {
        const char *name;
        std::function<void(Vorlan::TubeContour &)> change;
        std::string field;
    };
    // The values are judged against a contour of length 40: a start at 1000 lies beyond its end,
    // and a gap of 1000 is not shorter than the contour. List fields are reported with their index
    // from 0, so changing the second link gives microLinks[1].
    const std::vector<ContourCase> contourCases = {
        {"gapnan", [](auto &c) { c.set_gap(NAN); }, "gap\" is not a number"},
        {"gaplong", [](auto &c) { c.set_gap(1000); }, "gap\" is 1000, not shorter"},
        {"startbeyond", [](auto &c) { c.mutable_startpoint()->set_natura(1000); }, "startPoint\" lies at 1000"},
        {"startnegative", [](auto &c) { c.mutable_startpoint()->set_natura(-3); }, "startPoint\" lies at -3"},
        {"startmax0", [](auto &c) { c.mutable_startpoint()->set_maxnatura(0); },
         "startPoint\" is measured on a length of 0"},
        {"offsetnopath", [](auto &c) { c.set_offset(0.5); c.clear_offsetel(); }, "offset\" is 0.5 without"},
        {"layer99", [](auto &c) { c.set_layerid(99); }, "layerID\" is 99"},
        {"microlink", [](auto &c) { c.mutable_microlinks(1)->set_natura(1e9); }, "microLinks[1]\" lies at 1e+09"},
        {"coldpoint", [](auto &c) { c.mutable_coldpoints(0)->set_natura(NAN); }, "coldPoints[0]\" is not a number"},
        {"bound", [](auto &c) { c.mutable_motionbounds(0)->set_vel(-1); },
         "motionBounds[0]\" has a negative limit"},
        {"arc0", [](auto &c) { c.mutable_guideline()->set_type(1); c.mutable_guideline()->set_angle(0); },
         "guideLine\" of type 1, length"},
        {"arcneg", [](auto &c) { c.mutable_guideline()->set_type(1); c.mutable_guideline()->set_angle(-0.5); },
         "guideLine\" of type 1, length"},
        {"leadin0", [](auto &c) { c.mutable_guideline()->set_length(0); }, "guideLine\" of type"},
    };
    for (const ContourCase &test : contourCases) {
        const std::string path = ChangedFile(
            good, [&](auto &m) { test.change(*squareParent(m)); }, QString(test.name) + ".tbf");
        // For gapnan the expected text becomes: group, the guid, parent contour: field "gap" is
        // not a number. It checks the place as well as the reason.
        cases.push_back({path, "group " + squareGuid + ", parent contour: field \"" + test.field});
    }

    // The open document: what must survive every failed load.
    CTubeDocument open;
    open.LoadFromFile(good);
    // All cases load into the same document one after another, so harm done by any of them would
    // still show in the comparison after the loop.
    for (const Case &test : cases) {
        // Made anew in each round, before the load it is meant for.
        const ReaderBaseTimeout timeout(test.readerTimeoutMs);
        const std::string error = LoadError(open, test.path);
        // If a bad file loads after all, error is empty and the search for the reason fails, so a
        // wrongly accepted file is caught here too.
        EXPECT_NE(error.find(test.reason), std::string::npos) << test.path << ": " << error;
        EXPECT_NE(error.find(test.path), std::string::npos) << error;
    }
    ExpectSameDocument(*saved, open);
}

TEST_F(TubeGraphFileTest, FailedSaveKeepsTheOldFileAndIsReported)
{
    std::shared_ptr<CTubeDocument> document = RichDocument();
    document->SaveToFile(Path("part.tbf"));
    const std::string before = ReadBytes(folder.filePath("part.tbf"));

    // A conversion that fails half-way writes nothing.
    auto broken = std::make_shared<CContourGroup>();
    // A default-made group has been given no contour, and the document cannot be saved while it
    // holds this group.
    document->AddGroup(broken);
    EXPECT_THROW(document->SaveToFile(Path("part.tbf")), std::runtime_error);
    // Compared byte by byte: the old file must be untouched, not merely still readable.
    EXPECT_EQ(ReadBytes(folder.filePath("part.tbf")), before);
    // The group has to go again, or the good save at the end would fail as well.
    document->RemoveGroup(broken->GetGuid());

    // Places that cannot hold the file.
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.tbf"));
    for (const std::string &path : {Path("folder.tbf"), Path("no/such/folder/part.tbf")})
        EXPECT_THROW(document->SaveToFile(path), std::runtime_error) << path;
    // The listing leaves out folders, so folder.tbf does not appear. A leftover partial or
    // temporary file from the failed saves would.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"part.tbf"});

    // A good save replaces the file whole.
    document->SetSorted(false);
    document->SaveToFile(Path("part.tbf"));
    CTubeDocument loaded;
    loaded.LoadFromFile(Path("part.tbf"));
    EXPECT_FALSE(loaded.IsSorted());
}

// Saves on two threads at once (the GUI and the backup writer) each fill
// their own shape set: every file reads back whole.
TEST_F(TubeGraphFileTest, SavesOnTwoThreadsDoNotMix)
{
    std::shared_ptr<CTubeDocument> rich = RichDocument();
    std::shared_ptr<CTubeDocument> plain = MakeTubeDocument(TubeKind::Round, 2.0);
    // An open contour of a single edge at the top of the round tube, so that the second document
    // has a group too but a much smaller shape set than the first.
    plain->CreateGroupFromEdges(MakePolyline({gp_Pnt(-5, 40, 30), gp_Pnt(5, 40, 30)}));
    // Each document is first saved alone, and its bytes serve as the reference. This relies on a
    // save giving the same bytes each time for an unchanged document.
    const std::string richBytes = [&] {
        rich->SaveToFile(Path("rich.tbf"));
        return ReadBytes(folder.filePath("rich.tbf"));
    }();
    const std::string plainBytes = [&] {
        plain->SaveToFile(Path("plain.tbf"));
        return ReadBytes(folder.filePath("plain.tbf"));
    }();
    // Each thread saves its own document, and the prefixes keep the names apart: r0 to r5 and p0
    // to p5. What the threads may share is only what the saving code itself shares.
    auto saveMany = [&](CTubeDocument *p_document, const QString &p_prefix) {
        for (int i = 0; i < 6; ++i)
            p_document->SaveToFile(Path(p_prefix + QString::number(i) + ".tbf"));
    };
    std::thread first(saveMany, rich.get(), "r");
    std::thread second(saveMany, plain.get(), "p");
    first.join();
    second.join();
    // Shapes or ids of one document that slipped into the other's file would change its bytes.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ReadBytes(folder.filePath("r" + QString::number(i) + ".tbf")), richBytes) << i;
        EXPECT_EQ(ReadBytes(folder.filePath("p" + QString::number(i) + ".tbf")), plainBytes) << i;
    }
}

// Faces and edges of imported parts carry mirrored placements (a negative
// determinant): a document holding such shapes saves and opens again, shape
// for shape and attribute for attribute.
TEST_F(TubeGraphFileTest, MirroredPlacementsOpenAgain)
{
    std::shared_ptr<CTubeDocument> saved = RichDocument();
    gp_Trsf mirror;
    // Mirrors in the plane x = 0, so the corner (5, 30) goes to (-5, 30). The plane form is
    // needed: a mirror about an axis is a half turn, whose determinant is positive.
    mirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
    ASSERT_LT(mirror.VectorialPart().Determinant(), 0.0);
    const TopLoc_Location mirrored(mirror);

    // A wire and a contour on the top wall, each edge placed by the mirror.
    const double z = TopZ(TubeKind::Rectangle);
    const CTubeEdgeList square = MakePolyline({gp_Pnt(5, 30, z), gp_Pnt(15, 30, z), gp_Pnt(15, 40, z),
                                               gp_Pnt(5, 40, z), gp_Pnt(5, 30, z)});
    CTubeEdgeList placed;
    // The last argument tells Moved not to throw on a placement that is not a plain movement; with
    // the check on, a mirror would be refused.
    for (const PathSegment &segment : square.Segments())
        placed.Append(PathSegment(TopoDS::Edge(segment.Edge().Moved(mirrored, Standard_False))));
    placed.UpdateLengths();
    // Makes sure the mirror is kept in the edge's location. Had it been worked into the geometry
    // instead, the test would pass without trying what it is for.
    ASSERT_LT(placed.Segment(0).Edge().Location().Transformation().VectorialPart().Determinant(), 0.0);
    std::vector<PathSegment> wires = saved->GetWires();
    // One mirrored edge also goes in as a wire, because wires and contours are stored in separate
    // parts of the message.
    wires.push_back(placed.Segment(0));
    saved->SetWires(wires);
    saved->CreateGroupFromEdges(placed)->SetSortID(9);

    saved->SaveToFile(Path("mirrored.tbf"));
    CTubeDocument loaded;
    // The empty string means the load succeeded; otherwise the comparison prints the reason.
    ASSERT_EQ(LoadError(loaded, Path("mirrored.tbf")), std::string());
    ExpectSameDocument(*saved, loaded);
}

// Parts imported from IGES files of the modelling library's own writer carry
// placements of every kind, mirrored ones among them: each saved part opens
// again as it was saved.
TEST_F(TubeGraphFileTest, ImportedIgesPartsOpenAgainAsSaved)
{
    // The stretch direction is found by the import; profiles take the profile hint.
    const int findDirection = 3;
    const std::vector<std::pair<const char *, int>> parts = {
        {"round_z", 0}, {"rect_turned30", 0}, {"obround_y", 0}, {"holed_crosscut", 0},
        {"angle_l", 1}, {"channel_u", 1}, {"beam_h", 1}};
    // The trace adds the part's name to every failure inside the loop, including those in the
    // shared helpers. An ASSERT here ends the test, so the parts after a failing one are not
    // tried.
    for (const auto &[part, hint] : parts) {
        SCOPED_TRACE(part);
        CTubeDocument imported;
        IgesTubeRecognizer recognizer;
        ASSERT_TRUE(recognizer.OpenIgesTube(iges_test::PartPath(QString::fromLatin1(part)), findDirection, hint,
                                            &imported));
        const std::string path = Path(QString::fromLatin1(part) + QStringLiteral(".tbf"));
        QString reason;
        ASSERT_TRUE(imported.SaveToFile(path, reason)) << reason.toStdString();
        CTubeDocument loaded;
        ASSERT_TRUE(loaded.LoadFromFile(path, reason)) << reason.toStdString();
        // Section curves fitted by the import may carry directions a last bit
        // off unit length.
        const double sectionTolerance = 1e-12;
        // The tolerance reaches the section curves only; everything else is compared as strictly
        // as in the other tests.
        ExpectSameDocument(imported, loaded, sectionTolerance);
    }
}

// The forms for callers that must not throw (slots, the backup thread): a
// failure is a false result with its reason, the document and the file stay;
// the document knows the file it was read from and saved to.
TEST_F(TubeGraphFileTest, LoadAndSaveReportFailureByResult)
{
    std::shared_ptr<CTubeDocument> saved = RichDocument();
    // A document that has been neither saved nor loaded has no path.
    EXPECT_EQ(saved->GetFilePath(), std::string());
    QString reason;
    ASSERT_TRUE(saved->SaveToFile(Path("part.tbf"), reason)) << reason.toStdString();
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_EQ(saved->GetFilePath(), Path("part.tbf"));

    CTubeDocument open;
    ASSERT_TRUE(open.LoadFromFile(Path("part.tbf"), reason)) << reason.toStdString();
    EXPECT_EQ(open.GetFilePath(), Path("part.tbf"));

    // The reason has to name both the file and the cause, since this form gives the caller nothing
    // else to show.
    EXPECT_FALSE(open.LoadFromFile(Path("missing.tbf"), reason));
    EXPECT_TRUE(reason.contains("missing.tbf")) << reason.toStdString();
    EXPECT_TRUE(reason.contains("cannot be opened")) << reason.toStdString();
    // A failed load keeps the old path together with the old content, so a later save would not go
    // to the file that could not be read.
    EXPECT_EQ(open.GetFilePath(), Path("part.tbf"));
    ExpectSameDocument(*saved, open);

    // The parent folder does not exist, and the save must not create it or the file.
    const std::string blocked = Path("no-such-folder/part.tbf");
    EXPECT_FALSE(open.SaveToFile(blocked, reason));
    EXPECT_TRUE(reason.contains("cannot be saved")) << reason.toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(blocked)));
    // The path is taken over only by a save that succeeds.
    EXPECT_EQ(open.GetFilePath(), Path("part.tbf"));
}

// The edges of a read file are linked to the reading document's own section
// profiles, each on the section curve a fresh lookup finds.
TEST_F(TubeGraphFileTest, ReadEdgesLieOnTheSectionCurvesOfTheReadingDocument)
{
    std::shared_ptr<CTubeDocument> saved = RichDocument();
    saved->SaveToFile(Path("part.tbf"));
    CTubeDocument loaded;
    loaded.LoadFromFile(Path("part.tbf"));
    CTubeCore &tube = loaded.GetTubeCore();
    // Addresses of the loaded document's own profiles. A segment that still pointed to a profile
    // of another document would not be among them and could outlive what it points to.
    const std::vector<CSectionProfile *> ownProfiles = {&tube.OuterProfile(), &tube.InnerProfile()};
    int linked = 0;
    for (const std::shared_ptr<CTubeContour> &contour : loaded.GetAllContours()) {
        for (const CTubeEdgeList *list : {&contour->EdgeList(), &contour->InnerEdgeList(), &contour->OffsetEdgeList(),
                                          &contour->WeldJoint()}) {
            for (const PathSegment &segment : list->Segments()) {
                // Segments without a profile have no link to check and are passed over; linked
                // counts those that are checked.
                if (!segment.SectionProfile())
                    continue;
                ++linked;
                ASSERT_NE(std::find(ownProfiles.begin(), ownProfiles.end(), segment.SectionProfile()),
                          ownProfiles.end());
                // Built from the same edge, face and profile, this segment looks up its section
                // curve anew, so its index is the one the loaded segment must have.
                const PathSegment fresh(segment.Edge(), segment.Face(), segment.SectionProfile());
                EXPECT_EQ(segment.SectionIndex(), fresh.SectionIndex());
            }
        }
    }
    // Guards against passing with few or no linked segments, in which case the checks above would
    // have tested next to nothing.
    EXPECT_GT(linked, 8);
}
