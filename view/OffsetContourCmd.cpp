#include "view/OffsetContourCmd.h"

#include "Graph/EdgeWireframe.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/IndexedTasks.h"

#include <utility>

COffsetContourCmd::COffsetContourCmd(CGraph3DWidget *p_view, double p_offset)
    : CContourValueCmd(p_view, KerfOffsetState{p_offset, CTubeEdgeList()})
{
    m_name = tr("Contour Offset");
}

KerfOffsetState COffsetContourCmd::Read(const CTubeContour &p_contour) const
{
    return {p_contour.GetOffset(), p_contour.OffsetEdgeList()};
}

void COffsetContourCmd::Prepare(const std::vector<CTubeContour *> &p_contours)
{
    // Nothing is left of an earlier run that a throw cut short.
    m_computed.clear();
    std::vector<ComputedOffset *> entries;
    std::vector<opencascade::handle<Prs3d_Drawer>> meshingDrawers;
    for (const CTubeContour *contour : p_contours) {
        entries.push_back(&m_computed[contour]);
        meshingDrawers.push_back(contour->OffsetMeshingDrawer());
    }
    const double offset = m_value.offset;
    // Each task writes only its own entry and its own drawer; the map's
    // shape stays as it is.  A found path is meshed for drawing in the same
    // task: its edges are new, made by that task alone, so no other task
    // reaches them, and drawing it then only copies the polygons.
    RunIndexedTasks(int(p_contours.size()), [&p_contours, &entries, &meshingDrawers, offset](int p_index) {
        ComputedOffset &entry = *entries[size_t(p_index)];
        try {
            entry.path = p_contours[size_t(p_index)]->ComputeOffset(offset);
            const opencascade::handle<Prs3d_Drawer> &drawer = meshingDrawers[size_t(p_index)];
            if (entry.path.outcome == KerfOffsetPath::Found && !drawer.IsNull())
                MeshEdgesForWireframe(EdgeShapesOf(entry.path.path), drawer);
        } catch (...) {
            entry.error = std::current_exception();
        }
    });
    // One failed contour fails the command before any contour changes: a
    // half-applied offset would have no undo.  The first failure in the
    // selection's order is the one reported.
    for (const ComputedOffset *entry : entries) {
        if (entry->error) {
            const std::exception_ptr error = entry->error;
            m_computed.clear();
            std::rethrow_exception(error);
        }
    }
}

void COffsetContourCmd::Apply(CTubeContour &p_contour)
{
    const auto found = m_computed.find(&p_contour);
    KerfOffsetPath path = std::move(found->second.path);
    m_computed.erase(found);
    p_contour.ApplyOffset(std::move(path));
}

void COffsetContourCmd::Write(CTubeContour &p_contour, const KerfOffsetState &p_value)
{
    p_contour.SetOffsetData(p_value.offset, p_value.path);
    if (p_contour.IsShown())
        p_contour.DisplayOffset(!p_contour.IsReplacedByPoint() && !p_value.path.IsEmpty());
}

// The tube keeps its length: the contours' extent along the tube is that of
// their edges, which an offset leaves where they are, and a tube longer than
// its contours (a part read from a file, cut-offs short of its ends) would
// otherwise shrink to them.
void COffsetContourCmd::Refresh()
{
    Repaint();
}
