// The commands that set attributes of the selected contours and those that
// move them over the tube surface: their own rules.

#include "DocumentComparison.h"
#include "SelectionEditFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/EdgeWireframe.h"
#include "Graph/OffsetShape.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "PresentationLook.h"
#include "TubeFixtures.h"
#include "view/BDirRotateCmd.h"
#include "view/CommandHistory.h"
#include "view/ContourGapCmd.h"
#include "view/ContourHGapCmd.h"
#include "view/InnerContourCutCmd.h"
#include "view/OffsetContourCmd.h"
#include "view/XDirTranslateCmd.h"
#include "view/YDirTranslateCmd.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <AIS_TextLabel.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {

gp_Pnt FirstCorner(const CTubeContour &p_contour)
{
    const PathSegment &edge = p_contour.EdgeList().Segment(0);
    return edge.PointAt(edge.FirstParameter());
}

::testing::AssertionResult Near(const gp_Pnt &p_expected, const gp_Pnt &p_actual)
{
    if (p_expected.Distance(p_actual) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p_actual.X() << ", " << p_actual.Y() << ", " << p_actual.Z()
                                         << ") instead of (" << p_expected.X() << ", " << p_expected.Y() << ", "
                                         << p_expected.Z() << ")";
}

// The texts of the labels the view shows, and how many objects it shows.
struct ShownLabels
{
    std::vector<QString> texts;
    int objects = 0;
};

ShownLabels LabelsShownIn(const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    AIS_ListOfInteractive objects;
    p_context->DisplayedObjects(objects);
    ShownLabels shown;
    shown.objects = objects.Size();
    for (const opencascade::handle<AIS_InteractiveObject> &object : objects) {
        if (const auto label = opencascade::handle<AIS_TextLabel>::DownCast(object)) {
            shown.texts.push_back(QString::fromUtf16(reinterpret_cast<const ushort *>(label->Text().ToExtString()),
                                                     label->Text().Length()));
        }
    }
    return shown;
}

} // namespace

// ---- attributes ----

TEST_F(SelectionEditTest, AGapIsSetOnTheSelectionAndUndoneContourByContour)
{
    single->SetGap(1.5);
    widget->SetContourGroupSelectMode(SingleContourSelect);
    SelectOnly({single, child});
    auto command = std::dynamic_pointer_cast<CContourGapCmd>(Start(std::make_shared<CContourGapCmd>(widget.get(), 2.5)));
    EXPECT_EQ(Recorded(), 1);
    EXPECT_DOUBLE_EQ(single->GetGap(), 2.5);
    EXPECT_DOUBLE_EQ(child->GetGap(), 2.5);
    EXPECT_DOUBLE_EQ(parent->GetGap(), 0.0);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(single->GetGap(), 1.5);
    EXPECT_DOUBLE_EQ(child->GetGap(), 0.0);
}

TEST_F(SelectionEditTest, AGapTheContourRefusesIsKeptTheSameBeforeAndAfter)
{
    single->SetGap(1.5);
    single->SetGapLock(true);
    SelectOnly({single});
    auto command = std::dynamic_pointer_cast<CContourGapCmd>(Start(std::make_shared<CContourGapCmd>(widget.get(), 2.5)));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->After().size(), 1u);
    EXPECT_DOUBLE_EQ(command->Before().front().second, 1.5);
    EXPECT_DOUBLE_EQ(command->After().front().second, 1.5);
}

TEST_F(SelectionEditTest, WithNothingSelectedAnAttributeCommandChangesNothingAndIsRecorded)
{
    widget->ClearSelected();
    Start(std::make_shared<CInnerContourCutCmd>(widget.get(), true));
    EXPECT_EQ(Recorded(), 1);
    for (CTubeContour *contour : CutOrder())
        EXPECT_FALSE(contour->IsInnerCut());
}

TEST_F(SelectionEditTest, UndoOfAnEdgeGapPutsTheOldGapBackPastTheLockAndKeepsTheLock)
{
    widget->SetContourGroupSelectMode(SingleContourSelect);
    single->SetEdgeGapExist(true);
    single->SetGap(1.0);
    SelectOnly({single, parent});
    Start(std::make_shared<CContourHGapCmd>(widget.get(), 3.0, true));
    EXPECT_DOUBLE_EQ(single->GetGap(), 3.0);
    EXPECT_DOUBLE_EQ(parent->GetGap(), 0.0) << "a contour without edge gaps is no target";
    single->SetGapLock(true);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(single->GetGap(), 1.0);
    EXPECT_TRUE(single->IsGapLock());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(single->GetGap(), 3.0);
    EXPECT_TRUE(single->IsGapLock());
}

TEST_F(SelectionEditTest, ClearingAnOffsetAndUndoingItGivesTheOffsetPathBack)
{
    SelectOnly({single});
    ASSERT_TRUE(single->SetOffset(0.5));
    const double offsetLength = single->OffsetEdgeList().Length();
    ASSERT_GT(offsetLength, 0.0);
    Start(std::make_shared<COffsetContourCmd>(widget.get(), 0.0));
    EXPECT_DOUBLE_EQ(single->GetOffset(), 0.0);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(single->GetOffset(), 0.5);
    EXPECT_NEAR(single->OffsetEdgeList().Length(), offsetLength, 1e-9);
}

// The fixture's tube is longer than its contours, as a part read from a
// file whose cut-offs lie short of its ends: the offset moves nothing of the
// contours' extent and so leaves the tube's length and its body label as
// they were, through the offset, its undo and its redo; the view shows the
// offset paths (the selected groups' three contours) only while they are
// set, nothing left over from an earlier step.
TEST_F(SelectionEditTest, AnOffsetKeepsTheTubeLengthAndNothingStaleStaysShown)
{
    SelectOnly({single, child});
    ASSERT_EQ(widget->SelectedContours().size(), 3u);
    const CTubeCore &tube = document->GetTubeCore();
    const double length = tube.TubeLength();
    const QString label = tube.Description();
    double x0, y0, z0, x1, y1, z1;
    document->GetContoursBox().Get(x0, y0, z0, x1, y1, z1);
    ASSERT_GT(length, y1 - y0 + 1.0) << "the tube is longer than its contours";
    const ShownLabels atStart = LabelsShownIn(widget->Context());
    ASSERT_EQ(std::count(atStart.texts.begin(), atStart.texts.end(), label), 1) << "the fixture shows its body label";
    for (const double offset : {0.5, -0.2}) {
        Start(std::make_shared<COffsetContourCmd>(widget.get(), offset));
        const struct
        {
            const char *step;
            std::function<void()> run;
            int addedPaths;
        } steps[] = {
            {"done", [] {}, 3},
            {"undone", [] { CCommandHistory::Instance()->Undo(); }, 0},
            {"redone", [] { CCommandHistory::Instance()->Redo(); }, 3},
            {"undone again", [] { CCommandHistory::Instance()->Undo(); }, 0},
        };
        for (const auto &step : steps) {
            step.run();
            EXPECT_DOUBLE_EQ(tube.TubeLength(), length) << offset << " " << step.step;
            const ShownLabels shown = LabelsShownIn(widget->Context());
            EXPECT_EQ(std::count(shown.texts.begin(), shown.texts.end(), label), 1) << offset << " " << step.step;
            EXPECT_EQ(shown.texts.size(), atStart.texts.size()) << offset << " " << step.step;
            EXPECT_EQ(shown.objects, atStart.objects + step.addedPaths) << offset << " " << step.step;
        }
    }
}

// One contour whose offset cannot be computed (its inner cut runs straight
// out of the surface, where the offset has no side) fails the whole offset:
// the failure is reported as every failed edit is, and no contour, before it
// in the selection or after, is changed, so nothing is left without undo.
TEST_F(SelectionEditTest, AnOffsetThatFailsForOneContourChangesNone)
{
    SelectOnly({single, child});
    std::vector<CTubeContour *> order;
    for (CTubeContour *contour : widget->SelectedContours())
        if (std::find(order.begin(), order.end(), contour) == order.end())
            order.push_back(contour);
    ASSERT_EQ(order.size(), 3u);
    for (CTubeContour *contour : order)
        ASSERT_TRUE(contour->SetOffset(0.25));
    // The last one fails: the ones before it in the selection would change first.
    CTubeContour *failing = order.back();
    const double y = FirstCorner(*failing).Y();
    CTubeEdgeList outward;
    for (const auto &[from, to] : {std::pair{gp_Pnt(-10, y, 20), gp_Pnt(-10, y, 26)},
                                   std::pair{gp_Pnt(-10, y, 26), gp_Pnt(-4, y, 20)},
                                   std::pair{gp_Pnt(-4, y, 20), gp_Pnt(-10, y, 20)}})
        outward.Append(PathSegment(BRepBuilderAPI_MakeEdge(from, to).Edge()));
    outward.UpdateLengths();
    failing->SetInnerCutData(true, outward);
    const DocumentRecord before = RecordOf(*document);
    messages.clear();

    Start(std::make_shared<COffsetContourCmd>(widget.get(), 0.5));
    EXPECT_EQ(MessagesWith("Command Error: ").size(), 1u);
    EXPECT_TRUE(SameDocument(before, RecordOf(*document)));
    for (const CTubeContour *contour : order)
        EXPECT_EQ(contour->GetOffset(), 0.25);
    EXPECT_EQ(Recorded(), 0);
}

// ---- moves ----

TEST_F(SelectionEditTest, AMoveTooSmallToSeeStaysPendingAndIsNotRecorded)
{
    SelectOnly({single});
    for (const auto &command : {std::shared_ptr<GraphOperateCommand>(std::make_shared<CYDirTranslateCmd>(widget.get(), 5e-5)),
                                std::shared_ptr<GraphOperateCommand>(std::make_shared<CXDirTranslateCmd>(widget.get(), -5e-5)),
                                std::shared_ptr<GraphOperateCommand>(std::make_shared<CBDirRotateCmd>(widget.get(), 9e-5))}) {
        Start(command);
        EXPECT_TRUE(command->IsPending());
        EXPECT_EQ(widget->GetGraphOperateCmd(), command);
    }
    EXPECT_EQ(Recorded(), 0);
    EXPECT_TRUE(Near(gp_Pnt(-10, 20, 20), FirstCorner(*single)));
}

TEST_F(SelectionEditTest, AnAxisMoveOfAGroupIsUndoneToTheExactPlaceAndTheLengthFollows)
{
    SelectOnly({child});
    const double length = document->UpdateContoursLength();
    Start(std::make_shared<CYDirTranslateCmd>(widget.get(), 25.0));
    EXPECT_TRUE(Near(gp_Pnt(-10, 65, 20), FirstCorner(*parent)));
    EXPECT_TRUE(Near(gp_Pnt(-10, 85, 20), FirstCorner(*child)));
    EXPECT_TRUE(Near(gp_Pnt(-10, 20, 20), FirstCorner(*single)));
    EXPECT_DOUBLE_EQ(document->GetTubeCore().TubeLength(), length + 25.0);
    std::vector<CTubeContour *> selected = widget->SelectedContours();
    std::sort(selected.begin(), selected.end());
    std::vector<CTubeContour *> pair{parent, child};
    std::sort(pair.begin(), pair.end());
    EXPECT_EQ(selected, pair) << "the moved group is selected again";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Near(gp_Pnt(-10, 40, 20), FirstCorner(*parent)));
    EXPECT_TRUE(Near(gp_Pnt(-10, 60, 20), FirstCorner(*child)));
    EXPECT_DOUBLE_EQ(document->GetTubeCore().TubeLength(), length);
}

TEST_F(SelectionEditTest, ARotationAboutTheAxisIsUndoneByTheInverseRotation)
{
    widget->SetContourGroupSelectMode(SingleContourSelect);
    SelectOnly({single});
    Start(std::make_shared<CBDirRotateCmd>(widget.get(), M_PI / 2));
    const gp_Pnt turned = FirstCorner(*single);
    EXPECT_NEAR(turned.Y(), 20.0, 1e-9);
    EXPECT_NEAR(std::hypot(turned.X(), turned.Z()), std::hypot(-10.0, 20.0), 1e-9);
    EXPECT_GT(std::fabs(turned.Z() - 20.0), 1.0);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_LT(FirstCorner(*single).Distance(gp_Pnt(-10, 20, 20)), 1e-9);
}

// The X move slides a contour along its face only while it stays on it.
struct FaceShiftCase
{
    const char *name;
    double distance;
    double expectedShift;
};

class FaceShiftCases : public SelectionEditTest, public ::testing::WithParamInterface<FaceShiftCase>
{
};

TEST_P(FaceShiftCases, SlideTheContourAlongItsFaceOrLeaveIt)
{
    widget->SetContourGroupSelectMode(SingleContourSelect);
    SelectOnly({single});
    Start(std::make_shared<CXDirTranslateCmd>(widget.get(), GetParam().distance));
    EXPECT_EQ(Recorded(), 1) << "recorded also when nothing moves";
    EXPECT_TRUE(Near(gp_Pnt(-10 + GetParam().expectedShift, 20, 20), FirstCorner(*single)));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Near(gp_Pnt(-10, 20, 20), FirstCorner(*single)));
}

// The contour spans x -10 to 10 on the top wall, whose flat part ends
// 4 mm (the corner radius) short of the 60 mm width.
INSTANTIATE_TEST_SUITE_P(Moves, FaceShiftCases,
                         ::testing::Values(FaceShiftCase{"Right", 5.0, 5.0}, FaceShiftCase{"Left", -7.5, -7.5},
                                           FaceShiftCase{"UpToTheFaceEnd", 16.0, 16.0},
                                           FaceShiftCase{"PastTheFaceEnd", 16.01, 0.0},
                                           FaceShiftCase{"FarPastTheFaceEnd", -40.0, 0.0}),
                         [](const ::testing::TestParamInfo<FaceShiftCase> &p_info) { return std::string(p_info.param.name); });

TEST_F(SelectionEditTest, TheXMoveMovesAGroupOnlyWhenEveryContourMayMove)
{
    SelectOnly({parent});
    Start(std::make_shared<CXDirTranslateCmd>(widget.get(), 4.0));
    EXPECT_TRUE(Near(gp_Pnt(-6, 40, 20), FirstCorner(*parent)));
    EXPECT_TRUE(Near(gp_Pnt(-6, 60, 20), FirstCorner(*child)));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Near(gp_Pnt(-10, 60, 20), FirstCorner(*child)));
}

TEST(FaceShiftTransform, RefusesARoundTubeAndAContourReachingOverAnEdgeOfTheSection)
{
    HoleFixture round = MakeHoleFixture(TubeKind::Round, 5.0, 2.0);
    auto onRound = round.document->CreateGroupFromEdges(round.outer);
    gp_Trsf shift;
    EXPECT_FALSE(FaceShiftTransform(*onRound->GetParent(), 1.0, shift));

    // A path from the top wall over the rounded corner down the side wall.
    auto rectangle = MakeTubeDocument(TubeKind::Rectangle, 2.0);
    CTubeEdgeList overTheEdge;
    overTheEdge.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(20, 40, 20), gp_Pnt(25, 40, 20)).Edge()));
    overTheEdge.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(30, 40, 15), gp_Pnt(30, 40, 10)).Edge()));
    overTheEdge.UpdateLengths();
    EXPECT_FALSE(FaceShiftTransform(CTubeContour(rectangle.get(), overTheEdge), 1.0, shift));
    // Each piece alone lies on its face and slides along it.
    CTubeEdgeList onSide;
    onSide.Append(overTheEdge.Segment(1));
    onSide.UpdateLengths();
    ASSERT_TRUE(FaceShiftTransform(CTubeContour(rectangle.get(), onSide), 1.0, shift));
    EXPECT_NEAR(std::fabs(gp_Pnt(0, 0, 0).Transformed(shift).Z()), 1.0, 1e-12);

    HoleFixture top = MakeHoleFixture(TubeKind::Rectangle, 6.0, 2.0);
    auto onTop = top.document->CreateGroupFromEdges(top.outer);
    ASSERT_TRUE(FaceShiftTransform(*onTop->GetParent(), 1.0, shift));
    EXPECT_TRUE(Near(gp_Pnt(1, 0, 0), gp_Pnt(0, 0, 0).Transformed(shift)) ||
                Near(gp_Pnt(-1, 0, 0), gp_Pnt(0, 0, 0).Transformed(shift)));
}

// The offset computes the contours' paths side by side and sets them one
// after the other: the document and the reported gaps must be those of
// setting the offset on one contour after the other.  Next to the fixture's
// three rectangles, two columns of twelve, some narrower than twice the
// offset, so that on one side of them no path is left and the earlier offset
// stays.  The second offset starts where the first one left the document.
TEST_F(SelectionEditTest, TheOffsetOfManyContoursAtOnceEqualsOneAfterTheOther)
{
    for (int row = 0; row < 12; ++row) {
        const double depth = 1.5 + row % 4;
        for (const double x : {-24.0, 14.0})
            document->CreateGroupFromEdges(RectangleOnTopFace(x, 2.0 + 8.0 * row, 12.0, depth));
    }
    service->SetDocument(document);
    std::vector<CTubeContour *> all = CutOrder();
    ASSERT_EQ(all.size(), 27u);
    for (CTubeContour *contour : all)
        ASSERT_TRUE(contour->SetOffset(0.25));
    const QString gap = QStringLiteral("Kerf offset failed");
    int keptEarlier = 0;
    for (const double offset : {1.0, -1.0}) {
        SelectOnly(all);
        std::vector<CTubeContour *> order;
        for (CTubeContour *contour : widget->SelectedContours())
            if (std::find(order.begin(), order.end(), contour) == order.end())
                order.push_back(contour);
        ASSERT_EQ(order.size(), all.size()) << offset;
        const DocumentRecord before = RecordOf(*document);
        const size_t gapsBefore = MessagesWith(gap).size();

        Start(std::make_shared<COffsetContourCmd>(widget.get(), offset));
        const DocumentRecord atOnce = RecordOf(*document);
        const std::vector<QString> allGaps = MessagesWith(gap);
        const std::vector<QString> gapsAtOnce(allGaps.begin() + long(gapsBefore), allGaps.end());
        for (const CTubeContour *contour : order)
            keptEarlier += contour->GetOffset() != offset;
        CCommandHistory::Instance()->Undo();
        ASSERT_TRUE(SameDocument(before, RecordOf(*document))) << offset;

        const size_t gapsBeforeOneByOne = MessagesWith(gap).size();
        for (CTubeContour *contour : order)
            contour->SetOffset(offset);
        const std::vector<QString> allAfter = MessagesWith(gap);
        EXPECT_TRUE(SameDocument(RecordOf(*document), atOnce)) << offset;
        EXPECT_EQ(std::vector<QString>(allAfter.begin() + long(gapsBeforeOneByOne), allAfter.end()), gapsAtOnce)
            << offset;
    }
    EXPECT_GT(keptEarlier, 0) << "a contour narrower than the offset keeps its earlier one";
}

// The offset's tasks mesh the paths they compute for drawing, each its own:
// no edge or vertex of a path is another path's or a contour's, and each
// path carries, bit for bit, the polygons that drawing a copy of its edges
// meshes on this thread.
TEST_F(SelectionEditTest, OffsetPathsMeshedByTheOffsetTasksEqualThoseMeshedWhereDrawn)
{
    for (int row = 0; row < 8; ++row) {
        for (const double x : {-24.0, 14.0})
            document->CreateGroupFromEdges(RectangleOnTopFace(x, 2.0 + 8.0 * row, 12.0, 4.0));
    }
    service->SetDocument(document);
    const std::vector<CTubeContour *> all = CutOrder();
    ASSERT_EQ(all.size(), 19u);
    SelectOnly(all);
    // Outwards: round joins at every corner.
    Start(std::make_shared<COffsetContourCmd>(widget.get(), -0.5));
    ASSERT_EQ(Recorded(), 1);

    // Which path or contour (null) each edge and vertex belongs to.
    std::map<const TopoDS_TShape *, const CTubeContour *> owners;
    for (const CTubeContour *contour : all) {
        for (const TopoDS_Shape &edge : EdgeShapesOf(contour->EdgeList())) {
            TopTools_IndexedMapOfShape parts;
            TopExp::MapShapes(edge, parts);
            for (int i = 1; i <= parts.Extent(); ++i)
                owners.emplace(parts(i).TShape().get(), nullptr);
        }
    }
    const opencascade::handle<AIS_InteractiveContext> &context = widget->Context();
    for (const CTubeContour *contour : all) {
        const std::vector<TopoDS_Shape> edges = EdgeShapesOf(contour->OffsetEdgeList());
        ASSERT_FALSE(edges.empty());
        CTubeEdgeList copies;
        for (const TopoDS_Shape &edge : edges) {
            TopTools_IndexedMapOfShape parts;
            TopExp::MapShapes(edge, parts);
            for (int i = 1; i <= parts.Extent(); ++i) {
                const auto owner = owners.emplace(parts(i).TShape().get(), contour).first;
                EXPECT_EQ(owner->second, contour) << "a part of the path is shared";
            }
            copies.Append(PathSegment(TopoDS::Edge(BRepBuilderAPI_Copy(edge, true, false).Shape())));
        }
        copies.UpdateLengths();
        const std::vector<std::string> copiesBefore = ExactPolygons(EdgeShapesOf(copies));
        ASSERT_EQ(std::count(copiesBefore.begin(), copiesBefore.end(), "no polygon"), long(edges.size()));
        const opencascade::handle<OffsetShape> drawnHere = new OffsetShape(copies);
        context->Display(drawnHere, false);
        EXPECT_EQ(ExactPolygons(edges), ExactPolygons(EdgeShapesOf(copies)));
        context->Remove(drawnHere, false);
    }
}
