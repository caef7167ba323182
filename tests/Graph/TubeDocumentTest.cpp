/*
 * Exercises the document that holds the contour groups, the wires and the tube body. Groups are
 * stored under their guid, while the cutting order comes from sort ids; reading the contour list
 * renumbers groups and contours when the list is stale. Around this the tests copy, array, merge,
 * transform and erase documents, and build groups from loose edges. Many of them place squares of
 * side 10 on the flat top of a rectangular tube, so boxes and lengths can be worked out by hand.
 */
#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/ContourSortRequest.h"
#include "TubeFixtures.h"
#include "import/TubeBuilder.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <climits>
#include <set>

namespace {

// A square outline of the side on the flat top wall (z = 20) of the 60 x 40
// rectangle tube, its lower corner at (x, y).
CTubeEdgeList DocumentSquareOnTop(double p_x, double p_y, double p_side)
{
    const double z = TopZ(TubeKind::Rectangle);
    return MakePolyline({gp_Pnt(p_x, p_y, z), gp_Pnt(p_x + p_side, p_y, z),
                         gp_Pnt(p_x + p_side, p_y + p_side, z), gp_Pnt(p_x, p_y + p_side, z),
                         gp_Pnt(p_x, p_y, z)});
}

class TubeDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { document = MakeTubeDocument(TubeKind::Rectangle, 2.0); }

    // The square spans x from -5 to 5 and y from the given value to 10 more. The id is written
    // once the group is in the document; the default INT_MAX leaves it unsorted.
    std::shared_ptr<CContourGroup> AddSquare(double p_y, int p_sortId = INT_MAX)
    {
        auto group = document->CreateGroupFromEdges(DocumentSquareOnTop(-5, p_y, 10));
        group->SetSortID(p_sortId);
        return group;
    }

    std::shared_ptr<CTubeDocument> document;
};

std::vector<int> GroupIds(const CTubeDocument::GroupList &p_groups)
{
    std::vector<int> ids;
    for (const auto &group : p_groups)
        ids.push_back(group->GetSortID());
    return ids;
}

} // namespace

TEST_F(TubeDocumentTest, GroupsAreKeyedByGuid)
{
    auto first = AddSquare(10);
    AddSquare(30);
    ASSERT_EQ(document->GetContourGroups().size(), 2u);
    EXPECT_EQ(first->Document(), document.get());
    EXPECT_EQ(first->GetParent()->Document(), document.get());

    // A group under a guid that is already a key replaces the stored one.
    auto replacement = std::make_shared<CContourGroup>(document.get(), DocumentSquareOnTop(-5, 50, 10));
    // The guid has to be set before the group is added, because it is the key under which the
    // document files it.
    replacement->SetGuid(first->GetGuid());
    std::weak_ptr<CContourGroup> released = first;
    // Dropping the test's own reference leaves the document's hold on the old group, so the weak
    // pointer expires only if the replacement really released it.
    first.reset();
    document->AddGroup(replacement);
    EXPECT_EQ(document->GetContourGroups().size(), 2u);
    EXPECT_EQ(document->FindGroup(replacement->GetGuid()), replacement);
    EXPECT_TRUE(released.expired());

    // An unknown guid gives a null pointer and leaves the groups alone.
    EXPECT_EQ(document->RemoveGroup(CTubeDocument::NewGuidString()), nullptr);
    EXPECT_EQ(document->GetContourGroups().size(), 2u);
    EXPECT_EQ(document->RemoveGroup(replacement->GetGuid()), replacement);
    EXPECT_EQ(document->GetContourGroups().size(), 1u);
    EXPECT_EQ(document->FindGroup(replacement->GetGuid()), nullptr);
}

TEST_F(TubeDocumentTest, GuidOrderIsTheOrderOfTheKeys)
{
    for (int k = 0; k < 6; ++k)
        AddSquare(10 + 12 * k);
    // The order of the returned list does not depend on the order in which the squares were added.
    const auto groups = document->GetContourGroups();
    for (size_t i = 1; i < groups.size(); ++i)
        EXPECT_LT(groups[i - 1]->GetGuid(), groups[i]->GetGuid());
}

TEST_F(TubeDocumentTest, RebuildNumbersGroupsAndContoursByPosition)
{
    auto late = AddSquare(10, 7);
    auto unsorted = AddSquare(30);
    auto early = AddSquare(50, 2);
    // Two children on the early group, in reverse sort-id order.
    auto childA = std::make_shared<CTubeContour>(document.get(), DocumentSquareOnTop(-5, 70, 3));
    auto childB = std::make_shared<CTubeContour>(document.get(), DocumentSquareOnTop(5, 70, 3));
    childA->SetSortID(9);
    childB->SetSortID(4);
    early->AddChild(childA);
    early->AddChild(childB);
    // Within the group the ids are now 4, 9 and 100, so childB comes first, then childA, then the
    // parent.
    early->GetParent()->SetSortID(100);

    // This read does the renumbering, so the ids are checked after it. Groups with 2, 7 and
    // INT_MAX become 0, 1 and 2, and the five contours are counted through from 0 across the
    // groups.
    const auto contours = document->GetAllContours();
    ASSERT_EQ(contours.size(), 5u);
    EXPECT_EQ(early->GetSortID(), 0);
    EXPECT_EQ(late->GetSortID(), 1);
    EXPECT_EQ(unsorted->GetSortID(), 2);
    const std::vector<std::shared_ptr<CTubeContour>> expected = {
        childB, childA, early->GetParent(), late->GetParent(), unsorted->GetParent()};
    EXPECT_EQ(contours, expected);
    for (size_t i = 0; i < contours.size(); ++i)
        EXPECT_EQ(contours[i]->SortID(), int(i));
    EXPECT_EQ(document->FindContourPtr(childA.get()), childA);
    EXPECT_EQ(document->GetContourPointers().at(1), childA.get());

    // A change marks the list stale: the next read renumbers.
    late->SetSortID(INT_MAX);
    EXPECT_EQ(document->GetAllContours().size(), 5u);
    EXPECT_EQ(late->GetSortID(), INT_MAX); // the list was not stale: nothing renumbered
    // Adding a group does mark the list stale. The group ids are then 0, 0, 2 and INT_MAX, so the
    // late group comes last and gets 3.
    AddSquare(90, 0);
    document->GetAllContours();
    EXPECT_EQ(late->GetSortID(), 3);
}

TEST_F(TubeDocumentTest, ProcessContoursSkipBackgroundAndDisabled)
{
    auto normal = AddSquare(10, 0);
    auto background = AddSquare(30, 1);
    auto disabled = AddSquare(50, 2);
    background->GetParent()->SetLayer(6);
    disabled->GetParent()->SetEnableManu(false);

    // The process list leaves out the contour on layer 6 and the disabled one, while the full list
    // below still has all three.
    const auto process = document->GetProcessContours();
    ASSERT_EQ(process.size(), 1u);
    EXPECT_EQ(process.front(), normal->GetParent());
    EXPECT_EQ(document->GetAllContours().size(), 3u);
    EXPECT_FALSE(document->IsContourListEmpty());
    EXPECT_TRUE(document->HasContours());
    // Layers are reported counted from 1: the contours on layer 0 give 1 and the one on layer 6
    // gives 7.
    EXPECT_EQ(document->GetUsedLayers(), (std::set<int>{1, 7}));
    // The box includes the disabled and the background contour.
    const Bnd_Box box = document->GetContoursBox();
    EXPECT_NEAR(box.CornerMin().Y(), 10, 1e-6);
    EXPECT_NEAR(box.CornerMax().Y(), 60, 1e-6);
}

TEST_F(TubeDocumentTest, ContoursLengthIsTheYExtent)
{
    EXPECT_TRUE(document->IsContourListEmpty());
    const Bnd_Box empty = document->GetContoursBox();
    // Without contours the box is a single point at the origin rather than void, so its corners
    // can be read without a check.
    EXPECT_FALSE(empty.IsVoid());
    EXPECT_NEAR(empty.CornerMin().Distance(gp_Pnt(0, 0, 0)), 0, 1e-12);
    EXPECT_NEAR(empty.CornerMax().Distance(gp_Pnt(0, 0, 0)), 0, 1e-12);
    EXPECT_EQ(document->UpdateContoursLength(), 0.0);

    AddSquare(12);
    AddSquare(502);
    // The squares reach from y = 12 to 512. The result is also stored as the tube's length, which
    // the next check reads.
    EXPECT_NEAR(document->UpdateContoursLength(), 500.0, 1e-9);
    EXPECT_NEAR(document->GetTubeCore().TubeLength(), 500.0, 1e-9);
}

TEST_F(TubeDocumentTest, CopyHasNewGuidsTheSameOrderAndFlags)
{
    AddSquare(10, 1);
    AddSquare(30, 0);
    document->SetSorted(true);
    document->SetNestResult(true);
    document->SetDisplayFlags(0x2 | 0x200);
    document->SetWires({PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 9, 0)).Edge())});
    // Reading the source list first gives its groups distinct numbers, which the copy takes over;
    // the order can then be compared contour by contour.
    const auto source = document->GetAllContours();

    const auto copy = document->Clone();
    const auto copyGroups = copy->GetContourGroups();
    ASSERT_EQ(copyGroups.size(), 2u);
    for (const auto &group : copyGroups) {
        // The copied groups get fresh guids, so looking one up in the source finds nothing. The
        // parent contour's group id has to follow the new guid.
        EXPECT_EQ(document->FindGroup(group->GetGuid()), nullptr);
        EXPECT_EQ(group->Document(), copy.get());
        EXPECT_EQ(group->GetParent()->Document(), copy.get());
        EXPECT_EQ(group->GetParent()->GroupID(), group->GetGuid());
    }
    EXPECT_TRUE(copy->IsSorted());
    EXPECT_TRUE(copy->IsNestResult());
    EXPECT_EQ(copy->GetDisplayFlags(), 0x2 | 0x200);
    EXPECT_EQ(copy->GetWires().size(), 1u);
    EXPECT_EQ(copy->GetTubeCore().Type(), RectangleTube);
    const auto copied = copy->GetAllContours();
    ASSERT_EQ(copied.size(), source.size());
    for (size_t i = 0; i < copied.size(); ++i) {
        // The contours must be different objects with the same geometry, or a change in the copy
        // would reach the source.
        EXPECT_NE(copied[i], source[i]);
        EXPECT_NEAR(copied[i]->CutStartPoint().Distance(source[i]->CutStartPoint()), 0, 1e-9);
    }
}

TEST_F(TubeDocumentTest, PlannerCopyKeepsTheOrderOfUnsortedGroups)
{
    // Unsorted groups are numbered in guid order, which a copy (new guids)
    // does not keep; the planner's copy is taken after the source renumbered.
    for (int k = 0; k < 8; ++k)
        AddSquare(10 + 12 * k);
    // The source has not been read yet and its groups are all unsorted, so the renumbering has to
    // happen inside this call, before the copy is made.
    const auto planned = document->CloneForPlanner();
    const auto source = document->GetAllContours();
    const auto copied = planned->GetAllContours();
    ASSERT_EQ(copied.size(), source.size());
    for (size_t i = 0; i < copied.size(); ++i)
        EXPECT_NEAR(copied[i]->CutStartPoint().Distance(source[i]->CutStartPoint()), 0, 1e-9)
            << i;
}

TEST_F(TubeDocumentTest, ArrayNumbersCopiesAfterTheSortedGroups)
{
    auto a = AddSquare(10, 0);
    auto b = AddSquare(25, 1);
    auto c = AddSquare(40, 2);
    document->SetWires({PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 9, 0)).Edge())});

    // The second argument is the step along Y and the third the number of copies; with 0 copies
    // the groups and wires stay as they are.
    EXPECT_TRUE(document->ArrayGroups({a, b, c}, 100, 0).empty());
    EXPECT_EQ(document->GetContourGroups().size(), 3u);
    EXPECT_EQ(document->GetWires().size(), 1u);

    // Not the whole part: the wires stay.
    EXPECT_EQ(document->ArrayGroups({a}, 100, 1).size(), 1u);
    EXPECT_EQ(document->GetWires().size(), 1u);
    // The single copy has the largest sort id and so comes last; removing it restores the three
    // groups, which together make up the whole part.
    document->RemoveGroup(document->GetSortedContourGroups().back()->GetGuid());

    // The groups are passed out of order on purpose: the copies follow the sort ids, a, b, c, and
    // continue the numbering at 3.
    const auto copies = document->ArrayGroups({c, a, b}, 100, 2);
    ASSERT_EQ(copies.size(), 6u);
    EXPECT_EQ(GroupIds(copies), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    // The first copy adds 100 to the lower edges 10, 25 and 40, the second adds 200.
    const std::vector<double> expectedY = {110, 125, 140, 210, 225, 240};
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_NEAR(copies[i]->GetBox().CornerMin().Y(), expectedY[i], 1e-6) << i;
        EXPECT_TRUE(copies[i]->GetParent()->IsArray());
    }
    EXPECT_FALSE(a->GetParent()->IsArray());
    // The whole part was arrayed, so each copy brings its own wire: 1 + 2 = 3. The last one ends
    // at 9 + 200 = 209.
    ASSERT_EQ(document->GetWires().size(), 3u);
    EXPECT_NEAR(document->GetWires()[2].Box().CornerMax().Y(), 209, 1e-6);
}

// Each copy is the same part again: it ends a part where its source does.
TEST_F(TubeDocumentTest, ArrayCopiesEndThePartWhereTheirSourcesDo)
{
    auto a = AddSquare(10, 0);
    auto b = AddSquare(25, 1);
    b->SetPartsEndContour(true);
    const auto copies = document->ArrayGroups({a, b}, 100, 2);
    ASSERT_EQ(copies.size(), 4u);
    // The copies come as a, b, a, b, so those of b, which ends the part, have odd indexes.
    for (size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(copies[i]->IsPartsEndContour(), i % 2 == 1) << i;
    EXPECT_FALSE(a->IsPartsEndContour());
}

TEST_F(TubeDocumentTest, ArrayCopiesStayUnsortedOnceTheIdsAreUsedUp)
{
    auto a = AddSquare(10, 0);
    auto b = AddSquare(25, 1);
    // The next number would be INT_MAX, which means unsorted, so none of the copies gets a place
    // and the sources keep theirs.
    b->SetSortID(INT_MAX - 1);
    const auto copies = document->ArrayGroups({a, b}, 100, 1);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(GroupIds(copies), (std::vector<int>{INT_MAX, INT_MAX}));
    EXPECT_EQ(a->GetSortID(), 0);
    EXPECT_EQ(b->GetSortID(), INT_MAX - 1);
}

TEST_F(TubeDocumentTest, CutOffGroupIsTheOuterSectionAtY)
{
    auto group = document->AddCutOffGroup(42);
    ASSERT_NE(group->GetParent(), nullptr);
    EXPECT_TRUE(group->GetParent()->IsCutOff());
    const Bnd_Box box = group->GetBox();
    // The section is flat in Y, so both corners of the box are at 42; across, it has the tube's
    // full 60 x 40.
    EXPECT_NEAR(box.CornerMin().Y(), 42, 1e-6);
    EXPECT_NEAR(box.CornerMax().Y(), 42, 1e-6);
    EXPECT_NEAR(box.CornerMax().X() - box.CornerMin().X(), 60, 1e-6);
    EXPECT_NEAR(box.CornerMax().Z() - box.CornerMin().Z(), 40, 1e-6);
    EXPECT_EQ(document->FindGroup(group->GetGuid()), group);
}

// The forms the editing commands, the nesting and the dialogs call give what
// the model's own forms give.
TEST_F(TubeDocumentTest, CallFormsOfTheCommandsAgreeWithTheModel)
{
    auto first = AddSquare(10, 0);
    auto second = AddSquare(40, 1);
    EXPECT_EQ(document->GetContours(), document->GetAllContours());
    ASSERT_EQ(document->GetContours().size(), 2u);

    auto cutOff = document->CreateCutOffGroup(42);
    ASSERT_TRUE(cutOff && cutOff->GetParent());
    EXPECT_TRUE(cutOff->IsCutOff());
    // CreateCutOffGroup only builds the group, whereas AddCutOffGroup also puts it into the
    // document.
    EXPECT_FALSE(document->FindGroup(cutOff->GetGuid()));
    EXPECT_NEAR(cutOff->GetBox().CornerMin().Y(), 42, 1e-6);

    // Descending by the upper end of the boxes: the square further along first.
    const CTubeCore &tube = document->GetTubeCore();
    const auto ordered = SortContoursByBox({first, second}, &tube, &tube.Wire2d(), true, 2);
    // The boxes end at y = 20 and y = 50, so the second square leads.
    EXPECT_EQ(ordered, CTubeDocument::GroupList({second, first}));
    ContourSortRequest request(&tube, {first, second});
    EXPECT_EQ(ordered, request.SortByBoxDescending());

    std::shared_ptr<CTubeContour> piece1, piece2;
    const CurveParam pick = first->GetParent()->EdgeList().ParamAtNatural(25);
    EXPECT_TRUE(BreakContour(first->GetParent(), pick, piece1, piece2));
    // The pick divides the outline of 40 into 25 and 15, and each piece loses 0.0001 at both ends,
    // together 0.0004.
    EXPECT_NEAR(piece1->EdgeList().Length() + piece2->EdgeList().Length(), 40 - 0.0004, 1e-6);
    // A null contour is answered with false and not dereferenced.
    EXPECT_FALSE(BreakContour(nullptr, pick, piece1, piece2));

    // Taking a group removes it from the document and returns it, so a second call with the same
    // guid finds nothing.
    EXPECT_EQ(document->TakeGroup(first->GetGuid()), first);
    EXPECT_FALSE(document->FindGroup(first->GetGuid()));
    EXPECT_EQ(document->GetContours().size(), 1u);
    EXPECT_EQ(document->TakeGroup(first->GetGuid()), nullptr);
}

TEST_F(TubeDocumentTest, SelectionSplits)
{
    auto cutOff = document->AddCutOffGroup(80);
    auto plain = AddSquare(10);
    auto other = AddSquare(30);
    CTubeDocument::GroupList cutOffs, others, selected, rest;
    document->SplitCutOffSelection({cutOff, plain}, &cutOffs, &others);
    EXPECT_EQ(cutOffs, CTubeDocument::GroupList{cutOff});
    // The second list holds every group that is not a selected cut-off, so the selected plain
    // square is in it beside the unselected one.
    EXPECT_EQ(others.size(), 2u);
    // Either output may be null when the caller does not need that half.
    document->SplitCutOffSelection({cutOff}, nullptr, &rest);
    EXPECT_EQ(rest.size(), 2u);
    document->SplitBySelection({plain}, &selected, nullptr);
    EXPECT_EQ(selected, CTubeDocument::GroupList{plain});
}

TEST_F(TubeDocumentTest, MergeAddsCopiesAndCombinesShapes)
{
    AddSquare(10, 0);
    auto other = MakeTubeDocument(TubeKind::Round, 2.0);
    other->CreateGroupFromEdges(DocumentSquareOnTop(-5, 30, 10));
    other->SetWires({PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 9, 0)).Edge())});
    document->Merge(other.get(), true);
    EXPECT_EQ(document->GetContourGroups().size(), 2u);
    // The other document keeps its group: the merge adds a copy under a new guid.
    EXPECT_EQ(other->GetContourGroups().size(), 1u);
    EXPECT_EQ(document->FindGroup(other->GetContourGroups().front()->GetGuid()), nullptr);
    EXPECT_EQ(document->GetWires().size(), 1u);
    // The two bodies are joined side by side in a compound, one child for each document, and are
    // not fused into one solid.
    EXPECT_EQ(document->GetTubeCore().Shape().ShapeType(), TopAbs_COMPOUND);
    int children = 0;
    for (TopoDS_Iterator it(document->GetTubeCore().Shape()); it.More(); it.Next())
        ++children;
    EXPECT_EQ(children, 2);
}

TEST_F(TubeDocumentTest, EraseAllEmptiesButKeepsFlags)
{
    AddSquare(10, 0);
    document->SetSorted(true);
    document->SetNestResult(true);
    document->SetDisplayFlags(0x7);
    document->EraseAll();
    EXPECT_TRUE(document->GetContourGroups().empty());
    EXPECT_TRUE(document->IsContourListEmpty());
    // The sorted and nest marks are reset along with the groups and the tube; the display flags
    // stay as they were.
    EXPECT_FALSE(document->IsSorted());
    EXPECT_FALSE(document->IsNestResult());
    EXPECT_EQ(document->GetTubeCore().Type(), NoneTube);
    EXPECT_EQ(document->GetDisplayFlags(), 0x7);
}

TEST_F(TubeDocumentTest, TransformMovesGroupsWiresAndOptionallyTheBody)
{
    auto group = AddSquare(10);
    document->SetWires({PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 9, 0)).Edge())});
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, 5, 0));
    const double wire2dX = document->GetTubeCore().Wire2d().curves.front()->Value(0).X();
    document->Transform(shift, false);
    EXPECT_NEAR(group->GetBox().CornerMin().Y(), 15, 1e-6);
    EXPECT_NEAR(document->GetWires().front().Box().CornerMin().Y(), 5, 1e-6);
    Bnd_Box body;
    BRepBndLib::Add(document->GetTubeCore().Shape(), body);
    // The solid moves with the groups although the flag is false, so its lower end is now at y =
    // 5. The 2D section keeps its x coordinate.
    EXPECT_NEAR(body.CornerMin().Y(), 5, 1e-3);
    EXPECT_EQ(document->GetTubeCore().Wire2d().curves.front()->Value(0).X(), wire2dX);
}

TEST_F(TubeDocumentTest, BuildsOneGroupPerChainOfLooseEdges)
{
    // Two squares' edges, mixed: two chains, two groups.
    const CTubeEdgeList first = DocumentSquareOnTop(-5, 10, 10);
    const CTubeEdgeList second = DocumentSquareOnTop(-5, 40, 10);
    CTubeEdgeList loose;
    // The segments alternate between the squares, and those of the second come in reverse order,
    // so the chains can only be found from matching end points.
    for (int i = 0; i < 4; ++i) {
        loose.Append(second.Segment(3 - i));
        loose.Append(first.Segment(i));
    }
    loose.UpdateLengths();
    document->SetSorted(true);
    document->BuildContoursFromEdges(loose);
    EXPECT_FALSE(document->IsSorted());
    const auto groups = document->GetContourGroups();
    ASSERT_EQ(groups.size(), 2u);
    std::vector<double> lows;
    for (const auto &group : groups) {
        EXPECT_NEAR(group->GetParent()->EdgeList().Length(), 40, 1e-9);
        lows.push_back(group->GetBox().CornerMin().Y());
    }
    // The groups come in guid order, which says nothing about position, so the lower edges are
    // sorted before they are compared.
    std::sort(lows.begin(), lows.end());
    EXPECT_NEAR(lows[0], 10, 1e-6);
    EXPECT_NEAR(lows[1], 40, 1e-6);
}

TEST(TubeDocumentProfile, ChainsWithNothingToCutAreDropped)
{
    // A channel 60 wide, 40 high, walls 4, opening downwards: the web's
    // outer face is at z = 20, its inner face at z = 16.
    TubeBuilder builder;
    builder.m_length = 100.0;
    ASSERT_TRUE(builder.BuildUTube(60, 40, 4, 36, 52, 36, 0, 0));
    CTubeDocument document;
    // The tube has to be in place before the edges are chained, because its outer faces decide
    // which chains are kept.
    document.GetTubeCore() = builder.m_tubeCore;
    auto square = [](double p_y, double p_z) {
        return MakePolyline({gp_Pnt(-5, p_y, p_z), gp_Pnt(5, p_y, p_z), gp_Pnt(5, p_y + 10, p_z),
                             gp_Pnt(-5, p_y + 10, p_z), gp_Pnt(-5, p_y, p_z)});
    };
    // A hole in the middle of the web's outer face is cut as drawn; one on
    // its inner face has nothing on the outer faces: its group is dropped.
    CTubeEdgeList loose;
    for (const CTubeEdgeList &list : {square(20, 20), square(60, 16)})
        for (const PathSegment &segment : list.Segments())
            loose.Append(segment);
    loose.UpdateLengths();
    document.BuildContoursFromEdges(loose);
    const auto groups = document.GetContourGroups();
    // The square at z = 20 lies on the web's outer face and stays; the one at z = 16 lies on the
    // inner face and is dropped with its group.
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NEAR(groups.front()->GetParent()->EdgeList().BoundingBox().CornerMin().Z(), 20, 1e-6);
    EXPECT_TRUE(groups.front()->GetParent()->IsEnableManu());
}
