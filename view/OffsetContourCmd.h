#pragma once

#include "Graph/KerfOffsetPath.h"
#include "geometry/TubeEdgeList.h"
#include "view/ContourValueCmd.h"

#include <exception>
#include <map>

// A contour's kerf offset with the offset path computed for it.
struct KerfOffsetState
{
    double offset = 0.0;
    CTubeEdgeList path;
};

// Sets the kerf offset of the selected contours' cut paths (0 clears it);
// the tube's length stays as it was.
// Undo and redo put back the kept offset paths: computing 2,000 of them
// again would take the operator's half minute once more.  The paths are
// computed side by side on the global thread pool, each contour's by one
// task that only reads it and the tube and meshes the new path for drawing
// (with a drawer of its own, made beforehand on the calling thread); the
// contours then change one after the other on the calling thread, in the
// order of the selection, and drawing the paths only copies their polygons.
// When any computation threw, no contour changes and the first failure in
// the selection's order is thrown on.
class COffsetContourCmd : public CContourValueCmd<KerfOffsetState>
{
    Q_DECLARE_TR_FUNCTIONS(COffsetContourCmd)

public:
    COffsetContourCmd(CGraph3DWidget *p_view, double p_offset);

    int CommandId() const override { return OffsetContourCmdId; }

protected:
    KerfOffsetState Read(const CTubeContour &p_contour) const override;
    void Prepare(const std::vector<CTubeContour *> &p_contours) override;
    void Apply(CTubeContour &p_contour) override;
    void Write(CTubeContour &p_contour, const KerfOffsetState &p_value) override;
    void Refresh() override;

private:
    // A contour's computed offset, or what its computation threw.
    struct ComputedOffset
    {
        KerfOffsetPath path;
        std::exception_ptr error;
    };

    std::map<const CTubeContour *, ComputedOffset> m_computed;
};
