#pragma once

#include <gp_Pnt.hxx>

#include <memory>
#include <vector>

class CContourGroup;

// A contour group as a stop of the cutting route: the head enters it at the
// cut start of its first contour and leaves it at the cut end of its last.
struct GroupRouteItem
{
    std::shared_ptr<CContourGroup> group;
    gp_Pnt keyPoint;
    gp_Pnt entryPoint;
    gp_Pnt exitPoint;
};

// The item of a group with contours (parent first, then the children).
GroupRouteItem MakeGroupRouteItem(const std::shared_ptr<CContourGroup> &p_group);

// A short travel order from p_start to p_end.  The items are taken along the
// axis (Y of their key points, in the direction from start to end) and routed
// in chunks of at most MaxRouteChunk items: the cost of routing is quadratic
// in the chunk size.  Each chunk heads for the first item of the next.
std::vector<GroupRouteItem> RouteGroupsInChunks(std::vector<GroupRouteItem> p_items,
                                                const gp_Pnt &p_start, const gp_Pnt &p_end);

// Cheapest insertion between two fixed stops, the items taken in their order;
// among equal costs the place nearest the start wins.
std::vector<GroupRouteItem> RouteByCheapestInsertion(const std::vector<GroupRouteItem> &p_items,
                                                     const gp_Pnt &p_from, const gp_Pnt &p_to);

// The sizes of the consecutive chunks n items are cut into.
std::vector<size_t> RouteChunkSizes(size_t p_count);

constexpr size_t MaxRouteChunk = 250;
