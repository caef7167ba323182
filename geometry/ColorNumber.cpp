/*
 * Looks an old colour number up in a small table of colour names, so the result does not depend on
 * how the installed library orders its list.
 */
#include "geometry/ColorNumber.h"

#include <stdexcept>
#include <string>

namespace {

struct NumberedColor
{
    int number;
    Quantity_NameOfColor name;
};

// The old numbers by the name that keeps the colour in the current list.
constexpr NumberedColor NumberedColors[] = {
    {0, Quantity_NOC_BLACK},        {2, Quantity_NOC_MATRAGRAY},
    {3, Quantity_NOC_ALICEBLUE},    {27, Quantity_NOC_BROWN},
    {89, Quantity_NOC_DARKSEAGREEN}, {123, Quantity_NOC_GOLD},
    {133, Quantity_NOC_GRAY},       {229, Quantity_NOC_GREEN},
    {359, Quantity_NOC_ORANGE},     {412, Quantity_NOC_RED},
    {510, Quantity_NOC_YELLOW},     {512, Quantity_NOC_YELLOW2},
    {516, Quantity_NOC_WHITE},
};

} // namespace

Quantity_Color ColorFromNumber(int p_number)
{
    for (const NumberedColor &entry : NumberedColors) {
        if (entry.number == p_number)
            return Quantity_Color(entry.name);
    }
    // A number between known ones, such as 1, is refused rather than matched to a neighbour.
    throw std::out_of_range("Unknown colour number " + std::to_string(p_number));
}
