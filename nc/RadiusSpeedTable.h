#pragma once

#include <utility>
#include <vector>

// Cutting speeds (mm/s) of small radii of curvature: one row per radius (mm),
// each a curve of speeds over a second variable.  Tight curves must be cut
// slower than the curvature formulas alone allow.
class RadiusSpeedTable
{
public:
    struct Row
    {
        double key;
        std::vector<std::pair<double, double>> curve; // sorted by x
    };

    // The value meaning "no limit from the table".
    static constexpr double NoLimit = 1e20;

    RadiusSpeedTable();
    RadiusSpeedTable &operator=(const std::vector<Row> &p_rows);

    // Linear in x along each row and linear in the key between rows.
    double Value(double p_key, double p_x) const;

    static const RadiusSpeedTable &Instance();
    static const std::vector<Row> &BuiltInRows();

private:
    static double CurveValue(const Row &p_row, double p_x);

    std::vector<Row> m_rows;
};
