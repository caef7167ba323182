/*
 * Checks one cutting contour on a tube, from its start point, gap and lead-in to markers,
 * breaking, kerf offset, inner outline and weld joint. The parameterised tests run on a hole of
 * radius 5 in the top of three tube kinds, while the others use polylines on flat faces whose
 * lengths can be worked out by hand. Positions are lengths along the edge list, turned into curve
 * parameters before they are handed to the contour. Derived paths are read again after each
 * setter, because they depend on direction, side, gap and offset. A contour gets a raw document
 * pointer, so each test keeps the document alive beside it.
 */
#include "Graph/TubeContour.h"

#include "Graph/TubeDocument.h"
#include "ScopedLiveParameters.h"
#include "TubeFixtures.h"
#include "geometry/SectionOutlines.h"
#include "params/ParaLiveValues.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr double HoleRadius = 5.0;

struct TubeCase
{
    std::string name;
    TubeKind kind;
};

const TubeCase TubeCases[] = {
    {"Round", TubeKind::Round}, {"Rectangle", TubeKind::Rectangle}, {"Obround", TubeKind::Obround}};

// The outward surface normal at a point of the top of the tube, from the
// tube's shape alone: radial on the round tube, up on the flat tops.
gp_Vec SurfaceNormal(TubeKind p_kind, const gp_Pnt &p_point)
{
    // The tube's axis runs along Y, so the radial direction at a point has no Y part.
    if (p_kind == TubeKind::Round)
        return gp_Vec(p_point.X(), 0, p_point.Z()).Normalized();
    return gp_Vec(0, 0, 1);
}

// The unit tangent of the list at a natural position, by central differences.
gp_Vec ListTangent(const CTubeEdgeList &p_list, double p_at)
{
    // A chord centred on a point of a circle is parallel to the tangent there, so the small step
    // costs no accuracy on the flat tops. Both neighbours are read, so the position should lie
    // away from the list's ends.
    const double h = 1e-4;
    return gp_Vec(p_list.PointAtNatural(p_at - h), p_list.PointAtNatural(p_at + h)).Normalized();
}

// Length of the hole outline computed from its own parametrisation: a circle
// of the radius seen from above, lying on the top of the tube.
double HoleOutlineLength(TubeKind p_kind)
{
    // On a flat top the outline is a plain circle, 2 x pi x 5 = 31.416 long.
    if (p_kind != TubeKind::Round)
        return 2 * M_PI * HoleRadius;
    // On the round tube the height follows from x on a circle of radius 30 (900 is its square), so
    // the outline is no plane curve. Summing 200000 chords keeps the error far below the 1e-3 the
    // test allows.
    double length = 0.0;
    const int steps = 200000;
    gp_Pnt last;
    for (int i = 0; i <= steps; ++i) {
        const double angle = 2 * M_PI * i / steps;
        const double x = HoleRadius * std::cos(angle);
        const gp_Pnt point(x, 50 + HoleRadius * std::sin(angle), std::sqrt(900 - x * x));
        if (i > 0)
            length += last.Distance(point);
        last = point;
    }
    return length;
}

void ExpectNear(const gp_Pnt &p_actual, const gp_Pnt &p_expected, double p_tolerance,
                const std::string &p_what)
{
    EXPECT_LT(p_actual.Distance(p_expected), p_tolerance)
        << p_what << ": (" << p_actual.X() << ", " << p_actual.Y() << ", " << p_actual.Z()
        << ") instead of (" << p_expected.X() << ", " << p_expected.Y() << ", " << p_expected.Z()
        << ")";
}

// This is the end in list order. On a contour's own edge list it does not follow the cut
// direction; on a cut path, which is listed in cutting order, it is where the cut ends.
gp_Pnt LastPoint(const CTubeEdgeList &p_list)
{
    return p_list.PointAt(p_list.EndParam());
}

gp_Pnt FirstPoint(const CTubeEdgeList &p_list)
{
    return p_list.PointAt(p_list.StartParam());
}

class HoleContourTest : public ::testing::TestWithParam<TubeCase>
{
protected:
    void SetUp() override
    {
        fixture = MakeHoleFixture(GetParam().kind, HoleRadius, 2.0);
        contour = std::make_shared<CTubeContour>(fixture.document.get(), fixture.outer);
        total = contour->EdgeList().Length();
    }

    // The length is measured in the direction of the edge list, whichever way the contour is cut.
    CurveParam PickAt(double p_natural) const
    {
        return contour->EdgeList().ParamAtNatural(p_natural);
    }

    gp_Pnt PointAt(double p_natural) const
    {
        return contour->EdgeList().PointAtNatural(p_natural);
    }

    // Declared before the contour so that it is destroyed after it: the contour was built on a raw
    // pointer to the fixture's document.
    HoleFixture fixture;
    std::shared_ptr<CTubeContour> contour;
    double total = 0.0;
};

} // namespace

TEST_P(HoleContourTest, HoleOutlineIsClosedWithTheLengthOfTheHole)
{
    ASSERT_TRUE(contour->IsClosed());
    EXPECT_NEAR(total, HoleOutlineLength(GetParam().kind), 1e-3);
    // A new contour starts at the seam of its list, position 0, and the largest position equals
    // the whole length.
    EXPECT_DOUBLE_EQ(contour->GetStartPoint().Natura(), 0.0);
    EXPECT_DOUBLE_EQ(contour->GetStartPoint().MaxNatura(), total);
}

TEST_P(HoleContourTest, CutPathStartsAtTheStartPointWithGapAndOverlap)
{
    const double start = total / 4;
    // A return of 0 means the start point was accepted; a refused pick returns a position instead,
    // as the micro link test shows.
    EXPECT_EQ(contour->SetStartPoint(PickAt(start)), 0.0);
    EXPECT_NEAR(contour->GetStartPoint().Natura(), start, 1e-6);

    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "forward");
        contour->SetDirectionReverse(reversed);
        // Positions stay measured along the list, so a reversed cut moves towards smaller ones. On
        // a flat top the start is 7.854: a gap of 2 ends the forward cut at 5.854 and the reversed
        // one at 9.854, and an overlap of 2 swaps these.
        const double sense = reversed ? -1.0 : 1.0;
        // The previous pass leaves a gap of -2 behind, which would lengthen the path measured
        // next.
        contour->SetGap(0.0);
        CTubeEdgeList path = contour->GetCutPath();
        EXPECT_NEAR(path.Length(), total, 1e-6);
        ExpectNear(FirstPoint(path), PointAt(start), 1e-6, "start");
        // The start point is the same for both directions; a point one unit further on is what
        // shows which way the path runs.
        ExpectNear(path.PointAtNatural(1.0), PointAt(start + sense * 1.0), 1e-4, "one along");

        contour->SetGap(2.0);
        path = contour->GetCutPath();
        EXPECT_NEAR(path.Length(), total - 2.0, 1e-6);
        ExpectNear(LastPoint(path), PointAt(start - sense * 2.0), 1e-4, "end before the gap");
        ExpectNear(contour->CutEndPoint(), LastPoint(path), 1e-4, "cut end with gap");

        // A negative gap is an overlap: the path goes past its own start by 2 and is longer than
        // the outline.
        contour->SetGap(-2.0);
        path = contour->GetCutPath();
        EXPECT_NEAR(path.Length(), total + 2.0, 1e-6);
        ExpectNear(LastPoint(path), PointAt(start + sense * 2.0), 1e-4, "end of the overlap");
        ExpectNear(contour->CutEndPoint(), LastPoint(path), 1e-4, "cut end with overlap");
    }
}

TEST_P(HoleContourTest, ReversingAClosedContourKeepsItsStartPoint)
{
    contour->SetStartPoint(PickAt(7.0));
    contour->ReverseDirection();
    EXPECT_TRUE(contour->IsDirectionReverse());
    EXPECT_NEAR(contour->GetStartPoint().Natura(), 7.0, 1e-6);
    // With the direction locked the next call changes nothing, so the contour stays reversed
    // instead of turning back.
    contour->SetDirLock(true);
    contour->ReverseDirection();
    EXPECT_TRUE(contour->IsDirectionReverse());
}

TEST_P(HoleContourTest, LeadInsLieOnTheSideOfTheCutAndEndAtTheStartPoint)
{
    const double start = total / 3;
    contour->SetStartPoint(PickAt(start));
    const gp_Pnt point = PointAt(start);
    const gp_Vec normal = SurfaceNormal(GetParam().kind, point);
    const gp_Vec along = ListTangent(contour->EdgeList(), start);
    // The side comes from the direction of the list, not of the cut, so it is the same in both
    // passes; reversing changes the sign of "cut" alone. With the normal up and the list running
    // along +X it points to +Y.
    const gp_Vec side = normal.Crossed(along).Normalized();

    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "forward");
        contour->SetDirectionReverse(reversed);
        const gp_Vec cut = reversed ? -along : along;

        // The arguments are angle, length and kind, with 0 for a straight line and 1 for an arc.
        // At a right angle the line starts its full length, 3, to the side of the start point.
        contour->SetGuideLine(M_PI / 2, 3.0, 0);
        ASSERT_EQ(contour->GuideLineEdgeList().Count(), 1);
        EXPECT_NEAR(contour->GuideLineEdgeList().Length(), 3.0, 1e-9);
        ExpectNear(LastPoint(contour->GuideLineEdgeList()), point, 1e-6, "line end");
        ExpectNear(contour->CutStartPoint(), point.Translated(3.0 * side), 1e-3, "line start");

        // Radius 2, a quarter turn: it starts 2 back along the cut and 2 to the side.
        contour->SetGuideLine(M_PI / 4, M_PI, 1);
        // The angle lies between the arc's chord and the cut, and an arc turns through twice its
        // chord angle. So pi / 4 gives a turn of pi / 2, and a length of pi divided by that turn
        // gives the radius 2.
        ASSERT_EQ(contour->GuideLineEdgeList().Count(), 1);
        EXPECT_NEAR(contour->GuideLineEdgeList().Length(), M_PI, 1e-6);
        ExpectNear(LastPoint(contour->GuideLineEdgeList()), point, 1e-6, "arc end");
        ExpectNear(contour->CutStartPoint(), point.Translated(2.0 * side - 2.0 * cut), 1e-3,
                   "arc start");

        // Mirroring changes the sideways part only; the arc still begins 2 back along the cut, so
        // it meets the contour in the cutting direction.
        contour->SetOutSideReverse(true);
        ExpectNear(contour->CutStartPoint(), point.Translated(-2.0 * side - 2.0 * cut), 1e-3,
                   "mirrored arc start");
        // The next pass expects the unmirrored side again.
        contour->SetOutSideReverse(false);
    }
}

TEST_P(HoleContourTest, MarkersToggleOnAndOff)
{
    const double at = total / 2;
    // The link is centred on the pick, so a width of 2 reaches 1 to each side.
    contour->ToggleMicroLink(PickAt(at), 2.0);
    ASSERT_EQ(contour->GetMicroLinks().size(), 1u);
    EXPECT_NEAR(contour->GetMicroLinks()[0].first.Natura(), at - 1.0, 1e-6);
    EXPECT_NEAR(contour->GetMicroLinks()[0].second.Natura(), at + 1.0, 1e-6);
    // A start point inside the link is refused with the link's end.
    EXPECT_NEAR(contour->SetStartPoint(PickAt(at + 0.5)), at + 1.0, 1e-6);
    EXPECT_DOUBLE_EQ(contour->GetStartPoint().Natura(), 0.0);
    // A toggle with a pick inside an existing link removes that link rather than adding a second
    // one.
    contour->ToggleMicroLink(PickAt(at + 0.5), 2.0);
    EXPECT_TRUE(contour->GetMicroLinks().empty());

    contour->ToggleColdPoint(PickAt(at));
    // At a distance of 0.6 the pick counts as a new point, not as a hit on the first one.
    contour->ToggleColdPoint(PickAt(at + 0.6));
    EXPECT_EQ(contour->GetColdPoints().size(), 2u);
    // This pick is 0.4 from the first point and 0.2 from the second, yet the first is removed: the
    // earlier point goes, not the nearer one.
    contour->ToggleColdPoint(PickAt(at + 0.4));
    ASSERT_EQ(contour->GetColdPoints().size(), 1u);
    EXPECT_NEAR(contour->GetColdPoints()[0].Natura(), at + 0.6, 1e-6);

    contour->ToggleMotionBound(PickAt(at), 4.0, 10, 100, 1000);
    ASSERT_EQ(contour->GetMotionBounds().size(), 1u);
    EXPECT_NEAR(contour->GetMotionBounds()[0].range.first.Natura(), at - 2.0, 1e-6);
    // This range would run from at - 1 to at + 3, and its lower end falls inside the existing
    // bound from at - 2 to at + 2, so nothing changes.
    contour->ToggleMotionBound(PickAt(at + 1.0), 4.0, 10, 100, 1000);
    EXPECT_EQ(contour->GetMotionBounds().size(), 1u) << "an end inside the bound refuses";
    // From at - 4 to at + 4 both ends lie outside the existing bound and the range covers it,
    // which removes the bound and adds none.
    contour->ToggleMotionBound(PickAt(at), 8.0, 10, 100, 1000);
    EXPECT_TRUE(contour->GetMotionBounds().empty());

    contour->AddNodePoints({contour->EdgeList().NaturaPositionAt(PickAt(at))});
    // A node point is found from 0.2 away but not from 0.5; the toggle below, 0.3 away, still hits
    // it and removes it.
    EXPECT_NE(contour->FindNodePoint(PickAt(at + 0.2)), nullptr);
    EXPECT_EQ(contour->FindNodePoint(PickAt(at + 0.5)), nullptr);
    contour->ToggleNodePoint(PickAt(at - 0.3));
    EXPECT_TRUE(contour->GetNodePoints().empty());

    // A contour holds one such point. A pick 3 away moves it there, and a pick 0.2 from its
    // present place removes it.
    NaturaPosition corrected;
    contour->ToggleSurfaceCorrectPoint(PickAt(at));
    ASSERT_TRUE(contour->GetSurfaceCorrectPoint(corrected));
    contour->ToggleSurfaceCorrectPoint(PickAt(at + 3.0));
    ASSERT_TRUE(contour->GetSurfaceCorrectPoint(corrected));
    EXPECT_NEAR(corrected.Natura(), at + 3.0, 1e-6);
    contour->ToggleSurfaceCorrectPoint(PickAt(at + 3.2));
    EXPECT_FALSE(contour->GetSurfaceCorrectPoint(corrected));
}

TEST_P(HoleContourTest, BreaksInTwoAtThePick)
{
    const double start = total / 4;
    const double pick = total * 3 / 4;
    contour->SetStartPoint(PickAt(start));
    contour->SetLayer(3);
    std::shared_ptr<CTubeContour> first, second;
    ASSERT_TRUE(contour->BreakContour(PickAt(pick), first, second));
    // Each piece gives up 0.0001 at both of its ends, hence 0.0002 in its length. The first piece
    // runs from the start point to the pick, the second from the pick over the seam back to the
    // start.
    EXPECT_NEAR(first->EdgeList().Length(), pick - start - 0.0002, 1e-6);
    EXPECT_NEAR(second->EdgeList().Length(), total - (pick - start) - 0.0002, 1e-6);
    ExpectNear(FirstPoint(first->EdgeList()), PointAt(start + 0.0001), 1e-6, "first piece start");
    ExpectNear(LastPoint(second->EdgeList()), PointAt(start - 0.0001), 1e-6, "second piece end");
    EXPECT_EQ(first->GetLayer(), 3);
    EXPECT_FALSE(first->IsClosed());

    // Reversed: the pieces change places and each runs the other way.
    contour->SetDirectionReverse(true);
    ASSERT_TRUE(contour->BreakContour(PickAt(pick), first, second));
    EXPECT_NEAR(first->EdgeList().Length(), total - (pick - start) - 0.0002, 1e-6);
    EXPECT_TRUE(first->IsDirectionReverse());
    // With these positions both pieces are half the outline, so the lengths cannot tell them
    // apart. Cut backwards from the start, the first piece comes to the pick from larger positions
    // and stops 0.0001 before it.
    ExpectNear(first->CutEndPoint(), PointAt(pick + 0.0001), 1e-6, "reversed first piece end");

    contour->SetDirectionReverse(false);
    // A pick 0.05 from the start point is too close to leave two usable pieces, so the call
    // refuses.
    EXPECT_FALSE(contour->BreakContour(PickAt(start + 0.05), first, second));
}

TEST_P(HoleContourTest, OffsetLiesOnTheChosenSide)
{
    contour->SetOffset(0.5);
    ASSERT_FALSE(contour->OffsetEdgeList().IsEmpty());
    const double firstLength = contour->OffsetEdgeList().Length();
    // Changing the side builds the offset list anew with the same distance, so no second SetOffset
    // is needed. On a flat top the two radii are 5.5 and 4.5.
    contour->SetOutSideReverse(!contour->IsOutSideReverse());
    ASSERT_FALSE(contour->OffsetEdgeList().IsEmpty());
    const double otherLength = contour->OffsetEdgeList().Length();
    // One side runs outside the hole, the other inside: their lengths differ
    // by about 2 pi x 2 x 0.5.
    EXPECT_NEAR(std::fabs(firstLength - otherLength), 2 * M_PI, 0.1);
    // The addresses are compared because the cut source is the offset list itself, not an equal
    // copy.
    EXPECT_EQ(&contour->CutSourceEdges(), &contour->OffsetEdgeList());

    // So small an offset counts as none: the value becomes 0 and the list from the earlier offset
    // is dropped.
    contour->SetOffset(0.005);
    EXPECT_EQ(contour->GetOffset(), 0.0);
    EXPECT_TRUE(contour->OffsetEdgeList().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tubes, HoleContourTest, ::testing::ValuesIn(TubeCases),
                         [](const auto &p_info) { return p_info.param.name; });

namespace {

// A closed rectangle 30 x 20 on the top face of the rectangular tube: 100 long.
std::shared_ptr<CTubeContour> RectangleContour(CTubeDocument *p_document)
{
    return std::make_shared<CTubeContour>(
        p_document, MakePolyline({gp_Pnt(-15, 40, 20), gp_Pnt(15, 40, 20), gp_Pnt(15, 60, 20),
                                  gp_Pnt(-15, 60, 20), gp_Pnt(-15, 40, 20)}));
}

// Two sides of 20 make it 40 long, from (-10, 40) over the corner (10, 40) to (10, 60).
std::shared_ptr<CTubeContour> OpenContour(CTubeDocument *p_document)
{
    return std::make_shared<CTubeContour>(
        p_document, MakePolyline({gp_Pnt(-10, 40, 20), gp_Pnt(10, 40, 20), gp_Pnt(10, 60, 20)}));
}

} // namespace

TEST(TubeContour, GapRules)
{
    auto document = MakeTubeDocument(TubeKind::Rectangle, 2);
    auto closed = RectangleContour(document.get());
    // The gap is longer than the whole contour, 120 against 100, so it is refused and 0 stays.
    closed->SetGap(120);
    EXPECT_EQ(closed->GetGap(), 0.0);
    closed->SetGap(-5);
    EXPECT_EQ(closed->GetGap(), -5.0);
    // A locked gap ignores later values without an error.
    closed->SetGapLock(true);
    closed->SetGap(3);
    EXPECT_EQ(closed->GetGap(), -5.0);

    auto open = OpenContour(document.get());
    // An overlap needs a path that returns to its start, so an open contour refuses a negative gap
    // but takes a positive one.
    open->SetGap(-5);
    EXPECT_EQ(open->GetGap(), 0.0);
    open->SetGap(5);
    EXPECT_EQ(open->GetGap(), 5.0);
}

TEST(TubeContour, ReversedOpenContourEndsAtTheStartOfItsList)
{
    auto document = MakeTubeDocument(TubeKind::Rectangle, 2);
    auto open = OpenContour(document.get());
    ExpectNear(open->CutEndPoint(), gp_Pnt(10, 60, 20), 1e-9, "forward end");
    open->ReverseDirection();
    // An open contour can only be cut from one of its ends, so reversing moves the start point to
    // the other end, 40 along the list. A closed contour keeps its start point.
    EXPECT_DOUBLE_EQ(open->GetStartPoint().Natura(), 40.0);
    ExpectNear(open->CutStartPoint(), gp_Pnt(10, 60, 20), 1e-9, "reversed start");
    ExpectNear(open->CutEndPoint(), gp_Pnt(-10, 40, 20), 1e-9, "reversed end");
    open->SetGap(5);
    // The gap is taken off where the cut ends: 5 short of (-10, 40) on the first side gives x =
    // -5.
    ExpectNear(open->CutEndPoint(), gp_Pnt(-5, 40, 20), 1e-9, "reversed end with gap");
    ExpectNear(open->CutEndPoint(), LastPoint(open->GetCutPath()), 1e-9, "end of the cut path");
    open->ReverseDirection();
    EXPECT_DOUBLE_EQ(open->GetStartPoint().Natura(), 0.0);
    // The gap survives the reversal and now shortens the other end, from y = 60 to 55.
    ExpectNear(open->CutEndPoint(), gp_Pnt(10, 55, 20), 1e-9, "forward end with gap");
}

TEST(TubeContour, ArcLeadInNeedsAnAngleUpToHalfATurn)
{
    auto document = MakeTubeDocument(TubeKind::Rectangle, 2);
    auto contour = RectangleContour(document.get());
    // An arc's radius is its length divided by twice the angle, so 0 and negative angles give no
    // arc, and beyond pi it would turn more than a full circle. Such a call leaves the contour
    // without a lead-in and does not throw.
    for (double angle : {0.0, -0.5, M_PI + 0.01}) {
        EXPECT_NO_THROW(contour->SetGuideLine(angle, 3, 1)) << angle;
        EXPECT_FALSE(contour->HasGuideLine()) << angle;
    }
    contour->SetGuideLine(M_PI, 3, 1);
    EXPECT_TRUE(contour->HasGuideLine());
    EXPECT_EQ(contour->GuideLineEdgeList().Count(), 1);
    // A straight lead-in of angle 0 continues the contour backwards.
    contour->SetGuideLine(0.0, 3, 0);
    EXPECT_EQ(contour->GuideLineAngle(), 0.0);
    // The first side runs along +X from x = -15, so a start 3 before it lies at x = -18.
    ExpectNear(contour->CutStartPoint(), gp_Pnt(-18, 40, 20), 1e-9, "straight lead-in start");
}

TEST(TubeContour, OffsetNeedsAClosedContourOnAStraightTube)
{
    auto document = MakeTubeDocument(TubeKind::Rectangle, 2);
    auto open = OpenContour(document.get());
    open->SetOffset(0.5);
    EXPECT_EQ(open->GetOffset(), 0.0);
    EXPECT_TRUE(open->OffsetEdgeList().IsEmpty());

    // Changing the tube type is enough to refuse the offset, although this contour is closed.
    document->GetTubeCore().SetType(RevolutionTube);
    auto closed = RectangleContour(document.get());
    closed->SetOffset(0.5);
    EXPECT_EQ(closed->GetOffset(), 0.0);
}

TEST(TubeContour, CopyTakesAttributesButNotIdentityOrBounds)
{
    auto document = MakeTubeDocument(TubeKind::Rectangle, 2);
    auto contour = RectangleContour(document.get());
    contour->SetLayer(2);
    contour->SetGap(1.5);
    contour->SetGroupID("{group}");
    contour->SetPartsEndContour(true);
    contour->SetSortID(7);
    // Of the two markers set here only the cold point reaches the copy; the motion bound stays
    // with the source.
    contour->ToggleMotionBound(contour->EdgeList().ParamAtNatural(50), 4, 1, 2, 3);
    contour->ToggleColdPoint(contour->EdgeList().ParamAtNatural(30));
    const auto copy = contour->Clone();
    EXPECT_NE(copy->Uuid(), contour->Uuid());
    EXPECT_TRUE(contour->StartPointColor().IsEqual(Quantity_Color(Quantity_NOC_WHITE)));
    EXPECT_TRUE(copy->StartPointColor().IsEqual(Quantity_Color()));
    EXPECT_EQ(copy->GetLayer(), 2);
    EXPECT_EQ(copy->GetGap(), 1.5);
    // The sort id is copied, so source and copy share the same number until one of them is
    // renumbered.
    EXPECT_EQ(copy->SortID(), 7);
    EXPECT_EQ(copy->GetColdPoints().size(), 1u);
    EXPECT_TRUE(copy->GetMotionBounds().empty());
    EXPECT_TRUE(copy->GroupID().isEmpty());
    EXPECT_FALSE(copy->IsPartsEndContour());
}

TEST(TubeContour, FlyCutEdgesGiveIntervalsWithTheCompensations)
{
    auto document = MakeTubeDocument(TubeKind::Rectangle, 2);
    CTubeEdgeList edges = MakePolyline({gp_Pnt(0, 40, 20), gp_Pnt(20, 40, 20), gp_Pnt(30, 40, 20),
                                        gp_Pnt(30, 60, 20), gp_Pnt(0, 60, 20), gp_Pnt(0, 40, 20)});
    CTubeEdgeList flagged;
    // The second edge alone is flagged. It covers positions 20 to 30, as the first edge is 20
    // long.
    for (int i = 0; i < edges.Count(); ++i) {
        PathSegment edge = edges.Segment(i);
        edge.SetFlycut(i == 1);
        flagged.Append(edge);
    }
    flagged.UpdateLengths();
    CTubeContour contour(document.get(), flagged);
    // The two compensations are written into shared parameters, so the guard has to exist before
    // the first write.
    ScopedLiveParameters saved;
    GetSysPara()->m_flyCutOpenLaserCompensate = 2;
    GetSysPara()->m_flyCutCloseLaserCompensate = 1;
    const std::vector<NaturaRange> intervals = contour.GetFlyCutIntervals();
    ASSERT_EQ(intervals.size(), 1u);
    // The interval begins early by the close compensation, 20 - 1 = 19, and ends late by the open
    // compensation, 30 + 2 = 32.
    EXPECT_NEAR(intervals[0].first.Natura(), 19.0, 1e-9);
    EXPECT_NEAR(intervals[0].second.Natura(), 32.0, 1e-9);
}

TEST(TubeContour, ReplacesASmallHoleByItsCentre)
{
    auto document = MakeTubeDocument(TubeKind::Rectangle, 2);
    const gp_Ax2 frame(gp_Pnt(3, 50, 20), gp_Dir(0, 0, 1));
    // The limit passed below is a diameter of 10, so 8 is replaced and 12 stays. The circle itself
    // takes a radius, hence the halving.
    for (double diameter : {8.0, 12.0}) {
        CTubeEdgeList circle;
        circle.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Circ(frame, diameter / 2)).Edge()));
        circle.UpdateLengths();
        CTubeContour contour(document.get(), circle);
        contour.ReplaceByPoint(false, 10);
        EXPECT_EQ(contour.IsReplacedByPoint(), diameter < 10) << diameter;
        if (contour.IsReplacedByPoint()) {
            ExpectNear(contour.GetReplaceAxis().Location(), gp_Pnt(3, 50, 20), 1e-6, "centre");
            EXPECT_TRUE(contour.GetReplaceAxis().Direction().IsEqual(gp::DZ(), 1e-9));
            // Once replaced, the contour has no path to follow; users read the axis instead.
            EXPECT_TRUE(contour.GetCutPath().IsEmpty());
        }
    }
}

TEST(TubeContour, InnerEdgeListFollowsTheContour)
{
    const HoleFixture fixture = MakeHoleFixture(TubeKind::Rectangle, HoleRadius, 2.0);
    CTubeContour contour(fixture.document.get(), fixture.outer);
    const gp_Pnt start = FirstPoint(fixture.outer);
    const gp_Pnt below(start.X(), start.Y(), start.Z() - 2.0);
    // The inner list is given in both directions. The contour has to turn it round where needed,
    // so that positions on both lists match.
    for (const CTubeEdgeList &given : {fixture.inner, fixture.inner.Reversed()}) {
        contour.SetInnerEdgeList(given);
        const CTubeEdgeList &inner = contour.InnerEdgeList();
        ExpectNear(FirstPoint(inner), below, 1e-4, "seam under the contour's start");
        // A step along the contour is a step along the inner list.
        const gp_Pnt ahead = contour.EdgeList().PointAtNatural(1.0);
        ExpectNear(inner.PointAtNatural(1.0), gp_Pnt(ahead.X(), ahead.Y(), ahead.Z() - 2.0), 1e-3,
                   "same direction");
    }
    contour.SetInnerCut(true);
    EXPECT_TRUE(contour.IsInnerCut());
    EXPECT_EQ(&contour.CutSourceEdges(), &contour.InnerEdgeList());
}

TEST(TubeContour, InnerCutAndWeldJointExcludeEachOther)
{
    const HoleFixture fixture =
        MakeHoleFixture(TubeKind::Rectangle, 6.0, 5.0, gp_Dir(0, std::sin(M_PI / 6), -std::cos(M_PI / 6)));
    CTubeContour contour(fixture.document.get(), fixture.outer);
    contour.SetInnerEdgeList(fixture.inner);
    contour.SetInnerCut(true);
    // The order matters: with the inner cut already on, asking for a joint clears it, and with a
    // joint present the inner cut is refused at the end.
    contour.UpdateWeldJoint(true);
    EXPECT_FALSE(contour.HasWeldJoint()) << "building while cutting inside clears";
    contour.SetInnerCut(false);
    contour.SetOutSideReverse(!contour.IsOutSideReverse());
    contour.UpdateWeldJoint(true);
    // Whether a joint can be built depends on the chosen side, so if the first side gives none the
    // other one is tried.
    if (!contour.HasWeldJoint()) {
        contour.SetOutSideReverse(!contour.IsOutSideReverse());
        contour.UpdateWeldJoint(true);
    }
    ASSERT_TRUE(contour.HasWeldJoint());
    contour.SetInnerCut(true);
    EXPECT_FALSE(contour.IsInnerCut());
}

TEST(TubeContour, EdgeGapStopsTheCutAtADistanceFromTheCorner)
{
    // An open contour across the top face ending at the section corner
    // (30, 20) of a square-cornered tube.
    CTubeDocument document;
    document.GetTubeCore().SetType(RectangleTube);
    document.GetTubeCore().SetOuterWire2d(MakeRectangleWire2d(60, 40, 0).Normalized());
    CTubeContour contour(&document, MakePolyline({gp_Pnt(0, 50, 20), gp_Pnt(30, 50, 20)}));
    contour.ApplyEdgeGap(4.0);
    EXPECT_NEAR(contour.GetGap(), 4.0, 0.02);
    // The gap is found to within 0.02, so the end point is compared with the gap actually set
    // rather than with 4; that permits the tight tolerance.
    ExpectNear(contour.CutEndPoint(), gp_Pnt(30 - contour.GetGap(), 50, 20), 1e-9, "cut end");

    // This end is 10 from the corner, further than the wanted distance of 4, so no gap is needed.
    CTubeContour away(&document, MakePolyline({gp_Pnt(0, 50, 20), gp_Pnt(20, 50, 20)}));
    away.ApplyEdgeGap(4.0);
    EXPECT_EQ(away.GetGap(), 0.0);
}

TEST(TubeContour, XYPlaneCutTakesTheFaceNormal)
{
    auto document = MakeTubeDocument(TubeKind::Rectangle, 2);
    auto open = OpenContour(document.get());
    open->SetXYPlaneCut(true);
    ASSERT_TRUE(open->IsXYPlaneCut());
    EXPECT_TRUE(open->GetXYPlaneCutNormal().IsEqual(gp::DZ(), 1e-9));
    open->SetXYPlaneCut(false);
    EXPECT_FALSE(open->IsXYPlaneCut());

    auto closed = RectangleContour(document.get());
    closed->SetCutOff(true);
    // A closed contour marked as a cut-off does not take the plane cut; the flag stays off.
    closed->SetXYPlaneCut(true);
    EXPECT_FALSE(closed->IsXYPlaneCut());
}

// A kerf offset that leaves nothing to cut is refused with its reason, and the
// offset the contour had stays: on a rectangle 8 x 6 an inward offset of 3.5
// meets itself, and on a hole of radius 2 an inward offset of 2.5 would pass
// the centre and come out as a small circle running the other way round.
TEST(TubeContour, OffsetWithoutPathIsRefusedAndKeepsThePreviousOne)
{
    struct Case
    {
        const char *what;
        // The factory also hands the document back through its argument, since the contour alone
        // would not keep it alive.
        std::function<std::shared_ptr<CTubeContour>(std::shared_ptr<CTubeDocument> &)> make;
        // Given without a sign; the test finds out which sign points inward.
        double inward;
    };
    const Case cases[] = {
        {"rectangle 8 x 6 on the top face",
         [](std::shared_ptr<CTubeDocument> &p_document) {
             p_document = MakeTubeDocument(TubeKind::Rectangle, 2);
             return std::make_shared<CTubeContour>(p_document.get(), RectangleOnTopFace(-4, 40, 8, 6));
         },
         3.5},
        {"round hole of radius 2",
         [](std::shared_ptr<CTubeDocument> &p_document) {
             HoleFixture hole = MakeHoleFixture(TubeKind::Rectangle, 2.0, 2.0);
             p_document = hole.document;
             return std::make_shared<CTubeContour>(p_document.get(), hole.outer);
         },
         2.5},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        // Declared before the contour, so it is still there when the contour is destroyed.
        std::shared_ptr<CTubeDocument> document;
        std::shared_ptr<CTubeContour> contour = test.make(document);
        const double length = contour->EdgeList().Length();
        // The side that shortens the path is inward.
        ASSERT_TRUE(contour->SetOffset(0.5));
        const double side = contour->OffsetEdgeList().Length() < length ? 1.0 : -1.0;
        ASSERT_TRUE(contour->SetOffset(0.5 * side));
        // On the rectangle the inward 0.5 leaves 7 x 5, so the length drops from 28 to 24.
        const double keptLength = contour->OffsetEdgeList().Length();
        ASSERT_LT(keptLength, length);

        QString reason;
        EXPECT_FALSE(contour->SetOffset(test.inward * side, &reason));
        EXPECT_TRUE(reason.contains("leaves no path")) << reason.toStdString();
        EXPECT_EQ(contour->GetOffset(), 0.5 * side);
        // A refusal leaves the built list as it was too, not just the stored value, so the contour
        // can still be cut with the former offset.
        EXPECT_NEAR(contour->OffsetEdgeList().Length(), keptLength, 1e-9);
        EXPECT_EQ(&contour->CutSourceEdges(), &contour->OffsetEdgeList());

        // Outward the same distance is a path round the contour.
        EXPECT_TRUE(contour->SetOffset(-test.inward * side, &reason)) << reason.toStdString();
        EXPECT_GT(contour->OffsetEdgeList().Length(), length);
    }
}
