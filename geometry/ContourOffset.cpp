/*
 * Forwards construction, the offset run and destruction to one heap-allocated OffsetAlgPrivate,
 * which keeps the working state out of the public header.
 */
#include "geometry/ContourOffset.h"

#include "geometry/ContourOffsetPrivate.h"

OffsetAlg::OffsetAlg(const CTubeEdgeList &p_path, const CTubeCore *p_tube, double p_distance,
                     bool p_outer)
    : m_private(new OffsetAlgPrivate(p_path, p_tube, p_distance, p_outer))
{}

OffsetAlg::~OffsetAlg()
{
    OffsetAlgPrivate::Delete(m_private);
}

OffsetFailure OffsetAlg::Offset(CTubeEdgeList &p_result)
{
    return m_private->Offset(p_result);
}
