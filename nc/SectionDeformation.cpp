/*
 * Chooses the contours to probe before, turns probe heights into a section offset, and finds where
 * zero-tail mode begins. No function keeps state between calls; machine values are read through
 * GetSysPara() each time. PlanProbes relies on record order, treating lower indexes as already
 * cut. ZeroTailWindowFor yields the window that FindZeroTailStart compares with the contour boxes,
 * so both must use the same part Y coordinates.
 */
#include "nc/SectionDeformation.h"

#include "geometry/DeformProbePlan.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace NCAlgorithm {

namespace {

// True when the probe points, moved to Y = p_y, touch none of the boxes of
// the records before p_index: probing there would hit an earlier cut.
bool ProbeClearOfEarlierContours(const std::vector<gp_Pnt> &p_points,
                                 const std::vector<DeformProbeRecord> &p_records, size_t p_index,
                                 double p_y)
{
    for (gp_Pnt point : p_points) {
        point.SetY(p_y);
        for (size_t j = 0; j < p_index; ++j)
            if (!p_records[j].box.IsOut(point))
                return false;
    }
    return true;
}

// A blocked record is left out and no substitute is tried. Both passes of PlanProbes may pick the
// same index, which just rewrites the same Y.
void MarkIfClear(const std::vector<gp_Pnt> &p_points, const std::vector<DeformProbeRecord> &p_records,
                 size_t p_index, std::map<size_t, double> &p_marks)
{
    const double y = p_records[p_index].y;
    if (ProbeClearOfEarlierContours(p_points, p_records, p_index, y))
        p_marks[p_index] = y;
}

size_t RecordNearest(const std::vector<DeformProbeRecord> &p_records, double p_y)
{
    // The strict comparison below keeps the lower index on a tie.
    size_t nearest = 0;
    for (size_t i = 1; i < p_records.size(); ++i)
        if (std::abs(p_records[i].y - p_y) < std::abs(p_records[nearest].y - p_y))
            nearest = i;
    return nearest;
}

double BoxMinY(const Bnd_Box &p_box)
{
    // Get throws on a void box, and its bounds include the box's gap.
    double xmin, ymin, zmin, xmax, ymax, zmax;
    p_box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    return ymin;
}

double BoxMaxY(const Bnd_Box &p_box)
{
    double xmin, ymin, zmin, xmax, ymax, zmax;
    p_box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    return ymax;
}

} // namespace

std::map<size_t, double> SectionDeformation::PlanProbes(const std::vector<gp_Pnt> &p_probePoints,
                                                        const std::vector<DeformProbeRecord> &p_records,
                                                        double p_spacing, bool p_probeFirst)
{
    std::map<size_t, double> marks;
    if (p_records.empty())
        return marks;
    if (p_probeFirst)
        marks[0] = p_records[0].y;
    // Compares neighbours, not the last probed record, so slow drift adds no mark here. With Y at
    // 0, 60, 120 and spacing 100 this pass marks nothing; if the boxes span 0 to 120, the station
    // at 100 below picks the record at 120.
    for (size_t i = 1; i < p_records.size(); ++i)
        if (std::abs(p_records[i].y - p_records[i - 1].y) >= p_spacing)
            MarkIfClear(p_probePoints, p_records, i, marks);

    Bnd_Box all;
    for (const DeformProbeRecord &record : p_records)
        all.Add(record.box);
    // The negated comparison also rejects a NaN spacing, and the void test keeps Get from
    // throwing.
    if (all.IsVoid() || !(p_spacing > 0.0))
        return marks;
    const double range = std::abs(BoxMaxY(all) - BoxMinY(all));
    // Rounds to the nearest count: a range of 240 at spacing 100 gives 2, 250 gives 3.
    const auto stations = size_t(std::floor(range / p_spacing + 0.5));
    for (size_t h = 1; h <= std::min(stations, p_records.size()); ++h)
        MarkIfClear(p_probePoints, p_records, RecordNearest(p_records, double(h) * p_spacing), marks);
    return marks;
}

bool SectionDeformation::DeformationFromHeights(CDeformProbePlan &p_plan,
                                                const QList<double> &p_negatedHeights,
                                                bool p_roundTube, gp_XY &p_deform)
{
    const std::vector<double> values(p_negatedHeights.begin(), p_negatedHeights.end());
    // SetMeasured must come before either solver, as both get the heights only through the plan.
    if (values.size() != p_plan.Probes().size() || !p_plan.SetMeasured(values))
        return false;
    // A round tube with fewer than four heights also goes to the general fit.
    if (p_roundTube && values.size() >= 4)
        p_deform = FourPointDeformation(p_plan);
    else
        p_deform = SolveDeformation(p_plan);
    return true;
}

gp_XY SectionDeformation::SingleSidedCentreDeformation(int p_faceIndex)
{
    const CSysPara *para = GetSysPara();
    switch (p_faceIndex) {
    case 2:
        return gp_XY(0.0, -para->m_singleSidedCenterDeviationB);
    case 4:
        return gp_XY(-para->m_singleSidedCenterDeviationC, 0.0);
    case 6:
        return gp_XY(0.0, para->m_singleSidedCenterDeviationD);
    // Any index not listed above lands here, so an unexpected face yields deviation A, not an
    // error.
    default:
        return gp_XY(para->m_singleSidedCenterDeviationA, 0.0);
    }
}

ZeroTailWindow SectionDeformation::ZeroTailWindowFor(double p_originY)
{
    const CHardPara &hard = GetSysPara()->m_hard;
    const double a = hard.m_axes[AxisSlotY1].maxLength - p_originY;
    const double b = hard.m_shortTailTriggerYPosition - p_originY;
    // Either limit may be the smaller. Length 6000, trigger 5800 and origin 1000 give 4800 to
    // 5000.
    return {std::min(a, b), std::max(a, b)};
}

ZeroTailStart SectionDeformation::FindZeroTailStart(const std::vector<Bnd_Box> &p_contourBoxes,
                                                    const ZeroTailWindow &p_window)
{
    ZeroTailStart start;
    Bnd_Box cut;
    for (const Bnd_Box &box : p_contourBoxes)
        cut.Add(box);
    if (cut.IsVoid())
        return start;
    if (BoxMinY(cut) > p_window.hi) {
        start.kind = ZeroTailStart::AtContour;
        return start;
    }
    if (p_window.hi > BoxMaxY(cut))
        return start;

    for (size_t i = 0; i < p_contourBoxes.size(); ++i) {
        const double lo = BoxMinY(p_contourBoxes[i]);
        // Checked contour by contour ahead of the start test, so a spanning contour listed after
        // the first match does not throw.
        if (lo < p_window.lo && BoxMaxY(p_contourBoxes[i]) > p_window.hi)
            throw std::runtime_error(
                QCoreApplication::translate("NCAlgorithm::NCDispatcherEx",
                                            "Contour is not in zero tail mode range, can not process")
                    .toLocal8Bit()
                    .toStdString());
        if (lo >= p_window.lo && lo <= p_window.hi) {
            start.kind = ZeroTailStart::AtContour;
            start.contour = i;
            return start;
        }
    }
    // No contour starts inside the window. For 4800 to 5000, boxes 4000 to 4700 and 5100 to 5300
    // give the jump before contour 1, at Y 4900.
    for (size_t i = 0; i < p_contourBoxes.size(); ++i) {
        if (BoxMinY(p_contourBoxes[i]) > p_window.hi) {
            start.kind = ZeroTailStart::AtJumpBefore;
            start.contour = i;
            start.windowY = (p_window.lo + p_window.hi) / 2.0;
            return start;
        }
    }
    // Reached when all contours start before the window and the furthest ends exactly at
    // p_window.hi.
    return start;
}

} // namespace NCAlgorithm
