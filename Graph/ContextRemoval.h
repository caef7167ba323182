#pragma once

#include <AIS_InteractiveContext.hxx>

#include <vector>

// Removes a presentation from the context without redrawing and releases
// it; an empty handle is left alone.
template <class Handle>
void RemoveFromContext(const opencascade::handle<AIS_InteractiveContext> &p_context,
                       Handle &p_presentation)
{
    if (!p_presentation.IsNull())
        p_context->Remove(p_presentation, false);
    p_presentation.Nullify();
}

template <class Handle>
void RemoveAllFromContext(const opencascade::handle<AIS_InteractiveContext> &p_context,
                          std::vector<Handle> &p_presentations)
{
    for (Handle &presentation : p_presentations)
        RemoveFromContext(p_context, presentation);
    p_presentations.clear();
}
