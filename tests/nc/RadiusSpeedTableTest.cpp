#include "nc/RadiusSpeedTable.h"

#include <gtest/gtest.h>

TEST(RadiusSpeedTable, LooksUpByRadiusAndSecondVariable)
{
    struct Case
    {
        double key, x, expected;
    };
    // Expected values worked by hand from the rows.
    const std::vector<Case> cases = {
        {1.0, 0.01, 22},     // on a row and a pair
        {1.1, 0.01, 24.4},   // 22 + (28 - 22) * 0.1 / 0.25
        {0.1, 0.01, 6},      // below the first key the first row answers
        {0.25, 0.01, 6},     // the first key itself
        {2.5, 0.03, 92},     // the last key itself
        {3.0, 0.01, 1e20},   // beyond the last key: no limit
        {2.0, 0.065, 89.5},  // between pairs 0.06 and 0.07
        {2.0, 0.5, 91},      // beyond the last pair
        {2.0, 1.0, 1e20},    // second variable of 1 or more: no limit
        {0.25, 0.005, 6},    // below the first pair
        {1.875, 0.015, 0.5 * (47.0 + 51.0)}, // between rows and between pairs
    };
    const RadiusSpeedTable &table = RadiusSpeedTable::Instance();
    for (const Case &c : cases)
        EXPECT_NEAR(table.Value(c.key, c.x), c.expected, 1e-9) << c.key << ", " << c.x;
}

TEST(RadiusSpeedTable, AssignedRowsAreSortedAndAnEmptyTableSetsNoLimit)
{
    RadiusSpeedTable table;
    table = std::vector<RadiusSpeedTable::Row>{{2.0, {{0.0, 20}}}, {1.0, {{0.0, 10}}}};
    EXPECT_DOUBLE_EQ(table.Value(1.5, 0.01), 15);
    EXPECT_DOUBLE_EQ(table.Value(0.5, 0.01), 10);
    table = std::vector<RadiusSpeedTable::Row>{};
    EXPECT_EQ(table.Value(1.0, 0.01), RadiusSpeedTable::NoLimit);
    table = RadiusSpeedTable::BuiltInRows();
    EXPECT_DOUBLE_EQ(table.Value(1.0, 0.01), 22);
}
