#include "vm/CCardPlaceWatch.h"

#include <gtest/gtest.h>

namespace {

// The card's channels in a machine coordinate: X, Y, B2, B1.
constexpr int ChannelY = 1;
constexpr int ChannelB1 = 3;

// What changed on the card between its loss and its first read after it,
// and what the watch then says.
struct ReadAgainRow
{
    const char *name;
    double yMoved;
    double b1Moved;
    int homedAxes;
    int frameIndex;
    int contour;
    int item;
    QStringList differences;
};

void PrintTo(const ReadAgainRow &p_row, std::ostream *p_stream)
{
    *p_stream << p_row.name;
}

// Lost in contour 3, item 120, after 40 frames, X and Y homed.
CCardPlace AtTheLoss()
{
    CCardPlace place;
    place.position[0] = 50.0;
    place.position[ChannelY] = 92.5;
    place.position[ChannelB1] = 64.99;
    place.homedAxes = 0b11;
    place.frameIndex = 40;
    place.contour = 3;
    place.item = 120;
    return place;
}

class CardReadAgain : public ::testing::TestWithParam<ReadAgainRow>
{
};

} // namespace

// A card that kept its counters and its reference and stands in another
// item of its FIFO ran on along it while unreachable: its positions are
// genuine wherever they are.  A card still in the item it stood in must
// stand where it stood; one whose frame index fell or whose homing is gone
// started again, whatever its item.
TEST_P(CardReadAgain, TheFirstReadAfterTheLossTellsWhetherTheCardKeptItsPlace)
{
    const ReadAgainRow &row = GetParam();
    CCardPlace now = AtTheLoss();
    now.position[ChannelY] += row.yMoved;
    now.position[ChannelB1] += row.b1Moved;
    now.homedAxes = row.homedAxes;
    now.frameIndex = row.frameIndex;
    now.contour = row.contour;
    now.item = row.item;

    CCardPlaceWatch watch;
    EXPECT_TRUE(watch.NoteStatusRead(AtTheLoss()).isEmpty());
    watch.NoteLost(AtTheLoss());
    const QString said = watch.NoteStatusRead(now).join("; ");
    EXPECT_EQ(said.toStdString(), row.differences.join("; ").toStdString());
    EXPECT_EQ(watch.IsPlaceLost(), !row.differences.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CardReadAgain,
    ::testing::Values(
        ReadAgainRow{"StoodStill", 0.0, 0.0, 0b11, 40, 3, 120, {}},
        ReadAgainRow{"StoppedWithinAPoll", 0.4, 0.0, 0b11, 40, 3, 120, {}},
        ReadAgainRow{"RanOnAlongItsFifo", 0.0, 12.5, 0b11, 40, 3, 520, {}},
        ReadAgainRow{"RanOnIntoTheNextContour", 12.5, 0.0, 0b11, 40, 4, 10, {}},
        ReadAgainRow{"MovedInTheSameItem", 12.5, 0.0, 0b11, 40, 3, 120, {"Y stands at 105.000, was at 92.500"}},
        ReadAgainRow{"StartedAgainWithProgressAtZero",
                     -92.5,
                     -64.99,
                     0,
                     0,
                     0,
                     0,
                     {"its FIFO frame index is 0, was 40", "its homed axes are 0000, were 0011",
                      "Y stands at 0.000, was at 92.500", "B1 stands at 0.000, was at 64.990"}},
        ReadAgainRow{"ItsFrameIndexFell", 12.5, 0.0, 0b11, 3, 3, 520,
                     {"its FIFO frame index is 3, was 40", "Y stands at 105.000, was at 92.500"}},
        ReadAgainRow{"ItsHomingIsGone", 12.5, 0.0, 0b01, 40, 3, 520,
                     {"its homed axes are 0001, were 0011", "Y stands at 105.000, was at 92.500"}}),
    [](const ::testing::TestParamInfo<ReadAgainRow> &p_info) { return p_info.param.name; });
