/*
 * Checks what the nesting items report of their document, counts, selection and thumbnail, for
 * items built on a part and for items built on nothing.
 */
#include "NestFixtures.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"

#include <gtest/gtest.h>

TEST(NestItemsTest, APartOfferedIsSelectedWithoutCountsAndDrawnOnce)
{
    const auto part = MakeSquarePart(100);
    const CTubeNestEntity entity(part);
    EXPECT_EQ(entity.Document(), part);
    EXPECT_EQ(entity.GetUseCount(), 0);
    EXPECT_EQ(entity.GetPlanCount(), 0);
    EXPECT_TRUE(entity.GetSelected());
    EXPECT_EQ(entity.GetShortCut().size(), QSize(280, 100));
    // The counts and the flag live in the private object the engine shares.
    CTubeNestEntity copy = entity;
    copy.SetPlanCount(4);
    copy.SetUseCount(1);
    copy.SetSelected(false);
    // The setters ran on the copy alone, so new values in the const entity prove that both hold
    // the same private object.
    EXPECT_EQ(entity.GetPlanCount(), 4);
    EXPECT_EQ(entity.GetUseCount(), 1);
    EXPECT_FALSE(entity.GetSelected());
}

TEST(NestItemsTest, TheStockStartHasNoDocumentNorThumbnail)
{
    const CTubeNestEntity start;
    EXPECT_EQ(start.Document(), nullptr);
    EXPECT_TRUE(start.GetShortCut().isNull());
}

TEST(NestItemsTest, AResultWithoutElementsHasNoDocumentNorThumbnail)
{
    // An empty element list is accepted and gives nulls.
    const TubeNestResult result({});
    EXPECT_EQ(result.Document(), nullptr);
    EXPECT_TRUE(result.GetShortCut().isNull());
    EXPECT_TRUE(result.NestElements().empty());
}
