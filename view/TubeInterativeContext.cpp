/*
 * Gives the context subclass its OpenCASCADE runtime type information; all other behaviour is
 * inherited unchanged.
 */
#include "view/TubeInterativeContext.h"

IMPLEMENT_STANDARD_RTTIEXT(CTubeInterativeContext, AIS_InteractiveContext)

CTubeInterativeContext::CTubeInterativeContext(const opencascade::handle<V3d_Viewer> &p_viewer)
    : AIS_InteractiveContext(p_viewer)
{
}

CTubeInterativeContext::~CTubeInterativeContext() = default;
