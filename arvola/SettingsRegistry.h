#pragma once

// The three operator settings that the library's algorithms read from the
// program.  The program registers the addresses of its live parameter values
// once at start-up; every getter then reads the value as it is at that moment,
// so an edit in the parameter dialogs is seen by the next read.  The library
// never writes, copies or frees the values.
//
// A getter called before its registration returns the parameter's default
// (sort type 0, no sorting by surface, a guide line of 5 mm).

void RegSortType(const int *p_sortType, const bool *p_autoSortBySurface);
void RegEdgeCutGuideLength(const double *p_guideLength);

int GetSortType();
bool GetIsAutoSortBySurface();
double GetEdgeCutGuideLength();
