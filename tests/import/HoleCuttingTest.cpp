#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/LoadTubeFile.h"
#include "Graph/TubeDocument.h"
#include "import/HoleCutting.h"
#include "import/HolePositionInfo.h"
#include "import/HoleWireCreator.h"
#include "import/IgesTubeRecognizer.h"
#include "import/TubeBuilder.h"
#include "IgesTestSupport.h"
#include "ShapeMeasures.h"
#include "ThrownMessage.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Bnd_Box.hxx>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A part built by the builder, as a document.
std::shared_ptr<CTubeDocument> PartOf(TubeBuilder &p_builder)
{
    auto document = std::make_shared<CTubeDocument>();
    p_builder.BuildDocument(document.get());
    return document;
}

std::shared_ptr<CTubeDocument> RoundPart()
{
    TubeBuilder builder;
    builder.m_length = 300;
    EXPECT_TRUE(builder.BuildRoundTube(25, 2));
    return PartOf(builder);
}

std::shared_ptr<CTubeDocument> RectPart()
{
    TubeBuilder builder;
    builder.m_length = 200;
    EXPECT_TRUE(builder.BuildRectTube(60, 40, 3, 3));
    return PartOf(builder);
}

// The round tube R50 x 300 read from an IGES file: its body is the file's
// loose faces, the round ones with a seam along the tube.
std::shared_ptr<CTubeDocument> ImportedRoundPart()
{
    auto document = std::make_shared<CTubeDocument>();
    IgesTubeRecognizer recognizer;
    EXPECT_TRUE(recognizer.OpenIgesTube(iges_test::PartPath("round_z"), 3, 0, document.get()));
    return document;
}

double MaxY(const CContourGroup &p_group)
{
    return p_group.GetCutPathBox().CornerMax().Y();
}

// The groups that end the part.
std::vector<std::shared_ptr<CContourGroup>> PartsEnds(const CTubeDocument &p_document)
{
    std::vector<std::shared_ptr<CContourGroup>> ends;
    for (const auto &group : p_document.GetContourGroups())
        if (group->IsPartsEndContour())
            ends.push_back(group);
    return ends;
}

struct HoleCase
{
    const char *name;
    std::shared_ptr<CTubeDocument> (*part)();
    HoleOutlineMaker outline;
    HolePositionInfo placement;
    // Holes the placement cuts, each a group of its own.
    size_t holes;
};

HolePositionInfo ByAngle(double p_y, double p_angle, bool p_array, int p_count, double p_step)
{
    HolePositionInfo info;
    info.m_tubeType = CircleTube;
    info.m_yDistance = p_y;
    info.m_position = p_angle;
    info.m_holeDepth = 4;
    info.m_arrayEnabled = p_array;
    info.m_arrayCount = p_count;
    info.m_arrayStep = p_step;
    return info;
}

HolePositionInfo OnSide(double p_y, int p_side, double p_across)
{
    HolePositionInfo info;
    info.m_tubeType = RectangleTube;
    info.m_yDistance = p_y;
    info.m_sideIndex = p_side;
    info.m_position = p_across;
    info.m_holeDepth = 5;
    return info;
}

class HoleCases : public ::testing::TestWithParam<HoleCase>
{
};

} // namespace

// The part comes back rebuilt with the holes as groups of their own; the
// source document is left as it was, and exactly the group reaching
// furthest along the tube ends the part.
TEST_P(HoleCases, ThePartIsRebuiltWithTheHolesIntoANewDocument)
{
    const HoleCase &param = GetParam();
    const std::shared_ptr<CTubeDocument> source = param.part();
    const size_t sourceGroups = source->GetContourGroups().size();
    const double sourceVolume = ShapeVolume(source->GetTubeCore().Shape());

    const std::shared_ptr<CTubeDocument> part = PartWithHoles(source, param.outline, param.placement);

    ASSERT_NE(part, nullptr);
    EXPECT_NE(part, source);
    EXPECT_EQ(source->GetContourGroups().size(), sourceGroups);
    EXPECT_DOUBLE_EQ(ShapeVolume(source->GetTubeCore().Shape()), sourceVolume);
    const auto groups = part->GetContourGroups();
    EXPECT_EQ(groups.size(), sourceGroups + param.holes);
    EXPECT_LT(ShapeVolume(part->GetTubeCore().Shape()), sourceVolume);
    const auto ends = PartsEnds(*part);
    ASSERT_EQ(ends.size(), 1u);
    for (const auto &group : groups)
        EXPECT_LE(MaxY(*group), MaxY(*ends.front()) + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    HoleCutting, HoleCases,
    ::testing::Values(
        HoleCase{"CircleOnARoundTube", &RoundPart, [](HoleWireCreator &c) { c.CreateRoundHole(5); },
                 ByAngle(150, 0, false, 4, 90), 1},
        HoleCase{"FourCirclesAQuarterTurnApart", &RoundPart, [](HoleWireCreator &c) { c.CreateRoundHole(5); },
                 ByAngle(150, 0, true, 4, 90), 4},
        // One of the four crosses the seam of the faces.
        HoleCase{"FourCirclesRoundAnImportedRoundTube", &ImportedRoundPart,
                 [](HoleWireCreator &c) { c.CreateRoundHole(5); }, ByAngle(150, 0, true, 4, 90), 4},
        HoleCase{"RectangleOnTheTopSide", &RectPart, [](HoleWireCreator &c) { c.CreateRectHole(10, 6, 0); },
                 OnSide(100, 1, 0), 1},
        HoleCase{"ObroundOnTheThirdSide", &RectPart, [](HoleWireCreator &c) { c.CreateObroundHole(10, 6); },
                 OnSide(60, 3, 5), 1}),
    [](const ::testing::TestParamInfo<HoleCase> &p_info) { return std::string(p_info.param.name); });

// A part read from a file whose body holds none of its cuts (a round tube
// R30 x 300 with a slit drawn on it): the rebuilt part keeps every contour
// of the file beside the new hole, since the body alone cannot give them back.
TEST(HoleCuttingTest, ContoursTheBodyDoesNotHoldAreKeptBesideTheHole)
{
    TubeBuilder builder;
    builder.m_length = 300;
    ASSERT_TRUE(builder.BuildRoundTube(30, 2));
    const std::shared_ptr<CTubeDocument> built = PartOf(builder);
    CTubeEdgeList slit;
    slit.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 100, 30), gp_Pnt(0, 140, 30)).Edge()));
    slit.UpdateLengths();
    ASSERT_TRUE(built->CreateGroupFromEdges(slit));
    QTemporaryDir folder;
    const QString path = folder.filePath("round.tbf");
    built->SaveToFile(path.toStdString());
    std::shared_ptr<CTubeDocument> source = std::make_shared<CTubeDocument>();
    ASSERT_TRUE(LoadTubeFile(source, path));
    const auto sourceGroups = source->GetContourGroups();
    ASSERT_GE(sourceGroups.size(), 1u);

    const std::shared_ptr<CTubeDocument> part =
        PartWithHoles(source, [](HoleWireCreator &c) { c.CreateRoundHole(5); }, ByAngle(200, 90, false, 1, 0));

    ASSERT_NE(part, nullptr);
    const auto groups = part->GetContourGroups();
    EXPECT_EQ(groups.size(), sourceGroups.size() + 1);
    const auto onSlit = std::count_if(groups.begin(), groups.end(), [](const auto &p_group) {
        const Bnd_Box box = p_group->GetParent()->EdgeList().BoundingBox();
        return std::fabs(box.CornerMin().Y() - 100) < 0.5 && std::fabs(box.CornerMax().Y() - 140) < 0.5;
    });
    EXPECT_EQ(onSlit, 1);
}

// Nothing to cut with or into: no new document, the source untouched.
TEST(HoleCuttingTest, AnEmptyOutlineOrNoSourceGivesNoPart)
{
    const std::shared_ptr<CTubeDocument> source = RoundPart();
    const size_t sourceGroups = source->GetContourGroups().size();
    EXPECT_EQ(PartWithHoles(source, [](HoleWireCreator &) {}, ByAngle(150, 0, false, 1, 0)), nullptr);
    // A corner wider than the outline leaves no outline either.
    EXPECT_EQ(PartWithHoles(source, [](HoleWireCreator &c) { c.CreateRectHole(4, 10, 3); },
                            ByAngle(150, 0, false, 1, 0)),
              nullptr);
    EXPECT_EQ(source->GetContourGroups().size(), sourceGroups);
    EXPECT_EQ(PartWithHoles(nullptr, [](HoleWireCreator &c) { c.CreateRoundHole(5); }, ByAngle(150, 0, false, 1, 0)),
              nullptr);
    EXPECT_EQ(PartWithHoles(std::make_shared<CTubeDocument>(), [](HoleWireCreator &c) { c.CreateRoundHole(5); },
                            ByAngle(150, 0, false, 1, 0)),
              nullptr);
}

// A placement on no side of the tube is the hole maker's failure, passed on.
TEST(HoleCuttingTest, APlacementOffTheTubeReachesTheCaller)
{
    const std::shared_ptr<CTubeDocument> source = RectPart();
    EXPECT_EQ(MessageOf([&] {
                  PartWithHoles(source, [](HoleWireCreator &c) { c.CreateRectHole(10, 6, 0); }, OnSide(100, 9, 0));
              }),
              "TubeHoleMaker: no position of the hole lies on the tube.");
}
