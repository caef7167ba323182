#pragma once

#include "FixturePoints.h"
#include "ViewFixture.h"

#include <memory>
#include <vector>

// The fixture's tube with its three contours, ordered for cutting, and the
// operator's input for the commands that act on the selection.
class SelectionEditTest : public ViewTest
{
protected:
    void SetUp() override;

    std::shared_ptr<GraphOperateCommand> Start(std::shared_ptr<GraphOperateCommand> p_command);
    void ClickAt(const gp_Pnt &p_point);
    // Selects exactly these contours (group mode widens them to their groups).
    void SelectOnly(const std::vector<CTubeContour *> &p_contours);
    // The document's contours in cutting order.
    std::vector<CTubeContour *> CutOrder() const;
    int Recorded() const;
};
