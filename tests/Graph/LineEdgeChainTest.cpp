/*
 * Exercises LineEdgeChain, which gathers edges lying on one straight line, on small hand-made
 * edges, mostly along Y. Edges go in through TryAppend, which refuses those off the line; sorting,
 * reversing and joining then change the order and the running direction of what was taken. The
 * results are read back through the end points, the direction of the first edge and the edge list
 * itself.
 */
#include "Graph/LineEdgeChain.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

namespace {

PathSegment Edge(const gp_Pnt &p_a, const gp_Pnt &p_b)
{
    return PathSegment(BRepBuilderAPI_MakeEdge(p_a, p_b).Edge());
}

} // namespace

TEST(LineEdgeChain, TakesEdgesAlongItsLineOnly)
{
    LineEdgeChain chain(0.01);
    EXPECT_TRUE(chain.TryAppend(Edge(gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0))));
    // Starts 2 beyond the end of the first edge: a gap along the line is no reason to refuse an
    // edge.
    EXPECT_TRUE(chain.TryAppend(Edge(gp_Pnt(0, 12, 0), gp_Pnt(0, 20, 0))));
    EXPECT_FALSE(chain.TryAppend(Edge(gp_Pnt(0.5, 22, 0), gp_Pnt(0.5, 30, 0)))) << "parallel, off the line";
    EXPECT_FALSE(chain.TryAppend(Edge(gp_Pnt(0, 22, 0), gp_Pnt(3, 30, 0)))) << "at an angle";
    EXPECT_EQ(chain.Edges().size(), 2u);
    // The direction is the chord of the first edge with its length kept, hence 10 and not a unit
    // vector.
    EXPECT_TRUE(chain.FirstDir().IsEqual(gp_Vec(0, 10, 0), 1e-12, 1e-12));
}

TEST(LineEdgeChain, SortsMixedEdgesAlongTheAxis)
{
    LineEdgeChain chain;
    chain.TryAppend(Edge(gp_Pnt(0, 30, 0), gp_Pnt(0, 20, 0)));
    chain.TryAppend(Edge(gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0)));
    chain.TryAppend(Edge(gp_Pnt(0, 50, 0), gp_Pnt(0, 40, 0)));
    chain.SortAlongAxis();
    ASSERT_EQ(chain.Edges().size(), 3u);
    // Below the lowest start, Y = 0, so that the first edge passes the comparison too.
    double previous = -1.0;
    for (const PathSegment &edge : chain.Edges()) {
        const gp_Pnt first = EdgeFirstVertexPoint(edge.Edge());
        const gp_Pnt last = EdgeLastVertexPoint(edge.Edge());
        EXPECT_LT(first.Y(), last.Y());
        EXPECT_GT(first.Y(), previous);
        previous = first.Y();
    }
    EXPECT_TRUE(chain.FirstDir().IsEqual(gp_Vec(0, 10, 0), 1e-12, 1e-12));
    EXPECT_NEAR(chain.FirstPoint().Y(), 0, 1e-12);
    EXPECT_NEAR(chain.LastPoint().Y(), 50, 1e-12);
}

TEST(LineEdgeChain, EqualXAndZMakeXTheSortingAxis)
{
    LineEdgeChain chain(1.0);
    // The chord is (-2, 0.5, -2): X and Z tie at 2 and Y is the short one. Sorting by Y would
    // leave the edge as built, running from X = 2 down to 0.
    chain.TryAppend(Edge(gp_Pnt(2, 0, 2), gp_Pnt(0, 0.5, 0)));
    chain.SortAlongAxis();
    EXPECT_LT(chain.FirstPoint().X(), chain.LastPoint().X());
}

TEST(LineEdgeChain, ReversingTwiceRestoresTheChain)
{
    LineEdgeChain chain;
    chain.TryAppend(Edge(gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0)));
    chain.TryAppend(Edge(gp_Pnt(0, 15, 0), gp_Pnt(0, 25, 0)));
    chain.Reverse();
    EXPECT_NEAR(chain.FirstPoint().Y(), 25, 1e-12);
    EXPECT_TRUE(chain.FirstDir().IsEqual(gp_Vec(0, -10, 0), 1e-12, 1e-12));
    chain.Reverse();
    EXPECT_NEAR(chain.FirstPoint().Y(), 0, 1e-12);
    EXPECT_NEAR(chain.LastPoint().Y(), 25, 1e-12);
    EXPECT_TRUE(chain.FirstDir().IsEqual(gp_Vec(0, 10, 0), 1e-12, 1e-12));
}

TEST(LineEdgeChain, JoinMovesTheOtherChainsEdges)
{
    LineEdgeChain chain, other;
    chain.TryAppend(Edge(gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0)));
    other.TryAppend(Edge(gp_Pnt(0, 20, 0), gp_Pnt(0, 30, 0)));
    other.TryAppend(Edge(gp_Pnt(0, 40, 0), gp_Pnt(0, 50, 0)));
    // With true the other chain is appended back to front: its edges 20-30 and 40-50 arrive as
    // 50-40 and 30-20, so the joined chain ends at 20.
    EXPECT_TRUE(chain.Join(other, true));
    EXPECT_TRUE(other.Edges().empty());
    ASSERT_EQ(chain.Edges().size(), 3u);
    EXPECT_NEAR(EdgeFirstVertexPoint(chain.Edges()[1].Edge()).Y(), 50, 1e-12);
    EXPECT_NEAR(chain.LastPoint().Y(), 20, 1e-12);
}

TEST(LineEdgeChain, ChordOfAClosedEdgeIsX)
{
    // A full circle starts and ends at the same vertex, so its chord is zero and gives no
    // direction; X is the fallback.
    const PathSegment circle(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 3)).Edge());
    EXPECT_TRUE(EdgeChordDirection(circle).IsEqual(gp_Vec(1, 0, 0), 1e-12, 1e-12));
}
