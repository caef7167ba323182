/*
 * Chooses the builder for a contour by the tube type, runs it and hands back its outcome, and
 * holds two helpers for such builders. ClassifyProfileEdges separates the edges that lie on the
 * section's face curves from the rest, and SetProfileGuideLine gives a piece its lead-in. Other
 * tube types get a default result.
 */
#include "Graph/ProfileContourBuilders.h"

#include "Graph/HTubeContourBuilder.h"
#include "Graph/LUTubeContourBuilder.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/TubeFaceTopology.h"

namespace {

// Squared distance below which an edge's middle lies on the face curves.
constexpr double OnFaceSquaredDistance = 0.05;

template <class Builder>
ProfileContoursResult RunBuilder(const std::shared_ptr<CTubeContour> &p_contour,
                                 double p_guideLength)
{
    auto builder = std::make_shared<Builder>();
    builder->Build(p_contour, p_guideLength);
    ProfileContoursResult result;
    result.handled = builder->IsHandled();
    result.contours = builder->GetContours();
    return result;
}

} // namespace

ProfileContoursResult BuildProfileContours(const std::shared_ptr<CTubeContour> &p_contour,
                                           double p_guideLength)
{
    switch (p_contour->Document()->GetTubeCore().Type()) {
    case LShapeTube:
    case UShapeTube:
        return RunBuilder<CLUTubeContourBuilder>(p_contour, p_guideLength);
    case HShapeTube:
        return RunBuilder<CHTubeContourBuilder>(p_contour, p_guideLength);
    default:
        return ProfileContoursResult();
    }
}

// Appends to both lists without clearing them, so the caller passes empty ones.
void ClassifyProfileEdges(const CTubeEdgeList &p_edges, const CTubeCore &p_core,
                          CTubeEdgeList &p_onFace, CTubeEdgeList &p_offFace)
{
    const CWire2d &faces = p_core.FaceCurves();
    const std::vector<gp_XY> freeEnds = Wire2dVertices(faces);
    for (const PathSegment &edge : p_edges.Segments()) {
        const gp_Pnt middle = edge.PointAt((edge.FirstParameter() + edge.LastParameter()) / 2);
        int index = -1;
        double parameter = 0.0;
        // The limit applies to the square: a middle 0.2 away gives 0.04 and is on the face, 0.25
        // away gives 0.0625 and is not. A close edge still goes to the other list when
        // IsAxialLineThroughVertex matches it to a wire vertex.
        const bool onFace =
            faces.ProjectPoint(gp_Pnt2d(middle.X(), middle.Z()), index, parameter)
                < OnFaceSquaredDistance
            && !IsAxialLineThroughVertex(edge.Edge(), freeEnds);
        (onFace ? p_onFace : p_offFace).Append(edge);
    }
    p_onFace.UpdateLengths();
    p_offFace.UpdateLengths();
}

void SetProfileGuideLine(CTubeContour &p_contour, double p_guideLength)
{
    p_contour.SetGuideLine(0.0, p_guideLength, 0);
    // The fixed height is set only while the lead-in is unlocked, so a caller that locks it does
    // so after this call.
    if (!p_contour.IsGuideLineLock())
        p_contour.SetGuideLineFixedHeight(true);
}
