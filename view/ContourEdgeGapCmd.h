#pragma once

#include "view/ContourValueCmd.h"

// Cuts edge gaps of the given length into the edges of L- and U-profile
// contours that carry locked edge gaps: the selected ones, or every enabled
// contour of the document.  Undo and redo write the kept gaps past the lock.
class CContourEdgeGapCmd : public CContourValueCmd<double>
{
    Q_DECLARE_TR_FUNCTIONS(CContourEdgeGapCmd)

public:
    CContourEdgeGapCmd(CGraph3DWidget *p_view, double p_gapLength, bool p_selectedOnly);

    int CommandId() const override { return ContourEdgeGapCmdId; }

protected:
    std::vector<CTubeContour *> Targets() override;
    double Read(const CTubeContour &p_contour) const override;
    void Apply(CTubeContour &p_contour) override;
    void Write(CTubeContour &p_contour, const double &p_value) override;
    // Whether a candidate is one of this command's targets.
    virtual bool IsTarget(const CTubeContour &p_contour) const;

private:
    bool m_selectedOnly;
};
