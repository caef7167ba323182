/*
 * Looks up a speed limit in a table of curves, first along the two rows around the key and then
 * between them. The shared table is filled from the built-in rows, which must be defined above it
 * because its constructor copies them during static initialisation.
 */
#include "nc/RadiusSpeedTable.h"

#include <algorithm>

namespace {

const std::vector<RadiusSpeedTable::Row> builtInRows = {
    {0.25, {{0.01, 6}, {0.02, 10}, {0.03, 12}}},
    {0.5, {{0.01, 12}, {0.02, 18}, {0.03, 24}}},
    {0.75, {{0.01, 18}, {0.02, 26}, {0.03, 35}}},
    {1.0, {{0.01, 22}, {0.02, 35}, {0.03, 46}}},
    {1.25, {{0.01, 28}, {0.02, 44}, {0.03, 57}}},
    {1.5, {{0.01, 34}, {0.02, 52}, {0.03, 68}}},
    {1.75, {{0.01, 37}, {0.02, 57}, {0.03, 74}, {0.05, 78}, {0.07, 80}}},
    {2.0, {{0.01, 40}, {0.02, 62}, {0.03, 80}, {0.05, 84}, {0.06, 88}, {0.07, 91}}},
    {2.25, {{0.01, 43}, {0.02, 65}, {0.03, 87}, {0.05, 90}, {0.1, 103}}},
    {2.5, {{0.01, 45}, {0.02, 70}, {0.03, 92}, {0.1, 113}}},
};

// Built when the library loads and kept until the process ends.
const RadiusSpeedTable processTable;

// The two x values must differ, as their difference is the divisor.
double Interpolate(double p_x0, double p_y0, double p_x1, double p_y1, double p_x)
{
    return p_y0 + (p_y1 - p_y0) / (p_x1 - p_x0) * (p_x - p_x0);
}

} // namespace

RadiusSpeedTable::RadiusSpeedTable()
{
    *this = builtInRows;
}

// Sorts a copy of the rows by key, because Value searches upwards and takes the last row as the
// largest.
RadiusSpeedTable &RadiusSpeedTable::operator=(const std::vector<Row> &p_rows)
{
    m_rows = p_rows;
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Row &a, const Row &b) { return a.key < b.key; });
    return *this;
}

// Holds the end values outside the curve, which must not be empty. In the 0.25 row, 0.015 lies
// halfway between 6 and 10 and gives 8.
double RadiusSpeedTable::CurveValue(const Row &p_row, double p_x)
{
    const auto &curve = p_row.curve;
    if (p_x >= curve.back().first)
        return curve.back().second;
    if (p_x <= curve.front().first)
        return curve.front().second;
    size_t i = 1;
    while (p_x > curve[i].first)
        ++i;
    return Interpolate(curve[i - 1].first, curve[i - 1].second, curve[i].first, curve[i].second,
                       p_x);
}

// Keys below the first row use that row; keys above the last have no limit. Key 0.375 at 0.01 lies
// halfway between the built-in values 6 and 12 and gives 9.
double RadiusSpeedTable::Value(double p_key, double p_x) const
{
    if (m_rows.empty() || p_key > m_rows.back().key || p_x >= 1.0)
        return NoLimit;
    if (p_key < m_rows.front().key)
        return CurveValue(m_rows.front(), p_x);
    size_t i = 1;
    while (i < m_rows.size() && m_rows[i].key < p_key)
        ++i;
    if (i == m_rows.size()) // a one-row table asked at its own key
        return CurveValue(m_rows.back(), p_x);
    return Interpolate(m_rows[i - 1].key, CurveValue(m_rows[i - 1], p_x), m_rows[i].key,
                       CurveValue(m_rows[i], p_x), p_key);
}

const RadiusSpeedTable &RadiusSpeedTable::Instance()
{
    return processTable;
}

const std::vector<RadiusSpeedTable::Row> &RadiusSpeedTable::BuiltInRows()
{
    return builtInRows;
}
