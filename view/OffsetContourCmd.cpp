#include "view/OffsetContourCmd.h"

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
    std::vector<ComputedOffset *> entries;
    for (const CTubeContour *contour : p_contours)
        entries.push_back(&m_computed[contour]);
    const double offset = m_value.offset;
    // Each task writes only its own entry; the map's shape stays as it is.
    RunIndexedTasks(int(p_contours.size()), [&p_contours, &entries, offset](int p_index) {
        try {
            entries[size_t(p_index)]->path = p_contours[size_t(p_index)]->ComputeOffset(offset);
        } catch (...) {
            entries[size_t(p_index)]->error = std::current_exception();
        }
    });
}

void COffsetContourCmd::Apply(CTubeContour &p_contour)
{
    const auto found = m_computed.find(&p_contour);
    ComputedOffset computed = std::move(found->second);
    m_computed.erase(found);
    if (computed.error)
        std::rethrow_exception(computed.error);
    p_contour.ApplyOffset(std::move(computed.path));
}

void COffsetContourCmd::Write(CTubeContour &p_contour, const KerfOffsetState &p_value)
{
    p_contour.SetOffsetData(p_value.offset, p_value.path);
    if (p_contour.IsShown())
        p_contour.DisplayOffset(!p_contour.IsReplacedByPoint() && !p_value.path.IsEmpty());
}

void COffsetContourCmd::Refresh()
{
    m_document->UpdateContoursLength();
    Repaint();
}
