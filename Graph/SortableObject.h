#pragma once

#include <climits>

// Something the document puts in cutting order: the sort id is its place in
// that order, INT_MAX while it is unsorted.
class SortableObject
{
public:
    virtual ~SortableObject() = default;

    int SortID() const { return m_sortID; }
    void SetSortID(int p_sortID) { m_sortID = p_sortID; }

protected:
    int m_sortID = INT_MAX;
    // Kept for the stored form; no operation reads it.
    int m_sortID2 = INT_MAX;
};
