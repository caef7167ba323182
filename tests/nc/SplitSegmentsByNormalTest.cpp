#include "nc/SplitSegmentsByNormal.h"

#include "geometry/PathSegment.h"
#include "geometry/SectionProfile.h"
#include "geometry/TubeEdgeList.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <TopoDS_Face.hxx>

#include <gtest/gtest.h>

#include <vector>

using NCAlgorithm::SplitAtNormalRangeChanges;
using NCAlgorithm::splitSegmentsByNormal;

namespace {

Handle(Geom2d_Curve) Segment2d(double p_x1, double p_z1, double p_x2, double p_z2)
{
    return Handle(Geom2d_Curve)(GCE2d_MakeSegment(gp_Pnt2d(p_x1, p_z1), gp_Pnt2d(p_x2, p_z2)).Value());
}

// A clockwise 20 x 20 square section; its top side runs from x = -10 to 10 at
// z = 10 with the parameter equal to x + 10.  Two custom ranges sit on the top
// side between parameters 4 and 7 and between 12 and 15.
struct SquareProfile
{
    SquareProfile()
    {
        CWire2d wire;
        wire.curves = {Segment2d(-10, 10, 10, 10), Segment2d(10, 10, 10, -10),
                       Segment2d(10, -10, -10, -10), Segment2d(-10, -10, -10, 10)};
        profile.SetWire2d(wire);
        profile.SetNormalRange({0, 4}, {0, 7}, gp_Dir2d(1, 1), gp_Dir2d(1, 1));
        profile.SetNormalRange({0, 12}, {0, 15}, gp_Dir2d(-1, 1), gp_Dir2d(-1, 1));
    }
    CSectionProfile profile;
};

// A straight edge on the top face from x = p_x1 to p_x2, at tube position y.
PathSegment TopLine(double p_x1, double p_x2, double p_y, CSectionProfile *p_profile)
{
    const TopoDS_Edge edge =
        BRepBuilderAPI_MakeEdge(gp_Pnt(p_x1, p_y, 10), gp_Pnt(p_x2, p_y + 3, 10)).Edge();
    return PathSegment(edge, TopoDS_Face(), p_profile);
}

// Section-plane x of the pieces' ends, in order.
std::vector<double> PieceEndsX(const CTubeEdgeList &p_pieces)
{
    std::vector<double> ends;
    for (const PathSegment &piece : p_pieces.Segments())
        ends.push_back(piece.PointAt(piece.LastParameter()).X());
    return ends;
}

} // namespace

TEST(SplitSegmentsByNormal, CutsExactlyAtEveryRangeBoundary)
{
    SquareProfile square;
    // x = -8 .. 8 crosses the range ends at x = -6, -3, 2 and 5.
    const CTubeEdgeList pieces = SplitAtNormalRangeChanges(TopLine(-8, 8, 0, &square.profile));
    ASSERT_EQ(pieces.Count(), 5);
    const std::vector<double> expected{-6, -3, 2, 5, 8};
    const std::vector<double> ends = PieceEndsX(pieces);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(ends[i], expected[i], 1e-9) << "piece " << i;
    for (const PathSegment &piece : pieces.Segments()) {
        EXPECT_EQ(piece.SectionProfile(), &square.profile);
        EXPECT_EQ(piece.SectionIndex(), 0);
        EXPECT_TRUE(piece.Face().IsNull());
        // Each piece lies within one range: its middle and both near-ends agree.
        const double a = piece.FirstParameter();
        const double b = piece.LastParameter();
        const double inset = (b - a) * 1e-3;
        EXPECT_EQ(piece.NormalRangeAt(a + inset), piece.NormalRangeAt((a + b) / 2));
        EXPECT_EQ(piece.NormalRangeAt(b - inset), piece.NormalRangeAt((a + b) / 2));
    }
}

TEST(SplitSegmentsByNormal, SegmentsNeedingNoCutComeBackUnchanged)
{
    SquareProfile square;
    CSectionProfile circular;
    circular.SetCircular(gp_Pnt2d(0, 0));
    const std::vector<PathSegment> cases{
        TopLine(-5, -4, 0, &square.profile), // inside one custom range
        TopLine(-8, 8, 0, &circular),         // circular profile: no ranges
        TopLine(-8, 8, 0, nullptr),           // no profile
    };
    for (const PathSegment &segment : cases) {
        const CTubeEdgeList pieces = SplitAtNormalRangeChanges(segment);
        ASSERT_EQ(pieces.Count(), 1);
        EXPECT_TRUE(pieces.Segment(0).Edge().IsSame(segment.Edge()));
    }
}

TEST(SplitSegmentsByNormal, PathKeepsOrderDirectionAndLength)
{
    SquareProfile square;
    CTubeEdgeList path;
    path.Append(TopLine(-9, -5, 0, &square.profile));
    path.Append(TopLine(-5, 9, 3, &square.profile));
    path.UpdateLengths();
    const CTubeEdgeList split = splitSegmentsByNormal(path);
    // -9..-5 crosses x = -6; -5..9 crosses -3, 2 and 5.
    ASSERT_EQ(split.Count(), 6);
    EXPECT_NEAR(split.Length(), path.Length(), 1e-9);
    EXPECT_TRUE(split.PointAt(split.StartParam()).IsEqual(path.PointAt(path.StartParam()), 1e-12));
    EXPECT_TRUE(split.PointAt(split.EndParam()).IsEqual(path.PointAt(path.EndParam()), 1e-12));
    for (int i = 1; i < split.Count(); ++i) {
        const PathSegment &a = split.Segment(i - 1);
        const PathSegment &b = split.Segment(i);
        EXPECT_TRUE(a.PointAt(a.LastParameter()).IsEqual(b.PointAt(b.FirstParameter()), 1e-9));
    }
}

TEST(SplitSegmentsByNormal, TwoChangesWithinOneSampleStepGiveOneCut)
{
    CWire2d wire;
    wire.curves = {Segment2d(-10, 10, 10, 10)};
    CSectionProfile profile;
    profile.SetWire2d(wire);
    // A range only 0.02 long between samples 0.1 apart is not seen at all,
    // or gives a single cut; it never gives two.
    profile.SetNormalRange({0, 10.03}, {0, 10.05}, gp_Dir2d(1, 1), gp_Dir2d(1, 1));
    const PathSegment segment = TopLine(-1, 1, 0, &profile);
    EXPECT_LE(SplitAtNormalRangeChanges(segment).Count(), 2);
}
