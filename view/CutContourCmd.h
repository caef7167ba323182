#pragma once

#include "Graph/DocumentSortState.h"
#include "view/GraphOperateCommand.h"

#include <Standard_Handle.hxx>
#include <gp_Ax1.hxx>

#include <memory>

class AIS_Shape;
class AIS_TextLabel;
class CContourGroup;

// Adds a cut-off contour, the outline of a cross-section of the tube where
// the part is cut off the stock tube, and sorts the document again with the
// operator's sort settings.  With a plane it cuts there at once; without one
// a section outline and its position follow the mouse along the tube and a
// click cuts there.  A plane along the tube axis adds nothing; the command
// is recorded all the same.  The tube length follows the contours; undo and
// redo put back the lengths of before and after.
class CCutContourCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CCutContourCmd)

public:
    CCutContourCmd(CGraph3DWidget *p_view, bool p_planeGiven, const gp_Ax1 &p_plane);
    ~CCutContourCmd() override;

    void Activate() override;
    void OnClick(int p_x, int p_y) override;
    void OnMouseMove(int p_x, int p_y) override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return CutContourCmdId; }

    // The group the command added; empty when it added none.
    const std::shared_ptr<CContourGroup> &CutGroup() const { return m_cutGroup; }

private:
    void ShowSectionPreview();
    void RemovePreviews();
    // The Y position on the tube axis nearest to the view ray through the pixel.
    double TubePositionAt(int p_x, int p_y) const;
    // The point of the view ray through the pixel nearest to the origin; the
    // origin itself when there is none.
    gp_Pnt RayPointNearestTubeAxisOrigin(int p_x, int p_y) const;
    void CutAt(const gp_Ax1 &p_plane);
    std::shared_ptr<CContourGroup> MakeCutGroup(const gp_Ax1 &p_plane, double p_tilt);
    std::shared_ptr<CContourGroup> MakeRoundCutGroup();
    std::shared_ptr<CContourGroup> MakeSectionCutGroup(const gp_Ax1 &p_plane, double p_tilt);
    void RefreshAfterChange(double p_tubeLength);

    opencascade::handle<AIS_Shape> m_sectionPreview;
    opencascade::handle<AIS_TextLabel> m_positionLabel;
    std::shared_ptr<CContourGroup> m_cutGroup;
    DocumentSortState m_sortBefore;
    DocumentSortState m_sortAfter;
    double m_lengthBefore = 0.0;
    double m_lengthAfter = 0.0;
    bool m_planeGiven;
    gp_Ax1 m_plane;
};

// Half the length of the tube piece a plane tilted by p_tilt (radians, the
// angle between its normal and the tube axis) is cut from, for contours
// whose section diagonal is p_diagonal: long enough for the whole slanted
// section, with 10 to spare on each side.
double CutOffPieceHalfLength(double p_diagonal, double p_tilt);
