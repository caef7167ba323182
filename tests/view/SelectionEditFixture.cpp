/*
 * Puts the shown tube into a sorted cutting order before each case and passes commands, clicks and
 * selections on to the widget, while order and history are read back from the document and the
 * shared command history.
 */
#include "SelectionEditFixture.h"

#include "Graph/TubeDocument.h"
#include "view/CommandHistory.h"

void SelectionEditTest::SetUp()
{
    ViewTest::SetUp();
    ShowTubeWithContours();
    // Sorting comes first, so that the rebuilt list follows the new order.
    document->AutoSort(1);
    document->RebuildContourList();
}

std::shared_ptr<GraphOperateCommand> SelectionEditTest::Start(std::shared_ptr<GraphOperateCommand> p_command)
{
    widget->SetGraphOperateCmd(p_command);
    return p_command;
}

void SelectionEditTest::ClickAt(const gp_Pnt &p_point)
{
    Click(PixelOf(p_point));
}

void SelectionEditTest::SelectOnly(const std::vector<CTubeContour *> &p_contours)
{
    widget->ClearSelected();
    widget->SelectContours(p_contours);
}

std::vector<CTubeContour *> SelectionEditTest::CutOrder() const
{
    return document->GetContourPointers();
}

int SelectionEditTest::Recorded() const
{
    return CCommandHistory::Instance()->Count();
}
