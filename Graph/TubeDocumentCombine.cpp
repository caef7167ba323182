// Combination of overlapping cut-offs: where the cut-off that starts a part
// runs over the line of the one that ended the part before, only what the
// earlier one leaves is cut.

#include "Graph/ContourGroup.h"
#include "Graph/ContourHitSampler.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/SortIdOrdering.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

namespace {

// Cut-path boxes closer than twice this meet.
constexpr double BoxMargin = 0.05;

bool CutPathBoxesMeet(const CContourGroup &p_a, const CContourGroup &p_b)
{
    Bnd_Box a = p_a.GetCutPathBox();
    Bnd_Box b = p_b.GetCutPathBox();
    a.Enlarge(BoxMargin);
    b.Enlarge(BoxMargin);
    return !a.IsOut(b);
}

// The group that takes the later cut-off's place, none when it leaves; the
// earlier group is the last one kept.  Their cut-path boxes meet.
std::shared_ptr<CContourGroup> CombinedWithPrevious(const std::shared_ptr<CContourGroup> &p_previous,
                                                    const std::shared_ptr<CContourGroup> &p_cutOff,
                                                    bool p_singleLead)
{
    const ContourHitSampler sampler(p_previous, p_cutOff, p_singleLead);
    if (!sampler.HasResult())
        return p_cutOff;
    std::shared_ptr<CContourGroup> combined = sampler.Result();
    if (combined->GetParent()->IsEnableManu() || combined->HasChildren())
        return combined;
    return nullptr;
}

} // namespace

void CTubeDocument::CombineContours(const GroupList &p_selection, bool p_singleLead)
{
    if (IsContourListEmpty() || p_selection.empty())
        return;
    GroupList cutOffs;
    GroupList rest;
    SplitCutOffSelection(p_selection, &cutOffs, &rest);
    if (cutOffs.empty())
        return;
    ContourSortRequest request(&m_tube, cutOffs);
    cutOffs = request.Sort(StandardSortMode());
    if (cutOffs.size() >= 2) {
        GroupList combined{cutOffs.front()};
        for (size_t i = 1; i < cutOffs.size(); ++i) {
            if (!CutPathBoxesMeet(*combined.back(), *cutOffs[i])) {
                combined.push_back(cutOffs[i]);
                continue;
            }
            if (GroupPtr kept = CombinedWithPrevious(combined.back(), cutOffs[i], p_singleLead))
                combined.push_back(kept);
            combined.back()->SetPartsEndContour(true);
        }
        cutOffs = combined;
    }
    cutOffs.insert(cutOffs.end(), rest.begin(), rest.end());
    SetGroups(cutOffs);
}
