#pragma once

#include <Standard_Handle.hxx>

class AIS_InteractiveContext;
class CTubeCore;
class CTubeEdgeList;

// The kerf offset of a path on the tube surface belongs to the NC path code,
// which sits above the document model; it registers its offset here when the
// library loads, so that a contour can compute its offset path.
//
// The function empties p_out and fills it with the path moved p_distance
// (not negative) to the side of N x T (N the surface normal, T the path
// tangent), on the outer section when p_outer is set, else on the inner one.
using ContourOffsetFunction = void (*)(const CTubeEdgeList &p_path, const CTubeCore *p_tube,
                                       double p_distance, bool p_outer, CTubeEdgeList &p_out,
                                       const opencascade::handle<AIS_InteractiveContext> &p_context);

void RegisterContourOffset(ContourOffsetFunction p_function);

// Throws std::logic_error when no offset is registered.
void OffsetContourPath(const CTubeEdgeList &p_path, const CTubeCore *p_tube, double p_distance,
                       bool p_outer, CTubeEdgeList &p_out,
                       const opencascade::handle<AIS_InteractiveContext> &p_context);
