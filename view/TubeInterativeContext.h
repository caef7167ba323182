#pragma once

#include <AIS_InteractiveContext.hxx>

// The interactive context of the 3D view: the tube's presentations, the
// machine's and the commands' live in it.  A class of its own so that the
// view's context can be told from others.
class CTubeInterativeContext : public AIS_InteractiveContext
{
    DEFINE_STANDARD_RTTIEXT(CTubeInterativeContext, AIS_InteractiveContext)

public:
    explicit CTubeInterativeContext(const opencascade::handle<V3d_Viewer> &p_viewer);
    ~CTubeInterativeContext() override;
};
