#pragma once

#include "geometry/FaceNearPoint.h"

#include <memory>
#include <unordered_map>
#include <vector>

class TopoDS_TShape;

// CFaceNearPoint's question for the many contours of one build, on the few
// faces they lie on: each face is prepared once, when first asked about.
// The faces must not change while the object lives; used by one thread.
class CFaceNearPoints
{
public:
    bool ComesWithin(const TopoDS_Face &p_face, const gp_Pnt &p_point, double p_distance);

private:
    // Faces by their topology (the face itself keeps it alive, so no other
    // face can take its address); equal faces in one list.
    std::unordered_map<const TopoDS_TShape *, std::vector<std::unique_ptr<CFaceNearPoint>>> m_faces;
};
