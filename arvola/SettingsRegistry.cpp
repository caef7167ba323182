#include "SettingsRegistry.h"

namespace {

// Defaults of "Sort Type", "Auto Sort By Surface" and
// "General.Edge Cut Guide Line Length" in the manual parameter catalogue.
constexpr int DefaultSortType = 0;
constexpr bool DefaultAutoSortBySurface = false;
constexpr double DefaultEdgeCutGuideLength = 5.0;

const int *s_sortType = nullptr;
const bool *s_autoSortBySurface = nullptr;
const double *s_edgeCutGuideLength = nullptr;

} // namespace

void RegSortType(const int *p_sortType, const bool *p_autoSortBySurface)
{
    s_sortType = p_sortType;
    s_autoSortBySurface = p_autoSortBySurface;
}

void RegEdgeCutGuideLength(const double *p_guideLength)
{
    s_edgeCutGuideLength = p_guideLength;
}

int GetSortType()
{
    return s_sortType ? *s_sortType : DefaultSortType;
}

bool GetIsAutoSortBySurface()
{
    return s_autoSortBySurface ? *s_autoSortBySurface : DefaultAutoSortBySurface;
}

double GetEdgeCutGuideLength()
{
    return s_edgeCutGuideLength ? *s_edgeCutGuideLength : DefaultEdgeCutGuideLength;
}
