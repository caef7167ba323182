/*
 * Draws the finished import result into the caller's context without changing it, stopping early
 * at a refusal, when no body is requested, or when there is none.
 */
#include "import/IGESTubePreviewer.h"

#include "import/TubePreviewDisplay.h"

#include <AIS_Shape.hxx>
#include <Graphic3d_NameOfMaterial.hxx>

void IGESTubePreviewer::Display(const opencascade::handle<AIS_InteractiveContext> &p_context,
                                bool p_showRaw)
{
    // MakePreviewer fills the core and edges only when this is empty, so a refusal leaves nothing
    // else to draw.
    if (!m_refusal.isEmpty()) {
        DisplayPreviewRefusal(p_context, m_refusal);
        return;
    }
    DisplayPreviewEdges(p_context, m_contourEdges, m_wireEdges);
    const QString description = m_core.Description();
    if (!description.isEmpty())
        DisplayPreviewDescription(p_context, description);
    if (!p_showRaw)
        return;
    // False postpones the redraw; each path below must therefore end with its own viewer update.
    p_context->SetDisplayMode(AIS_Shaded, false);
    // The empty preview of a revolution part has no body: nothing to shade.
    if (m_core.Shape().IsNull()) {
        p_context->UpdateCurrentViewer();
        return;
    }
    Handle(AIS_Shape) body = new AIS_Shape(m_core.Shape());
    body->SetMaterial(Graphic3d_NOM_STEEL);
    p_context->Display(body, true);
}
