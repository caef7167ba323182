/*
 * Checks how a tube body becomes a document and survives being rebuilt. A builder gets its body
 * from a Build call or from InitFromDocument, hole cutting or wrapping changes that body in place,
 * and BuildDocument then writes it into the source document or a fresh one. The tests compare
 * contour group counts, layers, volumes and bounding boxes before and after. Order matters: edits
 * made between InitFromDocument and BuildDocument are what the rebuilt document shows.
 */
#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "import/TubeBuilder.h"
#include "import/TubeHoleMaker.h"
#include "ShapeMeasures.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<CTubeDocument> RoundTubeDocument()
{
    TubeBuilder builder;
    builder.m_length = 300;
    // EXPECT rather than ASSERT, because a fatal gtest assertion needs a function returning void.
    EXPECT_TRUE(builder.BuildRoundTube(25, 2));
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    return document;
}

// Cuts one hole of radius 5 at p_y. The depth of 4 exceeds the wall of 2 but stays far from the
// opposite wall, so just one new contour appears. The outline must exist before Setup, which does
// the cutting; p_builder must already hold a body.
void CutRadialHole(TubeBuilder &p_builder, double p_y)
{
    TubeHoleMaker maker(&p_builder);
    maker.GetHoleWireCreator().CreateRoundHole(5);
    HolePositionInfo info;
    info.m_tubeType = CircleTube;
    info.m_yDistance = p_y;
    info.m_holeDepth = 4;
    maker.Setup(info);
}

} // namespace

TEST(TubeDocumentBuilderTest, NewTubeIsRecognisedSortedAndStartsAtZero)
{
    TubeBuilder builder;
    builder.m_length = 300;
    builder.m_startCutAngle = -0.4;
    ASSERT_TRUE(builder.BuildRoundTube(25, 2));
    // The slanted end has to reach below zero first, or the alignment check that follows would
    // prove nothing.
    ASSERT_LT(ExactBox(builder.m_tubeCore.Shape()).CornerMin().Y(), -1.0);
    CTubeDocument aligned;
    builder.BuildDocument(&aligned);
    EXPECT_NEAR(ExactBox(aligned.GetTubeCore().Shape()).CornerMin().Y(), 0.0, 1e-6);
    EXPECT_FALSE(aligned.GetContourGroups().empty());
    EXPECT_TRUE(aligned.IsSorted());

    // The same builder is used again, so this also shows that the aligned build did not shift the
    // builder's own body.
    builder.m_alignToZero = false;
    CTubeDocument asBuilt;
    builder.BuildDocument(&asBuilt);
    EXPECT_LT(ExactBox(asBuilt.GetTubeCore().Shape()).CornerMin().Y(), -1.0);

    TubeBuilder uninited;
    CTubeDocument untouched;
    untouched.SetSorted(true);
    uninited.BuildDocument(&untouched);
    EXPECT_TRUE(untouched.IsSorted());
}

// Rebuilding a part into its own document keeps the operator's settings of
// the contours that are still there.
TEST(TubeDocumentBuilderTest, RebuildIntoTheSourceKeepsItsContourSettings)
{
    const auto document = RoundTubeDocument();
    // A copy, so the old count outlives the rebuild into the same document.
    const auto groups = document->GetContourGroups();
    ASSERT_FALSE(groups.empty());
    for (const auto &group : groups)
        group->GetParent()->SetLayer(3);

    TubeBuilder builder;
    builder.InitFromDocument(document);
    CutRadialHole(builder, 150);
    builder.BuildDocument(document.get());

    const auto rebuilt = document->GetContourGroups();
    ASSERT_EQ(rebuilt.size(), groups.size() + 1);
    int kept = 0;
    for (const auto &group : rebuilt)
        kept += group->GetParent()->GetLayer() == 3 ? 1 : 0;
    // Equality also requires that the new hole's contour did not pick up layer 3.
    EXPECT_EQ(kept, int(groups.size()));
}

// A contour deleted from the source before the holes were added does not
// come back; the new hole's contour comes with default settings; wrapped
// contours are carried over.
TEST(TubeDocumentBuilderTest, DeletedContoursStayDeletedAndWrappedOnesAreCarried)
{
    const auto source = RoundTubeDocument();
    const auto groups = source->GetContourGroups();
    ASSERT_GE(groups.size(), 2u);
    source->RemoveGroup(groups.front()->GetGuid());
    const size_t left = source->GetContourGroups().size();

    TubeBuilder builder;
    builder.InitFromDocument(source);
    CutRadialHole(builder, 100);
    CTubeDocument target;
    builder.BuildDocument(&target);
    // With two groups at the start, left is 1 and the target must hold 2; a count of 3 would mean
    // the deleted contour came back.
    EXPECT_EQ(target.GetContourGroups().size(), left + 1);
    const double volume = ShapeVolume(builder.m_tubeCore.Shape());
    EXPECT_LT(volume, ShapeVolume(source->GetTubeCore().Shape()));

    TubeBuilder wrapper;
    // InitFromDocument takes shared ownership, so the stack document is copied to the heap.
    wrapper.InitFromDocument(std::make_shared<CTubeDocument>(target));
    wrapper.CoatWithDxf(QStringLiteral(PELMORA_TEST_DATA_DIR "/import/wrap_orientation.dxf"), 0,
                        50, nullptr);
    CTubeDocument wrapped;
    wrapper.BuildDocument(&wrapped);
    int coats = 0;
    for (const auto &group : wrapped.GetContourGroups())
        coats += group->GetParent() && group->GetParent()->IsCoat() ? 1 : 0;
    EXPECT_EQ(coats, 3);
    EXPECT_EQ(wrapped.GetContourGroups().size(), left + 1 + 3);

    // Once wrapped, a rebuild carries the wrapped contours over unchanged.
    TubeBuilder again;
    again.InitFromDocument(std::make_shared<CTubeDocument>(wrapped));
    CTubeDocument rebuilt;
    again.BuildDocument(&rebuilt);
    EXPECT_EQ(rebuilt.GetContourGroups().size(), wrapped.GetContourGroups().size());
}

TEST(TubeDocumentBuilderTest, SegmentBetweenTwoPositionsInEitherOrder)
{
    TubeBuilder tube;
    tube.m_length = 300;
    ASSERT_TRUE(tube.BuildRectTube(60, 40, 4, 3));
    TubeBuilder forward, backward;
    ASSERT_TRUE(forward.BuildSegment(tube.m_tubeCore, -20, 30));
    ASSERT_TRUE(backward.BuildSegment(tube.m_tubeCore, 30, -20));
    // Each rounded rectangle loses (4 - pi) * r^2 at its corners. The outer radius is 4, the inner
    // 4 - 3 = 1, giving about 2386.27 - 1835.14 = 551.12, or a volume near 27556 over the length
    // of 50.
    const double area = 60 * 40 - (4 - M_PI) * 16 - (54 * 34 - (4 - M_PI) * 1);
    EXPECT_NEAR(ShapeVolume(forward.m_tubeCore.Shape()), area * 50, 1e-6 * area * 50);
    EXPECT_NEAR(ShapeVolume(backward.m_tubeCore.Shape()), area * 50, 1e-6 * area * 50);
    const Bnd_Box box = ExactBox(backward.m_tubeCore.Shape());
    EXPECT_NEAR(box.CornerMin().Y(), -20, 1e-6);
    EXPECT_NEAR(box.CornerMax().Y(), 30, 1e-6);
    EXPECT_TRUE(backward.m_inited);
}
