/*
 * Activate keeps the correction of each selected contour and RemoveAll then writes it back with
 * its flag off; Undo writes the kept state unaltered.
 */
#include "view/RemoveSurfaceCorrectCmd.h"

#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

CRemoveSurfaceCorrectCmd::CRemoveSurfaceCorrectCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Remove Surface-Center-Correction position");
}

void CRemoveSurfaceCorrectCmd::Activate()
{
    for (CTubeContour *contour : m_view->SelectedContours())
        m_before[contour] = SurfaceCorrectState::Of(*contour);
    RemoveAll();
    m_pending = 0;
}

void CRemoveSurfaceCorrectCmd::RemoveAll()
{
    for (const auto &entry : m_before) {
        // The position stays in the contour, unused without the flag.
        SurfaceCorrectState removed = entry.second;
        removed.present = false;
        removed.WriteInto(*entry.first);
    }
    // One repaint serves all the contours written above.
    Repaint();
}

void CRemoveSurfaceCorrectCmd::Undo()
{
    for (const auto &entry : m_before)
        entry.second.WriteInto(*entry.first);
    Repaint();
}

void CRemoveSurfaceCorrectCmd::Redo()
{
    // The removed state is derived from m_before again, so Redo does not depend on what is
    // selected by then.
    RemoveAll();
}

std::shared_ptr<GraphOperateCommand> CRemoveSurfaceCorrectCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
