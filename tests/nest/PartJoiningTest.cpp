#include "Graph/TubeDocument.h"
#include "NestFixtures.h"
#include "PolylineFixture.h"
#include "geometry/SectionOutlines.h"
#include "geometry/TubeCore.h"
#include "nest/NestPair.h"
#include "nest/SectionSamples.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestEntityPrivate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using EntityPtr = std::shared_ptr<CTubeNestEntity>;

// An entity of the part with its cut-off paths taken, as a nesting run takes them.
EntityPtr PreparedEntity(const std::shared_ptr<CTubeDocument> &p_part)
{
    auto entity = std::make_shared<CTubeNestEntity>(p_part);
    entity->PrivatePointer()->PrepareCutOffPaths();
    return entity;
}

NestPair Evaluated(const EntityPtr &p_first, const EntityPtr &p_second, const CTubeCore &p_stock,
                   bool p_secondTurned = false)
{
    const int order = p_stock.RotationalSymmetry();
    NestPair pair(p_first, 0, p_second, p_secondTurned ? 1 : 0);
    pair.Evaluate(SampleSectionFaces(p_stock, order), order);
    return pair;
}

// The perimeter of the square tube's section, corners rounded by 4.
double SquarePerimeter()
{
    return 4 * (SquareSide - 2 * 4.0) + 2 * M_PI * 4.0;
}

gp_XY RotatedBy(const gp_XY &p_point, double p_angle)
{
    return gp_XY(std::cos(p_angle) * p_point.X() - std::sin(p_angle) * p_point.Y(),
                 std::sin(p_angle) * p_point.X() + std::cos(p_angle) * p_point.Y());
}

} // namespace

TEST(SectionSamplesTest, OneSectorRepeatedRoundASymmetricSection)
{
    const auto part = MakeSquarePart(100);
    const CTubeCore &core = part->GetTubeCore();
    ASSERT_EQ(core.RotationalSymmetry(), 4);
    const std::vector<gp_XY> samples = SampleSectionFaces(core, 4);
    ASSERT_EQ(samples.size() % 4, 0u);
    const size_t sector = samples.size() / 4;
    // Each sector is the one before turned by a quarter the other way.
    for (size_t i = 0; i < sector; ++i) {
        for (size_t copy = 1; copy < 4; ++copy) {
            const gp_XY expected = RotatedBy(samples[i], -M_PI / 2 * double(copy));
            EXPECT_LT((samples[copy * sector + i] - expected).Modulus(), 1e-9);
        }
    }
    // Every sample lies on the section, at most 0.1 from the next one.
    for (size_t i = 0; i < samples.size(); ++i) {
        int index = 0;
        double parameter = 0.0;
        EXPECT_LT(core.Wire2d().ProjectPoint(gp_Pnt2d(samples[i]), index, parameter), 1e-12);
        if (i + 1 < samples.size()) {
            EXPECT_LE((samples[i + 1] - samples[i]).Modulus(), 0.1 + 1e-9);
        }
    }
    // The four sectors go once round the section.
    EXPECT_NEAR(double(samples.size()) * 0.1, SquarePerimeter(), 0.1 * 16);
}

TEST(SectionSamplesTest, WithoutSymmetryTheWholeSectionOnItsFaceCurvesOnly)
{
    const auto part = MakeAnglePart(100);
    const CTubeCore &core = part->GetTubeCore();
    const std::vector<gp_XY> samples = SampleSectionFaces(core, 1);
    ASSERT_FALSE(samples.empty());
    const CWire2d faces = core.FaceCurves();
    double faceLength = 0.0;
    for (int i = 0; i < faces.CurveCount(); ++i)
        faceLength += faces.CurveLength(i);
    for (const gp_XY &sample : samples) {
        int index = 0;
        double parameter = 0.0;
        EXPECT_LT(faces.ProjectPoint(gp_Pnt2d(sample), index, parameter), 1e-12);
    }
    // At most 0.1 apart: at least one sample per 0.1 of face, one more per face.
    EXPECT_GE(double(samples.size()), faceLength / 0.1);
    EXPECT_LE(double(samples.size()), faceLength / 0.1 + 2.0 * faces.CurveCount());
}

TEST(PartJoiningTest, TwoFlatCutOffsLeaveNothingAndAreNotProbed)
{
    const auto part = MakeSquarePart(200);
    const EntityPtr entity = PreparedEntity(part);
    // No samples at all: flat against flat needs no line.
    NestPair pair(entity, 0, entity, 0);
    pair.Evaluate({}, 4);
    EXPECT_EQ(pair.Waste(), 0.0);
    EXPECT_EQ(pair.Angle(), 0.0);
    EXPECT_EQ(pair.BackOffset(), 0.0);
    EXPECT_NEAR(pair.HeadBox().CornerMin().Y(), 0.0, 1e-6);
    EXPECT_NEAR(pair.TailBox().CornerMax().Y(), 200.0, 1e-6);
}

// Behind a flat rear the mitred front leaves the wedge between the planes:
// round the section, the height of the mitre above its lowest line, which
// is tan(angle) times the height above the section's lowest point, whose
// mean round a centred section is half the side.  Every quarter turn of the
// part behind leaves the same, so only the first is tried.
TEST(PartJoiningTest, FlatAgainstSlantedTriesOnlyTheFirstRotation)
{
    const double mitre = 0.3;
    const EntityPtr flat = PreparedEntity(MakeSquarePart(200));
    const EntityPtr mitred = PreparedEntity(MakeSquarePart(200, mitre));
    const NestPair pair = Evaluated(flat, mitred, flat->Document()->GetTubeCore());
    const double wedge = SquareSide / 2 * SquarePerimeter() * std::tan(mitre);
    EXPECT_NEAR(pair.Waste(), wedge, wedge * 0.002);
    EXPECT_EQ(pair.Angle(), 0.0);
    EXPECT_NEAR(pair.BackOffset(), 0.0, 1e-6);
}

// A part with ends mitred the same way follows itself without waste, at
// the rotation it has; one whose ends close in towards each other follows
// itself half a turn round, moved back by the whole height of the mitre.
TEST(PartJoiningTest, MitredEndsJoinWithoutWasteAtTheirRotation)
{
    const double mitre = 0.3;
    const double height = SquareSide * std::tan(mitre);
    const EntityPtr parallel = PreparedEntity(MakeSquarePart(200, mitre, -mitre));
    const EntityPtr tapered = PreparedEntity(MakeSquarePart(200, mitre, mitre));
    const CTubeCore &stock = parallel->Document()->GetTubeCore();
    const NestPair same = Evaluated(parallel, parallel, stock);
    const NestPair turned = Evaluated(tapered, tapered, stock);
    // One of the two shapes joins straight, the other half a turn round.
    const NestPair &straight = same.Angle() == 0.0 ? same : turned;
    const NestPair &halfTurn = same.Angle() == 0.0 ? turned : same;
    EXPECT_LT(straight.Waste(), 1.0);
    EXPECT_EQ(straight.Angle(), 0.0);
    EXPECT_NEAR(straight.BackOffset(), height, 0.01);
    EXPECT_LT(halfTurn.Waste(), 1.0);
    EXPECT_NEAR(halfTurn.Angle(), M_PI, 1e-9);
    EXPECT_NEAR(halfTurn.BackOffset(), height, 0.01);
}

TEST(PartJoiningTest, CutOffsMeetingTooFewLinesGiveNoJoin)
{
    const EntityPtr flat = PreparedEntity(MakeSquarePart(200));
    const EntityPtr mitred = PreparedEntity(MakeSquarePart(200, 0.3));
    // Lines round a section twice as wide meet neither cut-off.
    CTubeCore wide = flat->Document()->GetTubeCore();
    wide.SetOuterWire2d(MakeRectangleWire2d(2 * SquareSide, 2 * SquareSide, 4.0));
    const NestPair pair = Evaluated(flat, mitred, wide);
    EXPECT_EQ(pair.Waste(), NestPair::NoJoin);
    EXPECT_EQ(pair.Angle(), 0.0);
    EXPECT_EQ(pair.BackOffset(), 0.0);
    EXPECT_FALSE(pair.HeadBox().IsVoid());
    EXPECT_FALSE(pair.TailBox().IsVoid());
}

TEST(PartJoiningTest, ATurnThePartCannotTakeIsNotEvaluated)
{
    const EntityPtr part = PreparedEntity(MakeSquarePart(200, 0.3));
    part->PrivatePointer()->ClearTurn();
    const NestPair pair = Evaluated(part, part, part->Document()->GetTubeCore(), true);
    EXPECT_EQ(pair.Waste(), NestPair::NoJoin);
    EXPECT_TRUE(pair.HeadBox().IsVoid());
    EXPECT_TRUE(pair.TailBox().IsVoid());
}

TEST(PartJoiningTest, TriangleAreaIsHalfTheCrossProduct)
{
    EXPECT_DOUBLE_EQ(TriangleArea(gp_Pnt(0, 0, 0), gp_Pnt(3, 0, 0), gp_Pnt(0, 4, 0)), 6.0);
    EXPECT_DOUBLE_EQ(TriangleArea(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 5), gp_Pnt(1, 3, 1)), 4.0);
}

namespace {

// A sharp square section of side 40 and cut-off paths round it whose Y is
// constant on each quarter of the way round (a corner with the half faces
// beside it), stepping along the tube at chosen samples of the faces.
class QuarterStepsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stock.SetType(RectangleTube);
        stock.SetOuterWire2d(MakeRectangleWire2d(40, 40, 0).Normalized());
        stock.SetSizeX(40);
        stock.SetSizeZ(40);
        samples = SampleSectionFaces(stock, 4);
    }

    // The path through the step samples, at the height of each quarter
    // from the step before it.
    CTubeEdgeList QuarterPath(const std::vector<double> &p_heights) const
    {
        const size_t sector = samples.size() / 4;
        const gp_XY start = samples[sector / 2];
        std::vector<gp_Pnt> points{gp_Pnt(start.X(), p_heights[0], start.Y())};
        for (size_t quarter = 0; quarter < 4; ++quarter) {
            const double height = p_heights[quarter];
            const double next = p_heights[(quarter + 1) % 4];
            const gp_XY nextStep = samples[((quarter + 1) % 4) * sector + sector / 2];
            // The corner between two steps lies where the section turns.
            const gp_XY corner = samples[((quarter + 1) % 4) * sector];
            points.emplace_back(corner.X(), height, corner.Y());
            points.emplace_back(nextStep.X(), height, nextStep.Y());
            if (next != height)
                points.emplace_back(nextStep.X(), next, nextStep.Y());
        }
        return MakePolyline(points);
    }

    EntityPtr EntityWithPaths(const CTubeEdgeList &p_head, const CTubeEdgeList &p_tail) const
    {
        auto entity = std::make_shared<CTubeNestEntity>();
        entity->PrivatePointer()->headPath = p_head;
        entity->PrivatePointer()->tailPath = p_tail;
        return entity;
    }

    CTubeCore stock;
    std::vector<gp_XY> samples;
};

} // namespace

// The rear of the first part is one higher on one quarter, the front of the
// second one lower on one quarter.  Three neighbouring quarter turns leave
// the same waste (two quarters of height 1, 40 long each), the fourth more.
// The middle one of the three is taken: an average of the turns need not be
// a symmetry of the section.
TEST_F(QuarterStepsTest, NeighbouringTurnsOfEqualWasteGiveTheMiddleOne)
{
    const CTubeEdgeList flat = QuarterPath({0, 0, 0, 0});
    const EntityPtr front = EntityWithPaths(flat, QuarterPath({0, 0, 0, 1}));
    const EntityPtr behind = EntityWithPaths(QuarterPath({0, 1, 1, 1}), flat);
    NestPair pair(front, 0, behind, 0);
    pair.Evaluate(samples, 4);
    EXPECT_NEAR(pair.Waste(), 2 * 40.0, 0.01);
    EXPECT_NEAR(pair.Angle(), M_PI / 2, 1e-12);
    EXPECT_NEAR(pair.BackOffset(), 1.0, 1e-9);
}
