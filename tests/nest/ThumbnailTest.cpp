#include "Graph/TubeDocument.h"
#include "NestFixtures.h"
#include "ScreenshotCheck.h"
#include "nest/DocumentPixmap.h"

#include <AIS_InteractiveContext.hxx>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The pixels that differ from the painter's background (the corner's colour).
int DrawnPixels(const QImage &p_image)
{
    const QRgb background = p_image.pixel(0, 0);
    int count = 0;
    for (int row = 0; row < p_image.height(); ++row) {
        for (int col = 0; col < p_image.width(); ++col)
            count += p_image.pixel(col, row) != background ? 1 : 0;
    }
    return count;
}

// The pixels whose colour differs by more than the tolerance in a channel.
int DifferingPixels(const QImage &p_a, const QImage &p_b, int p_tolerance)
{
    int count = 0;
    for (int row = 0; row < p_a.height(); ++row) {
        for (int col = 0; col < p_a.width(); ++col) {
            const QRgb a = p_a.pixel(col, row);
            const QRgb b = p_b.pixel(col, row);
            const bool differs = std::abs(qRed(a) - qRed(b)) > p_tolerance ||
                                 std::abs(qGreen(a) - qGreen(b)) > p_tolerance ||
                                 std::abs(qBlue(a) - qBlue(b)) > p_tolerance;
            count += differs ? 1 : 0;
        }
    }
    return count;
}

QImage Thumbnail(CTubeDocument &p_document)
{
    return DrawDocumentPixMap(&p_document).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// One painter draws every thumbnail: a document drawn after another shows
// nothing of the one before.
TEST(ThumbnailTest, EachThumbnailShowsItsOwnDocumentOnly)
{
    const auto round = MakeRoundPart(200, 0.4, 0.0);
    const auto square = MakeSquarePart(300, 0.3, -0.3);
    const QImage roundAlone = Thumbnail(*round);
    const QImage squareAfter = Thumbnail(*square);
    const QImage roundAfter = Thumbnail(*round);
    EXPECT_GT(DrawnPixels(roundAlone), 500);
    EXPECT_GT(DifferingPixels(roundAlone, squareAfter, 8), 500);
    EXPECT_EQ(DifferingPixels(roundAlone, roundAfter, 0), 0);
    // The document stays with the painter, only its contours on by its flags,
    // and nothing of it in the painter's view.
    ASSERT_FALSE(round->GetContext().IsNull());
    EXPECT_EQ(round->GetDisplayFlags(), CTubeDocument::ShowContourFlag);
    AIS_ListOfInteractive shown;
    round->GetContext()->DisplayedObjects(shown);
    EXPECT_TRUE(shown.IsEmpty());
}

TEST(ThumbnailTest, AThumbnailIsAlways280By100)
{
    for (const double length : {20.0, 3000.0}) {
        const auto part = MakeSquarePart(length);
        const QImage picture = Thumbnail(*part);
        EXPECT_EQ(picture.size(), QSize(280, 100)) << length;
        EXPECT_GT(DrawnPixels(picture), 200) << length;
    }
}

// Against the picture the script beside it made on the same kind of X
// server; renderers differ in a few pixels of the lines' edges.
TEST(ThumbnailTest, AMitredSquarePartLooksAsItDid)
{
    const auto part = MakeSquarePart(300, 0.3, -0.3);
    EXPECT_TRUE(MatchesReferencePicture(
        Thumbnail(*part), QStringLiteral(PELMORA_TEST_DATA_DIR "/nest/mitred_square_part.png"),
        QStringLiteral("mitred_square_part"), {24, 0.02}));
}
