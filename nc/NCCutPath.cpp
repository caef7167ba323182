#include "nc/NCCutPath.h"

#include "nc/CraftEvent.h"

namespace NCAlgorithm {

NCCutPath TrimCutPath(const NCCutPath &p_path, double p_natura)
{
    if (p_path.pointOnly || p_natura <= p_path.leadInLength)
        return p_path;
    NCCutPath rest;
    if (p_natura >= p_path.path.Length())
        return rest;

    rest.path = p_path.path.SubList(p_natura, p_path.path.Length());
    for (const std::shared_ptr<ICraftEvent> &event : p_path.craftEvents) {
        VelocityBound *stretch = event->Bound();
        if (stretch->start < p_natura)
            continue;
        stretch->start -= p_natura;
        stretch->end -= p_natura;
        rest.craftEvents.push_back(event);
    }
    for (VelocityBound bound : p_path.velocityBounds) {
        if (bound.start < p_natura)
            continue;
        bound.start -= p_natura;
        bound.end -= p_natura;
        rest.velocityBounds.push_back(bound);
    }
    return rest;
}

} // namespace NCAlgorithm
