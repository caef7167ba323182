/*
 * Holds one process-wide function pointer and passes each offset call through to it unchanged.
 * Registration must come before the first call; a later one replaces the earlier, and registering
 * null makes calls throw again.
 */
#include "Graph/ContourOffsetService.h"

#include <AIS_InteractiveContext.hxx>

#include <atomic>
#include <stdexcept>

namespace {

std::atomic<ContourOffsetFunction> g_contourOffset{nullptr};

} // namespace

void RegisterContourOffset(ContourOffsetFunction p_function)
{
    g_contourOffset = p_function;
}

void OffsetContourPath(const CTubeEdgeList &p_path, const CTubeCore *p_tube, double p_distance,
                       bool p_outer, CTubeEdgeList &p_out,
                       const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    // Loaded once, so the pointer tested is the pointer called even when another thread registers
    // meanwhile.
    const ContourOffsetFunction function = g_contourOffset;
    if (!function)
        throw std::logic_error("No contour offset registered");
    function(p_path, p_tube, p_distance, p_outer, p_out, p_context);
}
