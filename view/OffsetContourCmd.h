#pragma once

#include "geometry/TubeEdgeList.h"
#include "view/ContourValueCmd.h"

// A contour's kerf offset with the offset path computed for it.
struct KerfOffsetState
{
    double offset = 0.0;
    CTubeEdgeList path;
};

// Sets the kerf offset of the selected contours' cut paths (0 clears it).
// Undo and redo put back the kept offset paths: computing 2,000 of them
// again would take the operator's half minute once more.
class COffsetContourCmd : public CContourValueCmd<KerfOffsetState>
{
    Q_DECLARE_TR_FUNCTIONS(COffsetContourCmd)

public:
    COffsetContourCmd(CGraph3DWidget *p_view, double p_offset);

    int CommandId() const override { return OffsetContourCmdId; }

protected:
    KerfOffsetState Read(const CTubeContour &p_contour) const override;
    void Apply(CTubeContour &p_contour) override;
    void Write(CTubeContour &p_contour, const KerfOffsetState &p_value) override;
    void Refresh() override;
};
