/*
 * Picks the contours whose gap is to change and says how a gap is read, applied and written back.
 * Targets gathers candidates and then filters them through the virtual IsTarget, so a derived
 * command can change the filter without repeating the search. Apply cuts a new gap from m_value,
 * while Write puts back a kept one.
 */
#include "view/ContourEdgeGapCmd.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

#include <algorithm>
#include <iterator>

CContourEdgeGapCmd::CContourEdgeGapCmd(CGraph3DWidget *p_view, double p_gapLength, bool p_selectedOnly)
    : CContourValueCmd(p_view, p_gapLength), m_selectedOnly(p_selectedOnly)
{
    m_name = tr("Contour Edge Gap");
}

std::vector<CTubeContour *> CContourEdgeGapCmd::Targets()
{
    std::vector<CTubeContour *> candidates;
    if (m_selectedOnly) {
        candidates = SelectedContours();
    } else {
        for (CTubeContour *contour : m_document->GetContourPointers()) {
            if (contour->IsEnableManu())
                candidates.push_back(contour);
        }
    }
    std::vector<CTubeContour *> targets;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(targets),
                 [this](const CTubeContour *p_contour) { return IsTarget(*p_contour); });
    return targets;
}

bool CContourEdgeGapCmd::IsTarget(const CTubeContour &p_contour) const
{
    // A contour that has an edge gap but does not lock it is passed over.
    return p_contour.IsEdgeGapExist() && p_contour.IsGapLock();
}

double CContourEdgeGapCmd::Read(const CTubeContour &p_contour) const
{
    return p_contour.GetGap();
}

void CContourEdgeGapCmd::Apply(CTubeContour &p_contour)
{
    p_contour.ApplyEdgeGap(m_value);
}

void CContourEdgeGapCmd::Write(CTubeContour &p_contour, const double &p_value)
{
    // The kept gap goes back also where the contour locks its gap.
    const bool locked = p_contour.IsGapLock();
    // SetGap leaves a locked gap alone, so the lock is opened for the write and then set to what
    // it was; an unlocked contour stays unlocked.
    p_contour.SetGapLock(false);
    p_contour.SetGap(p_value);
    p_contour.SetGapLock(locked);
}
