// Arc-length queries and offsets on tube sections.

#include "geometry/SectionOutlines.h"
#include "geometry/SectionProfile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A 100 x 50 rectangular tube section with corners of radius 5.
CWire2d RectangularSection()
{
    CWire2d section = MakeRectangleWire2d(100, 50, 5).Normalized();
    // Positions() reads TotalLength() from the returned section, so the lengths are updated here,
    // after normalizing.
    section.UpdateLengths();
    return section;
}

// Arc-length positions spread over the whole section.
std::vector<double> Positions(const CWire2d &p_section)
{
    // Dividing by count - 1 puts both ends in the list: i = 0 gives 0 and i = 1008 the total
    // length. The product is a double before the division, so no step is lost to integer rounding.
    const int count = 1009;
    std::vector<double> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(p_section.TotalLength() * i / (count - 1));
    return positions;
}

// Each pass solves the position on the plain section and hands its index and parameter to the
// smoothed profile, so the time covers both steps.
void NormalAtPosition(benchmark::State &p_state)
{
    const CWire2d section = RectangularSection();
    CSectionProfile profile;
    profile.SetWire2d(section);
    profile.SmoothAllCorners(0.5);
    const std::vector<double> positions = Positions(section);
    size_t next = 0;
    for (auto _ : p_state) {
        const CurveParam position = section.ParamAtNatural(positions[next]);
        benchmark::DoNotOptimize(profile.NormalAt(position.index, position.parameter));
        // Wraps from the last position to the first, as the library may run more passes than there
        // are positions.
        next = (next + 1) % positions.size();
    }
}
BENCHMARK(NormalAtPosition);

void PointAtPosition(benchmark::State &p_state)
{
    const CWire2d section = RectangularSection();
    const std::vector<double> positions = Positions(section);
    size_t next = 0;
    for (auto _ : p_state) {
        benchmark::DoNotOptimize(section.ValueAt(section.ParamAtNatural(positions[next])));
        next = (next + 1) % positions.size();
    }
}
BENCHMARK(PointAtPosition);

// A section 1 m round: sides of 288.58 and 180 mm between corners of radius 10.
void OffsetOneMetreSection(benchmark::State &p_state)
{
    // The corner arcs take 62.83 of the 1000, leaving 468.58 for one side of each kind; less 180
    // that is 288.58, and two radii make the full width 308.58.
    const double width = (1000 - 2 * M_PI * 10) / 2 - 180 + 20;
    CWire2d section = MakeRectangleWire2d(width, 200, 10);
    section.UpdateLengths();
    p_state.counters["length mm"] = section.TotalLength();
    for (auto _ : p_state) {
        const CWire2d offset = section.Offset(2.0, 0.001);
        if (offset.IsEmpty())
            p_state.SkipWithError("offset failed");
        benchmark::DoNotOptimize(offset);
    }
}
BENCHMARK(OffsetOneMetreSection)->Unit(benchmark::kMillisecond);

} // namespace
