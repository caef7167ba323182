/*
 * Builds the tube parts the nesting tests offer: a TubeBuilder takes length and end angles, one
 * section call shapes it, and BuildPart fills a fresh document from it. A refused section is
 * recorded as a test failure without stopping the helper, which still goes on to build the
 * document.
 */
#include "NestFixtures.h"

#include "import/TubeBuilder.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<CTubeDocument> BuildPart(TubeBuilder &p_builder)
{
    auto document = std::make_shared<CTubeDocument>();
    p_builder.BuildDocument(document.get());
    return document;
}

} // namespace

std::shared_ptr<CTubeDocument> MakeSquarePart(double p_length, double p_startAngle,
                                              double p_endAngle, double p_cornerRadius)
{
    TubeBuilder builder(p_length, p_startAngle, p_endAngle);
    EXPECT_TRUE(builder.BuildRectTube(SquareSide, SquareSide, p_cornerRadius, 2));
    return BuildPart(builder);
}

std::shared_ptr<CTubeDocument> MakeRectanglePart(double p_width, double p_height,
                                                 double p_cornerRadius, double p_length)
{
    TubeBuilder builder(p_length, 0.0, 0.0);
    EXPECT_TRUE(builder.BuildRectTube(p_width, p_height, p_cornerRadius, 2));
    return BuildPart(builder);
}

std::shared_ptr<CTubeDocument> MakeRoundPart(double p_length, double p_startAngle,
                                             double p_endAngle)
{
    TubeBuilder builder(p_length, p_startAngle, p_endAngle);
    EXPECT_TRUE(builder.BuildRoundTube(25, 2));
    return BuildPart(builder);
}

std::shared_ptr<CTubeDocument> MakeAnglePart(double p_length, double p_width, double p_height)
{
    TubeBuilder builder(p_length, 0.0, 0.0);
    // The fourth argument follows the height: 45 for the default 50 x 50, 35 for 60 x 40.
    EXPECT_TRUE(builder.BuildLTube(p_width, p_height, 5, p_height - 5, 0));
    return BuildPart(builder);
}

double ContoursLength(CTubeDocument &p_document)
{
    // Slanted ends count up to their outermost point. A void box makes the corner calls throw
    // instead of giving 0.
    const Bnd_Box box = p_document.GetContoursBox();
    return box.CornerMax().Y() - box.CornerMin().Y();
}
