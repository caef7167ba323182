/*
 * Looks a face up by its TShape, then by IsEqual, which also compares location and orientation, so
 * two placements of one shape are prepared separately.
 */
#include "geometry/FaceNearPoints.h"

bool CFaceNearPoints::ComesWithin(const TopoDS_Face &p_face, const gp_Pnt &p_point, double p_distance)
{
    std::vector<std::unique_ptr<CFaceNearPoint>> &prepared = m_faces[p_face.TShape().get()];
    for (const std::unique_ptr<CFaceNearPoint> &face : prepared)
        if (face->Face().IsEqual(p_face))
            return face->ComesWithin(p_point, p_distance);
    prepared.push_back(std::make_unique<CFaceNearPoint>(p_face));
    return prepared.back()->ComesWithin(p_point, p_distance);
}
