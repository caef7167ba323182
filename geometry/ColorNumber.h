#pragma once

#include <Quantity_Color.hxx>

// Colours given by number: the position in the named-colour list of
// OpenCASCADE before release 7.5, which reordered that list (the same number
// names another colour in later releases, or no colour at all).  Only the
// numbers the program uses are known; any other throws std::out_of_range.
Quantity_Color ColorFromNumber(int p_number);
