#pragma once

#include "Graph/ContourGroupState.h"
#include "Graph/DocumentSortState.h"
#include "view/GraphOperateCommand.h"

#include <map>
#include <memory>
#include <vector>

class CContourGroup;

// Deletes the selected contours.  A deleted parent stays in its group,
// disabled and hidden; a group left without an enabled contour leaves the
// document.  The tube length follows the remaining contours; undo and redo
// put back the lengths of before and after.  The view redraws once, at the
// end.
class CRemoveContourCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CRemoveContourCmd)

public:
    explicit CRemoveContourCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return RemoveContourCmdId; }

private:
    // Removes the group's selected contours; the group leaves the document
    // when none of its contours is enabled any more.
    void RemoveFrom(const std::shared_ptr<CContourGroup> &p_group, const std::vector<CTubeContour *> &p_selected);
    void PutBack(bool p_before);
    // The flat list and the order display after a change.
    void RefreshDocument();
    void SetImmediateUpdate(bool p_on) const;

    std::vector<std::shared_ptr<CContourGroup>> m_removedGroups;
    std::map<std::shared_ptr<CContourGroup>, ContourGroupState> m_groupsBefore;
    std::map<std::shared_ptr<CContourGroup>, ContourGroupState> m_groupsAfter;
    DocumentSortState m_sortBefore;
    DocumentSortState m_sortAfter;
    double m_lengthBefore = 0.0;
    double m_lengthAfter = 0.0;
};
