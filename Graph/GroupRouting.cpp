/*
 * Orders contour groups for short travel between cuts. RouteGroupsInChunks sorts the items along
 * Y, cuts the sorted list into chunks and has RouteByCheapestInsertion order each one; the exit
 * point of a finished chunk is the start of the next.
 */
#include "Graph/GroupRouting.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"

#include <algorithm>

// The group must have at least one contour, as front and back are undefined on an empty vector.
GroupRouteItem MakeGroupRouteItem(const std::shared_ptr<CContourGroup> &p_group)
{
    const std::vector<std::shared_ptr<CTubeContour>> contours = p_group->GetContours();
    GroupRouteItem item;
    item.group = p_group;
    item.entryPoint = contours.front()->CutStartPoint();
    item.keyPoint = item.entryPoint;
    item.exitPoint = contours.back()->CutEndPoint();
    return item;
}

std::vector<size_t> RouteChunkSizes(size_t p_count)
{
    // The division keeps chunks even instead of leaving a small rest: 600 items give 600 / 3 + 1 =
    // 201 and so 201, 201 and 198; 250 give 126 and 124. The result never exceeds MaxRouteChunk,
    // and no items give no chunks.
    const size_t chunk = p_count / (p_count / MaxRouteChunk + 1) + 1;
    std::vector<size_t> sizes;
    for (size_t done = 0; done < p_count; done += chunk)
        sizes.push_back(std::min(chunk, p_count - done));
    return sizes;
}

std::vector<GroupRouteItem> RouteGroupsInChunks(std::vector<GroupRouteItem> p_items,
                                                const gp_Pnt &p_start, const gp_Pnt &p_end)
{
    if (p_items.size() <= 1)
        return p_items;
    const bool ascending = p_end.Y() >= p_start.Y();
    std::stable_sort(p_items.begin(), p_items.end(),
                     [ascending](const GroupRouteItem &a, const GroupRouteItem &b) {
                         return ascending ? a.keyPoint.Y() < b.keyPoint.Y()
                                          : a.keyPoint.Y() > b.keyPoint.Y();
                     });
    std::vector<GroupRouteItem> route;
    route.reserve(p_items.size());
    gp_Pnt current = p_start;
    size_t first = 0;
    for (size_t size : RouteChunkSizes(p_items.size())) {
        const size_t next = first + size;
        const gp_Pnt target = next < p_items.size() ? p_items[next].keyPoint : p_end;
        const std::vector<GroupRouteItem> chunk(p_items.begin() + long(first),
                                                p_items.begin() + long(next));
        const std::vector<GroupRouteItem> ordered = RouteByCheapestInsertion(chunk, current, target);
        route.insert(route.end(), ordered.begin(), ordered.end());
        // Every chunk holds at least one item, so back() is valid here.
        current = ordered.back().exitPoint;
        first = next;
    }
    return route;
}

std::vector<GroupRouteItem> RouteByCheapestInsertion(const std::vector<GroupRouteItem> &p_items,
                                                     const gp_Pnt &p_from, const gp_Pnt &p_to)
{
    if (p_items.size() <= 1)
        return p_items;
    // Stops by index into p_items; the two ends are the fixed stops.
    struct Stop
    {
        gp_Pnt entry;
        gp_Pnt exit;
        size_t item;
    };
    // The item index 0 of the two end stops is a filler; the last loop skips both ends and never
    // reads it.
    std::vector<Stop> route = {{p_from, p_from, 0}, {p_to, p_to, 0}};
    route.reserve(p_items.size() + 2);
    for (size_t i = 0; i < p_items.size(); ++i) {
        const GroupRouteItem &item = p_items[i];
        double best = 1e20;
        size_t bestPlace = 1;
        for (size_t place = 1; place < route.size(); ++place) {
            const Stop &before = route[place - 1];
            const Stop &after = route[place];
            // The travel added by putting the item between two stops. On a line, from 0 to 10 with
            // an entry at 4 and an exit at 6, it is 4 + 4 - 10 = -2: negative, because the cut
            // itself covers part of the way.
            const double cost = item.entryPoint.Distance(before.exit)
                              + after.entry.Distance(item.exitPoint)
                              - after.entry.Distance(before.exit);
            if (cost < best) {
                best = cost;
                bestPlace = place;
            }
        }
        route.insert(route.begin() + long(bestPlace), Stop{item.entryPoint, item.exitPoint, i});
    }
    std::vector<GroupRouteItem> ordered;
    ordered.reserve(p_items.size());
    for (size_t k = 1; k + 1 < route.size(); ++k)
        ordered.push_back(p_items[route[k].item]);
    return ordered;
}
