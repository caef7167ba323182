#include "NestFixtures.h"
#include "Tools/MissingService.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"

#include <gtest/gtest.h>

TEST(NestItemsTest, APartOfferedIsSelectedWithoutCountsAndDrawnOnce)
{
    RecordedThumbnails thumbnails;
    const auto part = MakeSquarePart(100);
    const CTubeNestEntity entity(part);
    EXPECT_EQ(entity.Document(), part);
    EXPECT_EQ(entity.GetUseCount(), 0);
    EXPECT_EQ(entity.GetPlanCount(), 0);
    EXPECT_TRUE(entity.GetSelected());
    ASSERT_EQ(thumbnails.renderer.drawn, std::vector<CTubeDocument *>{part.get()});
    EXPECT_EQ(entity.GetShortCut().size(), QSize(280, 100));
    // The counts and the flag live in the private object the engine shares.
    CTubeNestEntity copy = entity;
    copy.SetPlanCount(4);
    copy.SetUseCount(1);
    copy.SetSelected(false);
    EXPECT_EQ(entity.GetPlanCount(), 4);
    EXPECT_EQ(entity.GetUseCount(), 1);
    EXPECT_FALSE(entity.GetSelected());
}

TEST(NestItemsTest, TheStockStartHasNoDocumentNorThumbnail)
{
    RecordedThumbnails thumbnails;
    const CTubeNestEntity start;
    EXPECT_EQ(start.Document(), nullptr);
    EXPECT_TRUE(start.GetShortCut().isNull());
    EXPECT_TRUE(thumbnails.renderer.drawn.empty());
}

TEST(NestItemsTest, AResultWithoutElementsHasNoDocumentNorThumbnail)
{
    RecordedThumbnails thumbnails;
    const TubeNestResult result({});
    EXPECT_EQ(result.Document(), nullptr);
    EXPECT_TRUE(result.GetShortCut().isNull());
    EXPECT_TRUE(result.NestElements().empty());
    EXPECT_TRUE(thumbnails.renderer.drawn.empty());
}

TEST(NestItemsTest, WithoutARendererAPartIsRefusedAsAProgramFault)
{
    const auto part = MakeSquarePart(100);
    EXPECT_THROW(CTubeNestEntity entity(part), MissingService);
}
