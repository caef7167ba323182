#include "nc/NCCutPath.h"

#include "nc/CraftEvent.h"

#include <algorithm>

namespace NCAlgorithm {

namespace {

// Moves the stretch to a path that starts at p_natura; false when it lies
// wholly before that point.  A stretch the point falls inside goes on from
// the new start: resuming inside a micro-joint keeps the laser dark for the
// rest of the joint, inside a speed limit keeps the limit.
bool ClipToRest(VelocityBound &p_stretch, double p_natura)
{
    if (p_stretch.start < p_natura && p_stretch.end <= p_natura)
        return false;
    p_stretch.start = std::max(p_stretch.start - p_natura, 0.0);
    p_stretch.end -= p_natura;
    return true;
}

} // namespace

NCCutPath TrimCutPath(const NCCutPath &p_path, double p_natura)
{
    if (p_path.pointOnly || p_natura <= p_path.leadInLength)
        return p_path;
    NCCutPath rest;
    if (p_natura >= p_path.path.Length())
        return rest;

    rest.path = p_path.path.SubList(p_natura, p_path.path.Length());
    rest.sectionProfiles = p_path.sectionProfiles;
    for (const std::shared_ptr<ICraftEvent> &event : p_path.craftEvents) {
        if (ClipToRest(*event->Bound(), p_natura))
            rest.craftEvents.push_back(event);
    }
    for (VelocityBound bound : p_path.velocityBounds) {
        if (ClipToRest(bound, p_natura))
            rest.velocityBounds.push_back(bound);
    }
    return rest;
}

} // namespace NCAlgorithm
