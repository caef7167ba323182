#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/MissingService.h"
#include "import/IFlatShapeService.h"
#include "import/TubeBuilder.h"
#include "view/FlatShapeToDocument.h"
#include "view/ViewFlatShapeService.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double SizeTolerance = 1e-3;

// A compound of straight edges round a rectangle and circles, in the XY plane.
class FlatDrawing
{
public:
    FlatDrawing() { m_builder.MakeCompound(m_compound); }

    FlatDrawing &Rectangle(double p_x, double p_y, double p_width, double p_height)
    {
        const gp_Pnt corners[] = {gp_Pnt(p_x, p_y, 0), gp_Pnt(p_x + p_width, p_y, 0),
                                  gp_Pnt(p_x + p_width, p_y + p_height, 0),
                                  gp_Pnt(p_x, p_y + p_height, 0)};
        for (int i = 0; i < 4; ++i)
            m_builder.Add(m_compound, BRepBuilderAPI_MakeEdge(corners[i], corners[(i + 1) % 4]).Edge());
        return *this;
    }

    FlatDrawing &Circle(double p_x, double p_y, double p_radius)
    {
        m_builder.Add(m_compound, BRepBuilderAPI_MakeEdge(
                                      gp_Circ(gp_Ax2(gp_Pnt(p_x, p_y, 0), gp::DZ()), p_radius))
                                      .Edge());
        return *this;
    }

    const TopoDS_Compound &Shape() const { return m_compound; }

private:
    BRep_Builder m_builder;
    TopoDS_Compound m_compound;
};

std::vector<double> ContourLengths(CTubeDocument &p_document)
{
    std::vector<double> lengths;
    for (const auto &group : p_document.GetContourGroups())
        lengths.push_back(group->GetParent()->EdgeList().Length());
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

// A round tube document with its recognised contours, standing for whatever
// the document held before.
std::shared_ptr<CTubeDocument> TubePart()
{
    TubeBuilder builder;
    builder.m_length = 120;
    EXPECT_TRUE(builder.BuildRoundTube(20, 2));
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    EXPECT_FALSE(document->GetContourGroups().empty());
    return document;
}

// Registers the view's services as the start-up does, and withdraws them at
// the end of the case.
class RegisteredViewServices : public ::testing::Test
{
protected:
    void SetUp() override { RegisterViewServices(); }
    void TearDown() override { RegisterFlatShapeService(nullptr); }
};

} // namespace

// The flat outlines of the builder become plane parts of their own extent
// with one contour as long as the outline, replacing whatever the document
// held, through the service the program registers.
TEST_F(RegisteredViewServices, CommitToDocumentMakesPlanePartsOfTheOutlines)
{
    ASSERT_NE(GetFlatShapeService(), nullptr);
    {
        TubeBuilder builder;
        ASSERT_TRUE(builder.BuildRoundOutline(25));
        const auto document = TubePart();
        builder.CommitToDocument(document.get());
        const CTubeCore &core = document->GetTubeCore();
        EXPECT_EQ(core.Type(), PlaneTube);
        EXPECT_NEAR(core.SizeX(), 50, SizeTolerance);
        EXPECT_NEAR(core.SizeZ(), 50, SizeTolerance);
        EXPECT_EQ(core.TubeLength(), 0);
        const std::vector<double> lengths = ContourLengths(*document);
        ASSERT_EQ(lengths.size(), 1u);
        EXPECT_NEAR(lengths[0], 2 * M_PI * 25, 1e-6);
        EXPECT_FALSE(document->IsContourListEmpty());
    }
    {
        TubeBuilder builder;
        ASSERT_TRUE(builder.BuildRectPlate(80, 30, 5));
        const auto document = TubePart();
        builder.CommitToDocument(document.get());
        const CTubeCore &core = document->GetTubeCore();
        EXPECT_EQ(core.Type(), PlaneTube);
        EXPECT_NEAR(core.SizeX(), 80, SizeTolerance);
        EXPECT_NEAR(core.SizeZ(), 30, SizeTolerance);
        const std::vector<double> lengths = ContourLengths(*document);
        ASSERT_EQ(lengths.size(), 1u);
        // Four straight sides shortened by the corners, four quarter circles.
        EXPECT_NEAR(lengths[0], 2 * (80 + 30) - 8 * 5 + 2 * M_PI * 5, 1e-6);
    }
}

// A builder that has built nothing leaves the document alone; without the
// program's service the commit is refused and the document left as it was.
TEST_F(RegisteredViewServices, CommitToDocumentNeedsABuiltOutlineAndTheService)
{
    TubeBuilder unbuilt;
    const auto untouched = TubePart();
    const size_t groups = untouched->GetContourGroups().size();
    unbuilt.CommitToDocument(untouched.get());
    EXPECT_EQ(untouched->GetContourGroups().size(), groups);
    EXPECT_EQ(untouched->GetTubeCore().Type(), CircleTube);
    unbuilt.CommitToDocument(nullptr);

    RegisterFlatShapeService(nullptr);
    TubeBuilder builder;
    ASSERT_TRUE(builder.BuildRoundOutline(25));
    const auto document = TubePart();
    EXPECT_THROW(builder.CommitToDocument(document.get()), MissingService);
    EXPECT_EQ(document->GetContourGroups().size(), groups);
    EXPECT_EQ(document->GetTubeCore().Type(), CircleTube);
}

// Every separate chain of the compound is a contour; the plane spans the box
// of all of them.
TEST(FlatShapeToDocument, ChainsBecomeContoursOfAPlaneOfTheirExtent)
{
    CTubeDocument document;
    const FlatDrawing drawing = FlatDrawing().Rectangle(10, 5, 40, 20).Circle(100, 50, 5);
    EXPECT_TRUE(FlatShapeToDocument(drawing.Shape(), &document));
    const CTubeCore &core = document.GetTubeCore();
    EXPECT_EQ(core.Type(), PlaneTube);
    EXPECT_NEAR(core.SizeX(), 105 - 10, SizeTolerance);
    EXPECT_NEAR(core.SizeZ(), 55 - 5, SizeTolerance);
    EXPECT_EQ(core.TubeLength(), 0);
    const std::vector<double> lengths = ContourLengths(document);
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(lengths[0], 2 * M_PI * 5, 1e-6);
    EXPECT_NEAR(lengths[1], 2 * (40 + 20), 1e-6);
}

// Nothing to make a contour of: false, and no document at all is no crash.
TEST(FlatShapeToDocument, EmptyShapeOrNoDocumentGivesFalse)
{
    CTubeDocument document;
    EXPECT_FALSE(FlatShapeToDocument(FlatDrawing().Shape(), &document));
    EXPECT_EQ(document.GetTubeCore().Type(), PlaneTube);
    EXPECT_TRUE(document.GetContourGroups().empty());
    EXPECT_FALSE(FlatShapeToDocument(TopoDS_Shape(), &document));
    EXPECT_FALSE(FlatShapeToDocument(FlatDrawing().Circle(0, 0, 3).Shape(), nullptr));
}
