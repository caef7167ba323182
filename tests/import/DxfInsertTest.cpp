// Blocks and inserts: placement, arrays, nesting and the problems an
// insert reports instead of drawing.

#include "DxfTestSupport.h"

#include "import/DxfEdgeCounter.h"
#include "import/RArcEntity.h"
#include "import/RBlockEntity.h"
#include "import/RCircleEntity.h"
#include "import/RInsertEntity.h"
#include "import/RLineEntity.h"
#include "import/RPolylineEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Builds block definitions in memory, expands inserts of them into edges and checks where those
// edges land and which messages the expansion posts. A test fills the shared block table through
// Define, makes inserts that refer to the table by block name, and hands them to Expand, which
// measures the resulting compound. Blocks may be defined after the inserts that name them, but
// must be in the table before Expand runs. Messages gather in the fixture's console catcher, so a
// test that checks several cases clears the texts in between. The last test also compares a count
// made without drawing to the edges really drawn.
constexpr double InsertTestPi = M_PI;

// GoogleTest builds a new fixture for each test, so neither blocks nor messages carry over from
// one test to the next.
class Blocks : public ::testing::Test
{
protected:
    // Returns the block that was put in the table, so a test can go on adding entities to it after
    // it is registered. That is what lets a block hold an insert of itself.
    QSharedPointer<RBlockEntity> Define(const QString &p_name, double p_bx = 0, double p_by = 0)
    {
        auto block = QSharedPointer<RBlockEntity>::create(p_name, p_bx, p_by, 0);
        m_table->insert(p_name, block);
        return block;
    }
    // Stores the name without looking it up here, so the block need not exist yet. The z position
    // is fixed at 0 and the z scale at 1.
    QSharedPointer<RInsertEntity> Insert(const QString &p_name, double p_x, double p_y,
                                         double p_sx = 1, double p_sy = 1, double p_angle = 0,
                                         int p_columns = 1, int p_rows = 1,
                                         double p_columnSpacing = 0, double p_rowSpacing = 0)
    {
        // The insert gets a weak reference: the table owns blocks, which own their inserts, and a
        // strong one back to the table would make a cycle that is never freed.
        return QSharedPointer<RInsertEntity>::create(p_name, p_x, p_y, 0, p_sx, p_sy, 1,
                                                     p_angle, p_columns, p_rows, p_columnSpacing,
                                                     p_rowSpacing, m_table.toWeakRef());
    }
    // A new sink per call keeps the measures to this one insert, while messages still add up in
    // m_console.
    EdgeMeasures Expand(RInsertEntity &p_insert)
    {
        EdgeSink sink;
        p_insert.AddToCompound(sink.builder, sink.compound);
        return sink.Measures();
    }
    // Matches the two ends in either order, as the direction of an edge is not what is tested. It
    // says nothing about the path between the ends, so arcs are checked by their boxes instead.
    static bool HasSegment(const EdgeMeasures &p_measures, const gp_Pnt &p_a, const gp_Pnt &p_b)
    {
        return std::any_of(p_measures.openEnds.begin(), p_measures.openEnds.end(),
                           [&](const std::pair<gp_Pnt, gp_Pnt> &p_ends) {
                               return (p_ends.first.Distance(p_a) < 1e-9 &&
                                       p_ends.second.Distance(p_b) < 1e-9) ||
                                      (p_ends.first.Distance(p_b) < 1e-9 &&
                                       p_ends.second.Distance(p_a) < 1e-9);
                           });
    }

    // Has to outlive the expansions, since the inserts hold it weakly.
    QSharedPointer<RBlockTable> m_table = QSharedPointer<RBlockTable>::create();
    ConsoleLines m_console;
};

} // namespace

TEST_F(Blocks, AnInsertPlacesScalesAndTurnsItsBlock)
{
    Define("L")->m_entities.append(QSharedPointer<RLineEntity>::create(0, 0, 0, 1, 0, 0));
    // Scale comes first, then the turn, then the move: the end (1, 0) becomes (2, 0), then (0, 2),
    // then (10, 7).
    const EdgeMeasures turned = Expand(*Insert("L", 10, 5, 2, 2, InsertTestPi / 2));
    ASSERT_EQ(turned.edges, 1);
    EXPECT_TRUE(HasSegment(turned, gp_Pnt(10, 5, 0), gp_Pnt(10, 7, 0)));

    // A base point of (1, 1) moves the entities by (-1, -1).
    Define("B", 1, 1)->m_entities.append(QSharedPointer<RLineEntity>::create(1, 1, 0, 2, 1, 0));
    EXPECT_TRUE(HasSegment(Expand(*Insert("B", 0, 0)), gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
    EXPECT_TRUE(m_console.texts.isEmpty());
}

TEST_F(Blocks, ArrayOffsetsAreNotScaled)
{
    Define("L")->m_entities.append(QSharedPointer<RLineEntity>::create(0, 0, 0, 1, 0, 0));
    for (const double scale : {1.0, 2.0}) {
        // Two columns 5 apart and three rows 4 apart. At scale 2 the copy in column 1, row 2 runs
        // from (5, 8) to (7, 8); scaled spacings would start it at (10, 16).
        const EdgeMeasures grid = Expand(*Insert("L", 0, 0, scale, scale, 0, 2, 3, 5, 4));
        EXPECT_EQ(grid.edges, 6);
        EXPECT_NEAR(grid.length, 6 * scale, 1e-12);
        for (int column = 0; column < 2; ++column)
            for (int row = 0; row < 3; ++row)
                EXPECT_TRUE(HasSegment(grid, gp_Pnt(5 * column, 4 * row, 0),
                                       gp_Pnt(5 * column + scale, 4 * row, 0)))
                    << scale << " " << column << " " << row;
    }
    // Turned by 90 degrees, the columns run along +Y.
    const EdgeMeasures turned = Expand(*Insert("L", 0, 0, 1, 1, InsertTestPi / 2, 2, 1, 5, 0));
    // The second column's offset (5, 0) is turned to (0, 5), so offsets follow the insert's angle
    // though not its scale.
    EXPECT_TRUE(HasSegment(turned, gp_Pnt(0, 5, 0), gp_Pnt(0, 6, 0)));
    // No columns or no rows means no copies, and this counts as a valid insert: the console stays
    // empty.
    EXPECT_EQ(Expand(*Insert("L", 0, 0, 1, 1, 0, 0, 3)).edges, 0);
    EXPECT_EQ(Expand(*Insert("L", 0, 0, 1, 1, 0, 3, 0)).edges, 0);
    EXPECT_TRUE(m_console.texts.isEmpty());
}

TEST_F(Blocks, CirclesAndArcsUnderUnevenAndMirroringScales)
{
    Define("C")->m_entities.append(QSharedPointer<RCircleEntity>::create(0, 0, 0, 1));
    // The unit circle becomes an ellipse with half-axes 2 and 1, still as a single edge.
    const EdgeMeasures wide = Expand(*Insert("C", 0, 0, 2, 1));
    ASSERT_EQ(wide.edges, 1);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    wide.box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    EXPECT_NEAR(xmax, 2, 1e-7);
    EXPECT_NEAR(ymax, 1, 1e-7);
    // Taller than wide: an ellipse standing upright, not a refused one.
    const EdgeMeasures tall = Expand(*Insert("C", 0, 0, 1, 2));
    ASSERT_EQ(tall.edges, 1);
    tall.box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    EXPECT_NEAR(xmax, 1, 1e-7);
    EXPECT_NEAR(ymax, 2, 1e-7);
    // Both ellipses have half-axes 2 and 1, one turned by 90 degrees against the other, so their
    // perimeters must agree.
    EXPECT_NEAR(tall.length, wide.length, 1e-9);

    // Arc from 0 to 90 degrees mirrored in the x axis: the quarter below it.
    Define("A")->m_entities.append(QSharedPointer<RArcEntity>::create(0, 0, 0, 1, 0, InsertTestPi / 2));
    const EdgeMeasures below = Expand(*Insert("A", 0, 0, 1, -1));
    ASSERT_EQ(below.edges, 1);
    below.box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    // The mirrored quarter runs between (1, 0) and (0, -1). An arc going the long way round would
    // have the same ends but reach x = -1 and y = 1, which the checks on xmin and ymax catch.
    EXPECT_NEAR(ymin, -1, 1e-7);
    EXPECT_NEAR(ymax, 0, 1e-7);
    EXPECT_NEAR(xmin, 0, 1e-7);
    EXPECT_TRUE(m_console.texts.isEmpty());
}

TEST_F(Blocks, NestedInsertsCompose)
{
    Define("A")->m_entities.append(QSharedPointer<RLineEntity>::create(0, 0, 0, 1, 0, 0));
    Define("B")->m_entities.append(Insert("A", 1, 0));
    // B turned by 90 degrees at (10, 0): A's base point lands at (10, 1), its line runs along +Y.
    const EdgeMeasures placed = Expand(*Insert("B", 10, 0, 1, 1, InsertTestPi / 2));
    ASSERT_EQ(placed.edges, 1);
    EXPECT_TRUE(HasSegment(placed, gp_Pnt(10, 1, 0), gp_Pnt(10, 2, 0)));

    // Scaled and mirrored outer inserts carry their factors into the inner one.
    Define("M")->m_entities.append(Insert("A", 1, 0, 1, 1, InsertTestPi / 6));
    // The inner line runs from (1, 0) to (1 + cos 30°, sin 30°). The outer factors -2 and 2 then
    // take it to (-2, 0) and about (-3.73, 1), so the mirror also flips the inner angle.
    const EdgeMeasures mirrored = Expand(*Insert("M", 0, 0, -2, 2));
    const gp_Pnt start(-2, 0, 0);
    const gp_Pnt end(-2 - 2 * std::cos(InsertTestPi / 6), 2 * std::sin(InsertTestPi / 6), 0);
    EXPECT_TRUE(HasSegment(mirrored, start, end));
    EXPECT_TRUE(m_console.texts.isEmpty());
}

TEST_F(Blocks, AnInsertFindsABlockDefinedAfterIt)
{
    // The table is still empty here; the test passes because the name is looked up during
    // expansion.
    const QSharedPointer<RInsertEntity> early = Insert("LATE", 0, 0);
    Define("LATE")->m_entities.append(QSharedPointer<RLineEntity>::create(0, 0, 0, 3, 0, 0));
    EXPECT_EQ(Expand(*early).edges, 1);
}

TEST_F(Blocks, ProblemsArePostedInRedAndAddNothing)
{
    Define("L")->m_entities.append(QSharedPointer<RLineEntity>::create(0, 0, 0, 1, 0, 0));
    struct Case
    {
        QSharedPointer<RInsertEntity> insert;
        const char *message;
    };
    // A factor of 5e-7 is refused like 0, while 2e-6 is accepted further down, so the limit lies
    // between the two.
    const std::vector<Case> cases = {
        {Insert("NONE", 0, 0), "can't find the block for insert"},
        {Insert("L", 0, 0, 0, 1), "scale factor can't be 0"},
        {Insert("L", 0, 0, 1, 5e-7), "scale factor can't be 0"}};
    for (const Case &c : cases) {
        m_console.texts.clear();
        EXPECT_EQ(Expand(*c.insert).edges, 0) << c.message;
        // Comparing the whole list also proves that the message is posted once and nothing else
        // with it.
        EXPECT_EQ(m_console.texts, QStringList{c.message});
    }
    // The loop clears the texts but not the colors, so index 0 is the color recorded first, in the
    // missing-block case.
    EXPECT_EQ(m_console.colors.value(0), QColor(230, 0, 0));
    m_console.texts.clear();
    EXPECT_EQ(Expand(*Insert("L", 0, 0, 2e-6, 1)).edges, 1);
    EXPECT_TRUE(m_console.texts.isEmpty());
}

TEST_F(Blocks, ABadEntityIsLeftOutAndTheRestDrawn)
{
    const QSharedPointer<RBlockEntity> block = Define("MIXED");
    block->m_entities.append(QSharedPointer<RLineEntity>::create(0, 0, 0, 1, 0, 0));
    // A polyline without vertices has nothing to draw, and the circle after it has a negative
    // radius. Good lines stand before and after them, so stopping at the first bad entity would
    // lose one.
    block->m_entities.append(QSharedPointer<RPolylineEntity>::create(0, 0, 0, 0, 0));
    block->m_entities.append(QSharedPointer<RCircleEntity>::create(0, 0, 0, -1));
    block->m_entities.append(QSharedPointer<RLineEntity>::create(0, 1, 0, 1, 1, 0));
    // 10 x 10 copies of the two good lines give the 200 edges.
    const EdgeMeasures drawn = Expand(*Insert("MIXED", 0, 0, 1, 1, 0, 10, 10, 3, 3));
    EXPECT_EQ(drawn.edges, 200);
    // One message per bad entity, not one per copy.
    EXPECT_EQ(m_console.Count("POLYLINE"), 1);
    EXPECT_EQ(m_console.Count("CIRCLE"), 1);
    EXPECT_EQ(m_console.texts.size(), 2);
}

TEST_F(Blocks, ABlockThatInsertsItselfIsExpandedOnce)
{
    const QSharedPointer<RBlockEntity> loop = Define("LOOP");
    loop->m_entities.append(QSharedPointer<RLineEntity>::create(0, 0, 0, 1, 0, 0));
    loop->m_entities.append(Insert("LOOP", 2, 0));
    // The outer insert draws the line; the inner one meets LOOP while it is still being expanded
    // and is left out.
    EXPECT_EQ(Expand(*Insert("LOOP", 0, 0)).edges, 1);
    EXPECT_EQ(m_console.Count("\"LOOP\" inserts itself"), 1);

    // Through another block: PING -> PONG -> PING.
    m_console.texts.clear();
    const QSharedPointer<RBlockEntity> ping = Define("PING");
    ping->m_entities.append(QSharedPointer<RLineEntity>::create(0, 0, 0, 0, 1, 0));
    ping->m_entities.append(Insert("PONG", 0, 2));
    const QSharedPointer<RBlockEntity> pong = Define("PONG");
    pong->m_entities.append(QSharedPointer<RCircleEntity>::create(0, 0, 0, 0.5));
    pong->m_entities.append(Insert("PING", 0, 2));
    // PING's line and PONG's circle. The message names PING, the block met a second time, and not
    // PONG, which holds the offending insert.
    EXPECT_EQ(Expand(*Insert("PING", 0, 0)).edges, 2);
    EXPECT_EQ(m_console.Count("\"PING\" inserts itself"), 1);
}

// The count made before an expansion is the number of edges the expansion
// makes, also where blocks reach each other in cycles and a block's count
// depends on the blocks being expanded around it.
TEST_F(Blocks, EdgeCountsBeforeExpansionMatchTheExpansion)
{
    const auto line = [] { return QSharedPointer<RLineEntity>::create(0, 0, 0, 1, 0, 0); };
    Define("ONE")->m_entities.append(line());
    const QSharedPointer<RBlockEntity> ten = Define("TEN");
    for (int i = 0; i < 10; ++i)
        ten->m_entities.append(Insert("ONE", i, 0));
    // 3 x 4 copies of ten edges make 120.
    Define("GRID")->m_entities.append(Insert("TEN", 0, 0, 1, 1, 0, 3, 4, 20, 20));
    // B and C insert each other; whichever is expanded first leaves the other's insert of it out.
    const QSharedPointer<RBlockEntity> b = Define("B");
    for (int i = 0; i < 5; ++i)
        b->m_entities.append(QSharedPointer<RLineEntity>::create(0, i, 0, 1, i, 0));
    b->m_entities.append(Insert("C", 0, 10));
    const QSharedPointer<RBlockEntity> c = Define("C");
    c->m_entities.append(Insert("B", 0, 20));
    c->m_entities.append(line());
    const QSharedPointer<RBlockEntity> both = Define("BOTH");
    both->m_entities.append(Insert("B", 0, 0));
    // B gives its 5 lines plus C's one, and C alone also gives 6, so BOTH has 6 + 2 x 6 = 18.
    both->m_entities.append(Insert("C", 50, 0, 1, 1, 0, 2, 1, 100, 0));
    Define("LOOP")->m_entities.append(Insert("LOOP", 1, 0));
    auto polyline = QSharedPointer<RPolylineEntity>::create(0, 0, 0, RPolylineEntity::Closed, 0);
    // The first pair is spelled out because bare braces alone would give the compiler no element
    // type to deduce.
    for (const auto &[x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}})
        polyline->m_vertices.append(RVertexEntity(x, y, 0, 0));
    Define("TRIANGLE")->m_entities.append(polyline);

    // One counter answers for all the names. C adds 1 edge inside B but 6 on its own, so a count
    // found within a cycle must not be reused outside it.
    DxfEdgeCounter counter;
    const char *names[] = {"ONE", "TEN", "GRID", "B", "C", "BOTH", "LOOP", "TRIANGLE", "NONE"};
    // Matched to names by position; the loop bound of 9 has to follow when an entry is added. LOOP
    // holds nothing but itself and NONE has no block, so both give 0.
    const int expected[] = {1, 10, 120, 6, 6, 18, 0, 3, 0};
    for (int i = 0; i < 9; ++i) {
        const QSharedPointer<RInsertEntity> insert = Insert(names[i], 0, 0);
        EXPECT_EQ(counter.EdgesOf(*insert), expected[i]) << names[i];
        EXPECT_EQ(Expand(*insert).edges, expected[i]) << names[i];
    }
    // Cycles must not be taken for deep nesting.
    EXPECT_FALSE(counter.NestedTooDeep());
    EXPECT_EQ(counter.EdgesOf(*Insert("GRID", 0, 0, 1, 1, 0, 0, 5)), 0);
    EXPECT_EQ(counter.EdgesOf(*polyline), 3);
    // Counted but not expanded: the result, 10736762890, does not fit a 32-bit int. Starting with
    // 10.0 keeps the expected product in double too.
    EXPECT_EQ(counter.EdgesOf(*Insert("TEN", 0, 0, 1, 1, 0, 32767, 32767)), 10.0 * 32767 * 32767);
}
