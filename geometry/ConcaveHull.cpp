/*
 * Digs a given hull inward to a concave outline by replacing an edge with two edges through a
 * nearby point. The hull is a ring of linked nodes, each standing for the edge to its successor,
 * and a queue holds the edges still to be looked at. One R-tree holds the points not on the hull,
 * another the hull's edges for crossing tests. Ring, queue and both trees have to change together
 * at each insertion. pyconcaveman2d offers the same over plain C arrays.
 */
#include "geometry/ConcaveHull.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <queue>
#include <set>
#include <stdexcept>
#include <string>

namespace {

struct Bounds
{
    double minX;
    double minY;
    double maxX;
    double maxY;

    bool operator==(const Bounds &p_other) const
    {
        return minX == p_other.minX && minY == p_other.minY && maxX == p_other.maxX &&
               maxY == p_other.maxY;
    }
};

// A box of zero size; Erase finds a point again by building the same box.
Bounds PointBounds(const ConcavePoint &p_point)
{
    return {p_point[0], p_point[1], p_point[0], p_point[1]};
}

Bounds SegmentBounds(const ConcavePoint &p_a, const ConcavePoint &p_b)
{
    // Sorted per axis, because a segment may run either way and the tree refuses a minimum above
    // its maximum.
    return {std::min(p_a[0], p_b[0]), std::min(p_a[1], p_b[1]), std::max(p_a[0], p_b[0]),
            std::max(p_a[1], p_b[1])};
}

Bounds United(const Bounds &p_a, const Bounds &p_b)
{
    return {std::min(p_a.minX, p_b.minX), std::min(p_a.minY, p_b.minY),
            std::max(p_a.maxX, p_b.maxX), std::max(p_a.maxY, p_b.maxY)};
}

double Area(const Bounds &p_bounds)
{
    return (p_bounds.maxX - p_bounds.minX) * (p_bounds.maxY - p_bounds.minY);
}

// Touching bounds meet.
bool Meet(const Bounds &p_a, const Bounds &p_b)
{
    return !(p_b.minX > p_a.maxX || p_b.maxX < p_a.minX || p_b.minY > p_a.maxY ||
             p_b.maxY < p_a.minY);
}

// An unbalanced R-tree whose bounds grow and never shrink.  A node is a leaf
// (one datum) or an inner node of at most 16 children.
template <typename Datum> class RTree
{
public:
    RTree()
        : m_bounds{DBL_MAX, DBL_MAX, DBL_MIN, DBL_MIN}
    {}

    RTree(const Datum &p_datum, const Bounds &p_bounds)
        : m_leaf(true)
        , m_datum(p_datum)
        , m_bounds(p_bounds)
    {
        // Equal minimum and maximum are allowed, as points and axis-parallel segments need them.
        if (p_bounds.minX > p_bounds.maxX || p_bounds.minY > p_bounds.maxY)
            throw std::runtime_error("Bounds minima have to be less than maxima");
    }

    bool IsLeaf() const { return m_leaf; }
    const Datum &GetDatum() const { return m_datum; }
    const Bounds &GetBounds() const { return m_bounds; }
    const std::vector<std::unique_ptr<RTree>> &Children() const { return m_children; }

    void Insert(const Datum &p_datum, const Bounds &p_bounds)
    {
        if (m_leaf)
            throw std::runtime_error("Cannot insert into leaves");
        // Each node on the way down is widened before the datum is placed, so a search that skips
        // a node by its bounds misses nothing below it.
        m_bounds = United(m_bounds, p_bounds);
        // The first 16 data become direct children; from the 17th on an insertion goes down into a
        // child.
        if (m_children.size() < MaxChildren) {
            m_children.push_back(std::make_unique<RTree>(p_datum, p_bounds));
            return;
        }

        // Picks the child whose box, united with the new one, has the smallest area, not the one
        // that grows least. On a tie the earlier child stays.
        RTree *best = m_children.front().get();
        double bestArea = Area(United(best->m_bounds, p_bounds));
        for (const std::unique_ptr<RTree> &child : m_children) {
            const double area = Area(United(child->m_bounds, p_bounds));
            if (area < bestArea) {
                best = child.get();
                bestArea = area;
            }
        }
        // The leaf becomes an inner node with its old datum as first child, so the insertion below
        // always has an inner node to work on.
        if (best->m_leaf)
            best->TurnIntoInnerNode();
        best->Insert(p_datum, p_bounds);
    }

    void Erase(const Datum &p_datum, const Bounds &p_bounds)
    {
        if (m_leaf)
            throw std::runtime_error("Cannot erase from leaves");
        // Subtrees that cannot hold the box are skipped, so p_bounds has to be the very box used
        // at insertion.
        if (!Meet(m_bounds, p_bounds))
            return;
        for (auto it = m_children.begin(); it != m_children.end();) {
            RTree &child = **it;
            if (!child.m_leaf) {
                // An inner node stays even when it has been emptied, and it keeps its bounds.
                child.Erase(p_datum, p_bounds);
                ++it;
            } else if (child.m_datum == p_datum && child.m_bounds == p_bounds) {
                // erase hands back the next position, so the iterator is not advanced again here.
                // The search goes on and removes every equal entry.
                it = m_children.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Intersection(const Bounds &p_bounds, std::vector<Datum> &p_hits) const
    {
        if (!Meet(m_bounds, p_bounds))
            return;
        if (m_leaf) {
            // Hits are appended to what the vector already holds. A hit means only that the boxes
            // touch; the caller has to test the geometry itself.
            p_hits.push_back(m_datum);
            return;
        }
        for (const std::unique_ptr<RTree> &child : m_children)
            child->Intersection(p_bounds, p_hits);
    }

private:
    static constexpr size_t MaxChildren = 16;

    void TurnIntoInnerNode()
    {
        // The child is made while the node still holds its datum; the node's own bounds stay,
        // since they already enclose the child.
        m_children.push_back(std::make_unique<RTree>(m_datum, m_bounds));
        m_leaf = false;
        m_datum = Datum();
    }

    bool m_leaf = false;
    Datum m_datum{};
    Bounds m_bounds;
    std::vector<std::unique_ptr<RTree>> m_children;
};

// A node of the circular hull list, with the bounds of the segment to its successor.
struct HullNode
{
    ConcavePoint point;
    HullNode *prev = nullptr;
    HullNode *next = nullptr;
    // Has to equal the box stored in the segment tree while the node is in it, or the entry cannot
    // be erased.
    Bounds bounds{0.0, 0.0, 0.0, 0.0};
};

// Owns the hull nodes. They are held by pointer, so their addresses stay valid as the vector
// grows; the queue and the segment tree depend on that. Nodes are added but never removed.
class HullList
{
public:
    HullNode *Insert(const ConcavePoint &p_point, HullNode *p_after)
    {
        if (!m_nodes.empty() && !p_after)
            throw std::runtime_error("Once the list is non-empty you must specify where to insert");
        m_nodes.push_back(std::make_unique<HullNode>());
        HullNode *node = m_nodes.back().get();
        node->point = p_point;
        if (!p_after) {
            // A single node is its own neighbour on both sides, which closes the ring from the
            // start.
            node->prev = node;
            node->next = node;
        } else {
            // The new node takes over p_after's old successor before that link is overwritten.
            // Inserting B between A and C sets B's links first, then C's back link, then A's
            // forward link.
            node->prev = p_after;
            node->next = p_after->next;
            p_after->next->prev = node;
            p_after->next = node;
        }
        return node;
    }

private:
    std::vector<std::unique_ptr<HullNode>> m_nodes;
};

void UpdateBounds(HullNode *p_node)
{
    // Has to be run again whenever the node gets a new successor.
    p_node->bounds = SegmentBounds(p_node->point, p_node->next->point);
}

double SquaredDistance(const ConcavePoint &p_a, const ConcavePoint &p_b)
{
    const double dx = p_a[0] - p_b[0];
    const double dy = p_a[1] - p_b[1];
    return dx * dx + dy * dy;
}

double SquaredPointSegmentDistance(const ConcavePoint &p_p, const ConcavePoint &p_a,
                                   const ConcavePoint &p_b)
{
    double x = p_a[0];
    double y = p_a[1];
    const double dx = p_b[0] - x;
    const double dy = p_b[1] - y;
    if (dx != 0.0 || dy != 0.0) {
        // The foot of the perpendicular as a fraction of the segment: for (3, 4) against (0,
        // 0)-(10, 0) t is 0.3, the foot (3, 0) and the result 16. Outside 0 to 1 the nearer end is
        // used, and a segment without length is measured from its only point.
        const double t = ((p_p[0] - x) * dx + (p_p[1] - y) * dy) / (dx * dx + dy * dy);
        if (t > 1.0) {
            x = p_b[0];
            y = p_b[1];
        } else if (t > 0.0) {
            x += dx * t;
            y += dy * t;
        }
    }
    return SquaredDistance(p_p, {x, y});
}

// Closest points of two segments by their clamped parameters.
double SquaredSegmentSegmentDistance(const ConcavePoint &p_p0, const ConcavePoint &p_p1,
                                     const ConcavePoint &p_q0, const ConcavePoint &p_q1)
{
    const double ux = p_p1[0] - p_p0[0];
    const double uy = p_p1[1] - p_p0[1];
    const double vx = p_q1[0] - p_q0[0];
    const double vy = p_q1[1] - p_q0[1];
    const double wx = p_p0[0] - p_q0[0];
    const double wy = p_p0[1] - p_q0[1];
    const double a = ux * ux + uy * uy;
    const double b = ux * vx + uy * vy;
    const double c = vx * vx + vy * vy;
    const double d = ux * wx + uy * wy;
    const double e = vx * wx + vy * wy;
    // Zero when the segments are parallel or one has no length.
    const double denominator = a * c - b * b;

    double sN;
    // Both parameters are kept as numerator and denominator, so clamping to 0 or 1 compares the
    // two without dividing.
    double sD = denominator;
    double tN;
    double tD = denominator;
    if (denominator == 0.0) {
        // Parallel segments have no single closest pair, so the start of the first one is taken
        // and only t is worked out.
        sN = 0.0;
        sD = 1.0;
        tN = e;
        tD = c;
    } else {
        sN = b * e - c * d;
        tN = a * e - b * d;
        // Once s is clamped to an end of the first segment, t has to be worked out anew for that
        // end: e / c for s = 0, (e + b) / c for s = 1.
        if (sN < 0.0) {
            sN = 0.0;
            tN = e;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }

    // Clamping t in turn calls for a new s, itself clamped. For (0, 0)-(10, 0) and (4, 3)-(4, 8) t
    // falls below 0, -d is 40 and a is 100, so s is 0.4. The closest points are (4, 0) and (4, 3),
    // the result 9.
    if (tN < 0.0) {
        tN = 0.0;
        if (-d < 0.0)
            sN = 0.0;
        else if (-d > a)
            sN = sD;
        else {
            sN = -d;
            sD = a;
        }
    } else if (tN > tD) {
        tN = tD;
        if (-d + b < 0.0)
            sN = 0.0;
        else if (-d + b > a)
            sN = sD;
        else {
            sN = -d + b;
            sD = a;
        }
    }

    // A zero numerator is answered directly, which also avoids 0 / 0 for a segment without length.
    const double sc = sN == 0.0 ? 0.0 : sN / sD;
    const double tc = tN == 0.0 ? 0.0 : tN / tD;
    const ConcavePoint onP{p_p0[0] + sc * ux, p_p0[1] + sc * uy};
    const ConcavePoint onQ{p_q0[0] + tc * vx, p_q0[1] + tc * vy};
    return SquaredDistance(onP, onQ);
}

bool Inside(const ConcavePoint &p_point, const Bounds &p_bounds)
{
    return p_point[0] >= p_bounds.minX && p_point[0] <= p_bounds.maxX &&
           p_point[1] >= p_bounds.minY && p_point[1] <= p_bounds.maxY;
}

double SquaredSegmentBoundsDistance(const ConcavePoint &p_a, const ConcavePoint &p_b,
                                    const Bounds &p_bounds)
{
    // A segment passing right through with both ends outside is caught below instead, as it meets
    // a side at distance 0.
    if (Inside(p_a, p_bounds) || Inside(p_b, p_bounds))
        return 0.0;
    const ConcavePoint lowLeft{p_bounds.minX, p_bounds.minY};
    const ConcavePoint lowRight{p_bounds.maxX, p_bounds.minY};
    const ConcavePoint highLeft{p_bounds.minX, p_bounds.maxY};
    const ConcavePoint highRight{p_bounds.maxX, p_bounds.maxY};
    const std::array<std::array<ConcavePoint, 2>, 4> sides{
        {{lowLeft, lowRight}, {lowLeft, highLeft}, {lowRight, highRight}, {highLeft, highRight}}};
    double smallest = std::numeric_limits<double>::infinity();
    for (const auto &side : sides) {
        const double distance = SquaredSegmentSegmentDistance(p_a, p_b, side[0], side[1]);
        if (distance == 0.0)
            return 0.0;
        smallest = std::min(smallest, distance);
    }
    // No point in the box is nearer to the segment than this, which lets the search leave a box
    // closed until nearer entries are dealt with.
    return smallest;
}

double Orient(const ConcavePoint &p_p, const ConcavePoint &p_q, const ConcavePoint &p_r)
{
    // Only the sign matters: negative for a left turn, positive for a right turn, 0 for points in
    // line. For (0, 0), (1, 0), (1, 1) it is -1.
    return (p_q[1] - p_p[1]) * (p_r[0] - p_q[0]) - (p_q[0] - p_p[0]) * (p_r[1] - p_q[1]);
}

bool SegmentsIntersect(const ConcavePoint &p_p1, const ConcavePoint &p_q1, const ConcavePoint &p_p2,
                       const ConcavePoint &p_q2)
{
    // Segments joined end to start do not cross. Without this a new segment leaving a hull node
    // could be held to cross the edge that ends there.
    if (p_p1 == p_q2 || p_q1 == p_p2)
        return false;
    // Each segment has to have the other's ends on different sides; an end exactly in line counts
    // with the negative side.
    return (Orient(p_p1, p_q1, p_p2) > 0) != (Orient(p_p1, p_q1, p_q2) > 0) &&
           (Orient(p_p2, p_q2, p_p1) > 0) != (Orient(p_p2, p_q2, p_q1) > 0);
}

bool CrossesHull(const ConcavePoint &p_a, const ConcavePoint &p_b,
                 const RTree<HullNode *> &p_segments)
{
    std::vector<HullNode *> hits;
    // The boxes narrow the choice to a few edges before the exact test.
    p_segments.Intersection(SegmentBounds(p_a, p_b), hits);
    for (const HullNode *segment : hits) {
        if (SegmentsIntersect(segment->point, segment->next->point, p_a, p_b))
            return true;
    }
    return false;
}

struct QueuedNode
{
    const RTree<ConcavePoint> *node;
    double distance;

    // Used through std::greater, it puts the smallest distance on top of the priority queue.
    bool operator>(const QueuedNode &p_other) const { return distance > p_other.distance; }
};

// Best-first search of the point tree for the point nearest to the segment
// b -> c that is nearer to it than to the neighbouring segments and can join
// the hull without crossing it.
bool FindCandidate(const RTree<ConcavePoint> &p_points, const HullNode *p_a, const HullNode *p_b,
                   const HullNode *p_c, const HullNode *p_d, double p_maxSquaredLength,
                   const RTree<HullNode *> &p_segments, ConcavePoint &p_found)
{
    std::priority_queue<QueuedNode, std::vector<QueuedNode>, std::greater<QueuedNode>> queue;
    const RTree<ConcavePoint> *node = &p_points;
    while (node) {
        for (const auto &child : node->Children()) {
            const double distance =
                child->IsLeaf()
                    ? SquaredPointSegmentDistance(child->GetDatum(), p_b->point, p_c->point)
                    : SquaredSegmentBoundsDistance(p_b->point, p_c->point, child->GetBounds());
            // Boxes beyond the limit are left out with everything in them, since their points can
            // only be farther away.
            if (distance <= p_maxSquaredLength)
                queue.push({child.get(), distance});
        }
        // A leaf on top is at least as near as anything still queued, so points are tried in order
        // of distance. When a box comes on top it has to be opened first, as it may hold a nearer
        // point.
        while (!queue.empty() && queue.top().node->IsLeaf()) {
            const QueuedNode item = queue.top();
            queue.pop();
            const ConcavePoint &p = item.node->GetDatum();
            // A point equally near to a neighbouring edge is refused. A refused point is dropped
            // for this search only and stays in the tree for other edges.
            if (item.distance < SquaredPointSegmentDistance(p, p_a->point, p_b->point) &&
                item.distance < SquaredPointSegmentDistance(p, p_c->point, p_d->point) &&
                !CrossesHull(p_b->point, p, p_segments) &&
                !CrossesHull(p_c->point, p, p_segments)) {
                // Copied out, because the caller then erases the leaf that holds the point.
                p_found = p;
                return true;
            }
        }
        if (queue.empty())
            return false;
        node = queue.top().node;
        queue.pop();
    }
    return false;
}

} // namespace

std::vector<ConcavePoint> concaveman(const std::vector<ConcavePoint> &p_points,
                                     const std::vector<int> &p_hull, double p_concavity,
                                     double p_lengthThreshold)
{
    // All indexes are checked before any of them is used, so a bad one throws before any work is
    // done.
    for (int index : p_hull) {
        if (index < 0 || size_t(index) >= p_points.size())
            throw std::out_of_range("concaveman: hull index " + std::to_string(index) +
                                    " out of range");
    }
    // With as many hull indexes as points there is nothing left to dig towards, and fewer than
    // three make no outline; the hull points come back in the given order.
    if (p_hull.size() == p_points.size() || p_hull.size() < 3) {
        std::vector<ConcavePoint> hull;
        for (int index : p_hull)
            hull.push_back(p_points[size_t(index)]);
        return hull;
    }

    // Copies of one point would meet in an inner node of zero size, whose
    // distance to a segment is measured from the segment's start: the point
    // could then be passed over and left outside the hull.  The tree holds
    // each point once; the hull keeps referring to the caller's list.
    std::set<ConcavePoint> inserted;
    RTree<ConcavePoint> pointTree;
    for (const ConcavePoint &point : p_points) {
        if (inserted.insert(point).second)
            pointTree.Insert(point, PointBounds(point));
    }

    HullList list;
    std::queue<HullNode *> queue;
    HullNode *last = nullptr;
    for (int index : p_hull) {
        const ConcavePoint &point = p_points[size_t(index)];
        // Hull points leave the tree, so none can be found as a candidate for its own or another
        // edge.
        pointTree.Erase(point, PointBounds(point));
        last = list.Insert(point, last);
        queue.push(last);
    }

    RTree<HullNode *> segmentTree;
    // Done only now because the last node gets its final successor, the first node, when the ring
    // is complete. A copy of the queue is walked so that the real one stays full.
    for (std::queue<HullNode *> pending = queue; !pending.empty(); pending.pop()) {
        UpdateBounds(pending.front());
        segmentTree.Insert(pending.front(), pending.front()->bounds);
    }

    const double squaredConcavity = p_concavity * p_concavity;
    const double squaredThreshold = p_lengthThreshold * p_lengthThreshold;
    while (!queue.empty()) {
        HullNode *b = queue.front();
        queue.pop();
        HullNode *a = b->prev;
        HullNode *c = b->next;
        HullNode *d = c->next;

        const double squaredLength = SquaredDistance(b->point, c->point);
        // A skipped edge is not queued again and so belongs to the result. An edge exactly as long
        // as the threshold is still examined.
        if (squaredLength < squaredThreshold)
            continue;
        // The reach shrinks as the concavity grows: an edge of length 10 with concavity 2 gives
        // 100 / 4 = 25, so points up to 5 away count.
        const double maxSquaredLength = squaredLength / squaredConcavity;

        ConcavePoint p;
        if (!FindCandidate(pointTree, a, b, c, d, maxSquaredLength, segmentTree, p))
            continue;
        // The search limits the distance to the edge; this also limits the distance to its nearer
        // end. For the edge (0, 0)-(10, 0) and a limit of 25, (5, 4) passes the search with 16 but
        // fails here with 41, while (3, 2) passes with 13.
        if (std::min(SquaredDistance(p, b->point), SquaredDistance(p, c->point)) > maxSquaredLength)
            continue;

        // Both halves of the split edge are queued, so digging can go on from either.
        queue.push(b);
        HullNode *inserted = list.Insert(p, b);
        queue.push(inserted);
        // Each point joins the hull at most once, which also guarantees that the loop ends.
        pointTree.Erase(p, PointBounds(p));
        // Has to come before UpdateBounds, because Erase finds the edge by its old box.
        segmentTree.Erase(b, b->bounds);
        UpdateBounds(b);
        UpdateBounds(inserted);
        segmentTree.Insert(b, b->bounds);
        segmentTree.Insert(inserted, inserted->bounds);
    }

    std::vector<ConcavePoint> outline;
    // The walk begins after the last given hull point and ends with it. If the closing edge was
    // split, the outline therefore starts with a dug point. The first point is not repeated at the
    // end.
    const HullNode *node = last;
    do {
        node = node->next;
        outline.push_back(node->point);
    } while (node != last);
    return outline;
}

extern "C" void pyconcaveman2d(const double *p_points, size_t p_count, const int *p_hull,
                               size_t p_hullCount, double p_concavity, double p_lengthThreshold,
                               double **p_out, size_t *p_outCount, void (**p_free)(void *))
{
    std::vector<ConcavePoint> points(p_count);
    // Coordinates lie in pairs: point 1 is at indexes 2 and 3, so p_points has to hold twice
    // p_count numbers.
    for (size_t i = 0; i < p_count; ++i)
        points[i] = {p_points[2 * i], p_points[2 * i + 1]};
    const std::vector<int> hull(p_hull, p_hull + p_hullCount);

    std::cout << "pyconcaveman2d(), concavity: " << p_concavity
              << " lengthThreshold: " << p_lengthThreshold << std::endl;
    std::cout << "points:" << std::endl;
    for (const ConcavePoint &point : points)
        std::cout << point[0] << " " << point[1] << std::endl;
    std::cout << "hull:" << std::endl;
    for (int index : hull)
        std::cout << index << std::endl;

    std::vector<ConcavePoint> outline;
    try {
        outline = concaveman(points, hull, p_concavity, p_lengthThreshold);
    } catch (const std::out_of_range &error) {
        // A hull index out of range is printed, and the caller gets an outline of 0 points.
        std::cout << error.what() << std::endl;
    }

    std::cout << "concave_points:" << std::endl;
    for (const ConcavePoint &point : outline)
        std::cout << point[0] << " " << point[1] << std::endl;

    // Taken with malloc to match the std::free handed back through p_free, with which the caller
    // releases the buffer.
    double *buffer = static_cast<double *>(std::malloc(outline.size() * 2 * sizeof(double)));
    // malloc may return null for a size of 0, so null counts as a failure only when there are
    // points to copy.
    if (!buffer && !outline.empty())
        throw std::bad_alloc();
    for (size_t i = 0; i < outline.size(); ++i) {
        buffer[2 * i] = outline[i][0];
        buffer[2 * i + 1] = outline[i][1];
    }
    *p_out = buffer;
    *p_outCount = outline.size();
    *p_free = std::free;
}
