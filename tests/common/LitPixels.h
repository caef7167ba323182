#pragma once

#include <Image_PixMap.hxx>
#include <Quantity_Color.hxx>

#include <algorithm>

// The lit (not black) pixels of a rendered picture: their count and the box
// around them.
struct LitArea
{
    int count = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

inline LitArea LitPixels(const Image_PixMap &p_image)
{
    const Quantity_Color black(Quantity_NOC_BLACK);
    LitArea area;
    for (int row = 0; row < int(p_image.SizeY()); ++row) {
        for (int col = 0; col < int(p_image.SizeX()); ++col) {
            if (p_image.PixelColor(col, row).GetRGB().Distance(black) <= 0.1)
                continue;
            ++area.count;
            area.left = std::min(area.left, col);
            area.right = std::max(area.right, col);
            area.top = std::min(area.top, row);
            area.bottom = std::max(area.bottom, row);
        }
    }
    return area;
}
