/*
 * Checks that ColorFromNumber turns a colour number into its colour, compared as hex text, and
 * refuses numbers outside the list.
 */
#include "geometry/ColorNumber.h"

#include <gtest/gtest.h>

#include <stdexcept>

// The numbered colours of the old named-colour list, by their sRGB values.
TEST(ColorNumber, OldListNumbersGiveTheirColours)
{
    const struct
    {
        int number;
        const char *hex;
    } cases[] = {{0, "#000000"},   {3, "#F0F8FF"},   {123, "#FFD700"}, {133, "#C0C0C0"},
                 {229, "#00FF00"}, {359, "#FFA500"}, {412, "#FF0000"}, {510, "#FFFF00"},
                 {512, "#EEEE00"}, {516, "#FFFFFF"}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.number);
        // The std::string makes this a comparison of text; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(Quantity_Color::ColorToHex(ColorFromNumber(entry.number)).ToCString(),
                  std::string(entry.hex));
    }
}

TEST(ColorNumber, UnknownNumbersAreRefused)
{
    EXPECT_THROW(ColorFromNumber(-1), std::out_of_range);
    EXPECT_THROW(ColorFromNumber(600), std::out_of_range);
}
