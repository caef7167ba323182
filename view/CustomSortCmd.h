#pragma once

#include "Graph/DocumentSortState.h"
#include "view/GraphOperateCommand.h"

#include <Standard_Handle.hxx>

#include <vector>

class AIS_TextLabel;

// Gives the selected contour an explicit place in the cut order.  The plain
// form places it at the target index and finishes; the pure form is a click
// tool for clicking the contours in the order wanted, each click one
// recorded step, its successor waiting for the next place.  A contour of
// another group takes its whole group along: a group's contours stay
// together in the cut order.
class CCustomSortCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CCustomSortCmd)

public:
    using ContourList = std::vector<std::shared_ptr<CTubeContour>>;

    CCustomSortCmd(CGraph3DWidget *p_view, int p_targetIndex, bool p_pure);
    // The next tool of a pure chain, with the contours placed so far.
    CCustomSortCmd(CGraph3DWidget *p_view, int p_targetIndex, const ContourList &p_placed);
    ~CCustomSortCmd() override;

    void Activate() override;
    void Cancel() override;
    void OnClick(int p_x, int p_y) override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return CustomSortCmdId; }

    // The place for the next contour of a pure chain.
    int NextIndex() const { return m_nextIndex; }

private:
    // Places the contour; selected: the view's selection when the step began.
    void Place(const std::vector<CTubeContour *> &p_selected);
    bool MoveToTarget(const std::shared_ptr<CTubeContour> &p_contour);
    void Restore(const DocumentSortState &p_state);
    void GreyAllContours();
    void ShowLabel();
    void HideLabel();

    DocumentSortState m_before;
    DocumentSortState m_after;
    int m_targetIndex;
    bool m_pure;
    int m_nextIndex;
    ContourList m_placedBefore;
    ContourList m_placed;
    opencascade::handle<AIS_TextLabel> m_label;
    // Both snapshots were taken: a step that placed nothing changes nothing
    // on undo and redo.
    bool m_didPlace = false;
};

// The contour's 0-based place in its document's cut order (the flat contour
// list); INT_MAX for a null contour or one outside the list.
int ContourIndexInDocument(CTubeContour *p_contour);
