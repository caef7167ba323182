#pragma once

#include "view/GraphOperateCommand.h"

#include <AIS_Shape.hxx>
#include <gp_Pnt.hxx>

// The 3D ruler: two clicks on contours of the part, the distance between
// the two points printed in the console and left as a label in the view's
// lower right corner; a rubber line follows the cursor from the first point.
// It changes nothing in the document, so it is never recorded and prints
// no command lines; after each measurement a fresh ruler takes over.
class CRulerCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CRulerCmd)

public:
    explicit CRulerCmd(CGraph3DWidget *p_view);
    ~CRulerCmd() override;

    void Activate() override;
    void OnClick(int p_x, int p_y) override;
    void OnMouseMove(int p_x, int p_y) override;
    void Undo() override {}
    void Redo() override {}
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return RulerCmdId; }

protected:
    // The point a click gives; false when the click gives none.
    virtual bool TakePoint(gp_Pnt &p_point) const;

    CGraph3DWidget *m_rulerView;

private:
    void Measure();
    void ShowResult(const QString &p_text);
    void RemoveRubberLine(bool p_update);

    bool m_firstTaken = false;
    gp_Pnt m_first;
    gp_Pnt m_second;
    opencascade::handle<AIS_Shape> m_rubberLine;
};
