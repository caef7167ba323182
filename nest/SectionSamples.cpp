/*
 * Turns the outer section of a stock tube into a list of points (x, z). SectorEnd decides how far
 * round the section to go, AppendCurveSamples divides each face curve up to that end, and
 * RepeatedRound turns the finished sector into the full set. With a symmetry order of 1 or less
 * the whole section is sampled and nothing is repeated.
 */
#include "nest/SectionSamples.h"

#include "geometry/TubeCore.h"

#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>

namespace {

constexpr double SectionSampleStep = 0.1;

// Where the sampled stretch of the section ends: a whole section, or one sector.
struct StretchEnd
{
    int index = 0;
    double parameter = 0.0;
};

StretchEnd SectorEnd(const CWire2d &p_section, int p_symmetryOrder)
{
    const int last = p_section.CurveCount() - 1;
    if (p_symmetryOrder <= 1)
        return {last, p_section.curves[size_t(last)]->LastParameter()};
    const Handle(Geom2d_Curve) &first = p_section.curves.front();
    const gp_Pnt2d start = first->Value(first->FirstParameter());
    StretchEnd end;
    // For order 4 the start point is turned by -90 degrees, and its projection gives the curve and
    // parameter where the sector stops. The caller walks the curves upwards from index 0, so this
    // relies on the section running in the same negative sense.
    p_section.ProjectPoint(start.Rotated(gp::Origin2d(), -2.0 * M_PI / p_symmetryOrder), end.index,
                           end.parameter);
    return end;
}

void AppendCurveSamples(const Handle(Geom2d_Curve) & p_curve, double p_from, double p_to,
                        std::vector<gp_XY> &p_samples)
{
    const Geom2dAdaptor_Curve adaptor(p_curve);
    const double length = GCPnts_AbscissaPoint::Length(adaptor, p_from, p_to);
    // A length of 0.25 gives int(3.5) = 3 steps and, with both ends, 4 points. The added 1 keeps
    // the count above zero for the division below, even for a curve of no length.
    const int count = int(length / SectionSampleStep + 1);
    for (int j = 0; j <= count; ++j)
        p_samples.push_back(p_curve->Value(p_from + (p_to - p_from) / count * j).XY());
}

std::vector<gp_XY> RepeatedRound(const std::vector<gp_XY> &p_sector, int p_symmetryOrder)
{
    std::vector<gp_XY> samples;
    samples.reserve(p_sector.size() * size_t(p_symmetryOrder));
    for (int i = 0; i < p_symmetryOrder; ++i) {
        // Copy 0 keeps the sector as it is; for order 4 the others follow at -90, -180 and -270
        // degrees.
        const double angle = -2.0 * M_PI / p_symmetryOrder * i;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        for (const gp_XY &point : p_sector)
            samples.emplace_back(c * point.X() - s * point.Y(), s * point.X() + c * point.Y());
    }
    return samples;
}

} // namespace

std::vector<gp_XY> SampleSectionFaces(const CTubeCore &p_stock, int p_symmetryOrder)
{
    const CWire2d &section = p_stock.Wire2d();
    if (section.IsEmpty())
        return {};
    const StretchEnd end = SectorEnd(section, p_symmetryOrder);
    const std::vector<int> faces = p_stock.FaceCurveIndices();
    std::vector<gp_XY> sector;
    for (int index = 0; index <= end.index; ++index) {
        // Curves that belong to no face give no samples, but still count in the index that is
        // compared with the sector's end.
        if (std::find(faces.begin(), faces.end(), index) == faces.end())
            continue;
        const Handle(Geom2d_Curve) &curve = section.curves[size_t(index)];
        const double to = index == end.index ? end.parameter : curve->LastParameter();
        AppendCurveSamples(curve, curve->FirstParameter(), to, sector);
    }
    return p_symmetryOrder <= 1 ? sector : RepeatedRound(sector, p_symmetryOrder);
}
