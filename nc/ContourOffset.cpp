/*
 * Passes contour offsetting on to OffsetAlgPrivate, which OffsetAlg creates in its constructor and
 * owns until its destructor. The document model reaches it through a function registered while the
 * module's static objects are initialised.
 */
#include "nc/ContourOffset.h"

#include "Graph/ContourOffsetService.h"
#include "nc/ContourOffsetPrivate.h"

#include <AIS_InteractiveContext.hxx>

namespace {

void OffsetPathOnTube(const CTubeEdgeList &p_path, const CTubeCore *p_tube, double p_distance,
                      bool p_outer, CTubeEdgeList &p_out,
                      const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    OffsetAlg(p_path, p_tube, p_distance, p_outer).Offset(p_out, p_context);
}

// The document model computes contour offsets through this registration.
const bool g_registered = (RegisterContourOffset(&OffsetPathOnTube), true);

} // namespace

OffsetAlg::OffsetAlg(const CTubeEdgeList &p_path, const CTubeCore *p_tube, double p_distance,
                     bool p_outer)
    : m_private(new OffsetAlgPrivate(p_path, p_tube, p_distance, p_outer))
{}

OffsetAlg::~OffsetAlg()
{
    OffsetAlgPrivate::Delete(m_private);
}

void OffsetAlg::Offset(CTubeEdgeList &p_result,
                       const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    m_private->Offset(p_result, p_context);
}
