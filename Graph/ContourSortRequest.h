#pragma once

#include <Bnd_Box.hxx>

#include <map>
#include <memory>
#include <vector>

class CContourGroup;
class CTubeCore;
class CWire2d;

// What SortContoursByBox orders, and how.  Every group must have a parent
// contour, and at least one group must have something to cut.
struct ContourSortRequest
{
    // Bits of sortMode.
    enum SortModeBit : int { AscendingY = 1, DescendingY = 2, BySurface = 4 };

    // Copies the groups and takes the outer section of the body; box order
    // off, mode 0.
    ContourSortRequest(const CTubeCore *p_tube,
                       const std::vector<std::shared_ptr<CContourGroup>> &p_groups);

    std::vector<std::shared_ptr<CContourGroup>> Sort(int p_sortMode);
    std::vector<std::shared_ptr<CContourGroup>> SortByBoxAscending();
    std::vector<std::shared_ptr<CContourGroup>> SortByBoxDescending();

    bool IsDescending() const { return (sortMode & DescendingY) != 0; }
    bool IsBySurface() const { return (sortMode & BySurface) != 0; }

    std::vector<std::shared_ptr<CContourGroup>> groups;
    const CTubeCore *tubeCore = nullptr;
    const CWire2d *outerWire = nullptr;
    // Box order inside the regions, without probing which region a group is in.
    bool boxOrderOnly = false;
    int sortMode = 0;
    // The box of each group's cut path, found at the first sort that needs
    // it (it costs the cut path): a request sorts its groups as they are
    // while it lives, however often and in whichever mode.
    std::map<const CContourGroup *, Bnd_Box> cutPathBoxes;
};

// One group as the ordering sees it: the box of its parent's cut path, the
// section curve its cut starts on and the region between cut-offs it lies in.
struct GroupSortRecord
{
    Bnd_Box box;
    std::shared_ptr<CContourGroup> group;
    int surfaceIndex = 0;
    int regionIndex = 0;
};

// The cutting order: the groups before the first cut-off (along the axis in
// the request's direction), the first cut-off, the groups between it and the
// second, and so on.  Every group of the request comes out exactly once.
std::vector<std::shared_ptr<CContourGroup>> SortContoursByBox(ContourSortRequest &p_request);
// The same for a request made of the groups, the body and its outer section,
// the box-order switch and the sort mode.
std::vector<std::shared_ptr<CContourGroup>>
SortContoursByBox(const std::vector<std::shared_ptr<CContourGroup>> &p_groups,
                  const CTubeCore *p_tube, const CWire2d *p_outerWire, bool p_boxOrderOnly,
                  int p_sortMode);

// Whether box a goes before box b along the axis.  It compares within
// tolerance bands and so is not a strict weak ordering (not transitive):
// sort with BoxOrderSort, never with std::sort.
bool LessByCutPathBox(const ContourSortRequest &p_request, const Bnd_Box &p_a,
                      const Bnd_Box &p_b);

// Sorts the records by LessByCutPathBox with a merge sort that stays in
// bounds and ends for any comparison; records that the comparison does not
// separate keep their order.
void BoxOrderSort(const ContourSortRequest &p_request, std::vector<GroupSortRecord> &p_records);
