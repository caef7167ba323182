#include "view/FlipTubeCmd.h"

#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

#include <gp.hxx>
#include <gp_Vec.hxx>

#include <cmath>

CFlipTubeCmd::CFlipTubeCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Flip Tube");
}

void CFlipTubeCmd::Activate()
{
    if (m_document->IsContourListEmpty())
        return;
    gp_Ax1 axis(gp::Origin(), gp_Dir(0.0, 0.0, 1.0));
    m_sectionSymmetric = m_document->GetTubeCore().SymmetryAxis(axis);
    if (!m_sectionSymmetric)
        axis = gp::OZ();
    double x0, y0, z0, x1, y1, z1;
    m_document->GetContoursBox().Get(x0, y0, z0, x1, y1, z1);
    gp_Trsf halfTurn;
    halfTurn.SetRotation(axis, M_PI);
    // The half turn takes the span [y0, y1] to [-y1, -y0]; the shift by
    // y0 + y1 lays it back onto itself wherever it starts along the tube.
    gp_Trsf backOntoSpan;
    backOntoSpan.SetTranslation(gp_Vec(0.0, y0 + y1, 0.0));
    m_flip = backOntoSpan * halfTurn;
    Apply(m_flip);
    m_pending = 0;
}

void CFlipTubeCmd::Apply(const gp_Trsf &p_transform)
{
    if (m_document->IsContourListEmpty())
        return;
    m_document->DisplayAll(false);
    // A symmetric section is its own image: only the body's shape turns.
    m_document->Transform(p_transform, !m_sectionSymmetric);
    m_document->DisplayAll(true);
    Repaint();
}

void CFlipTubeCmd::Undo()
{
    Apply(m_flip.Inverted());
}

void CFlipTubeCmd::Redo()
{
    Apply(m_flip);
}

std::shared_ptr<GraphOperateCommand> CFlipTubeCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
