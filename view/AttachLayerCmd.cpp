/*
 * Puts the selected contours on one layer and remembers the layer each came from. Activate does
 * the move and finishes at once; Undo and Redo work from the saved map and not from the selection,
 * which may have changed since. All three then call the cut-order redraw and repaint.
 */
#include "view/AttachLayerCmd.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

CAttachLayerCmd::CAttachLayerCmd(CGraph3DWidget *p_view, int p_layer)
    : GraphOperateCommand(p_view), m_layer(p_layer)
{
    m_name = tr("Set Layer");
}

void CAttachLayerCmd::Activate()
{
    SelectContoursOnClick();
    for (CTubeContour *contour : m_view->SelectedContours()) {
        // The old layer is read before SetLayer overwrites it. With target layer 3 and contours on
        // 1 and 2, the map holds 1 and 2 for undo, and redo sets 3 on both.
        m_saved[contour] = contour->GetLayer();
        contour->SetLayer(m_layer);
    }
    RedrawCutOrderOfBackgroundLayer();
    Repaint();
    m_pending = 0;
}

void CAttachLayerCmd::Undo()
{
    for (const auto &[contour, layer] : m_saved)
        contour->SetLayer(layer);
    RedrawCutOrderOfBackgroundLayer();
    Repaint();
}

void CAttachLayerCmd::Redo()
{
    for (const auto &saved : m_saved)
        saved.first->SetLayer(m_layer);
    RedrawCutOrderOfBackgroundLayer();
    Repaint();
}

void CAttachLayerCmd::RedrawCutOrderOfBackgroundLayer() const
{
    if (m_layer != CTubeContour::BackgroundLayer || !m_document)
        return;
    // Hiding first empties the lists of the old presentations; drawing
    // again leaves out the contours that are no longer cut.
    m_document->DisplayTravelLines(false);
    m_document->DisplayTravelLines(true);
    m_document->DisplaySortNumbers(false);
    m_document->DisplaySortNumbers(true);
}

std::shared_ptr<GraphOperateCommand> CAttachLayerCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
