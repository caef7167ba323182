/*
 * Works out what is left of group B's cut once group A has been cut, and packs it into a new group
 * that takes over B's guid and sort id. A's cut paths are gathered once, then each processable
 * contour of B is tested against them. Untouched contours pass through as they are, and touched
 * ones are replaced by new pieces of their free parts. The result is built only if at least one
 * contour was touched.
 */
#include "Graph/ContourHitSampler.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/FreePartSampler.h"

namespace {

// Free parts are trimmed this far inside both ends, so that the new contour
// does not start or stop exactly on the cut it continues.
constexpr double EndTrim = 1e-5;
// Free parts not longer than this are dropped.
constexpr double ShortestPart = 2e-5;

std::vector<CTubeEdgeList> ProcessCutPaths(const CContourGroup &p_group)
{
    std::vector<CTubeEdgeList> paths;
    for (const std::shared_ptr<CTubeContour> &contour : p_group.GetContours()) {
        if (contour->IsProcessable())
            paths.push_back(contour->GetCutPath());
    }
    return paths;
}

} // namespace

// Both groups need a parent: A's supplies the document here, and B's is cloned in BuildResult.
ContourHitSampler::ContourHitSampler(const std::shared_ptr<CContourGroup> &p_groupA,
                                     const std::shared_ptr<CContourGroup> &p_groupB,
                                     bool p_wholeParts)
    : document(p_groupA->GetParent()->Document())
    , groupA(p_groupA)
    , groupB(p_groupB)
    , wholeParts(p_wholeParts)
{
    sampleSegmentHits();
}

void ContourHitSampler::sampleSegmentHits()
{
    const std::vector<CTubeEdgeList> cutOfA = ProcessCutPaths(*groupA);
    std::vector<std::shared_ptr<CTubeContour>> contours;
    bool touched = false;
    for (const std::shared_ptr<CTubeContour> &contour : groupB->GetContours()) {
        if (!contour->IsProcessable())
            continue;
        // The sampler is given pointers to both path lists, so the cut path is kept in a local
        // that outlives it.
        const CTubeEdgeList cutPath = contour->GetCutPath();
        const FreePartSampler sampler(&cutOfA, &cutPath);
        if (!sampler.IsTouched()) {
            contours.push_back(contour);
            continue;
        }
        touched = true;
        AppendFreeParts(*contour, sampler.Parts(), contours);
    }
    if (touched)
        BuildResult(contours);
}

void ContourHitSampler::AppendFreeParts(const CTubeContour &p_contour,
                                        const std::vector<CTubeEdgeList> &p_parts,
                                        std::vector<std::shared_ptr<CTubeContour>> &p_contours) const
{
    for (const CTubeEdgeList &part : p_parts) {
        const double length = part.Length();
        // A part of 2e-5 would have nothing left after losing 1e-5 at each end, so it is dropped
        // before trimming.
        if (part.Count() < 1 || length <= ShortestPart)
            continue;
        if (wholeParts) {
            p_contours.push_back(MakePiece(p_contour, part, EndTrim, length - EndTrim, true));
        } else {
            // Reversing the first half makes both halves start in the middle.
            p_contours.push_back(MakePiece(p_contour, part, EndTrim, length / 2, true));
            // For a part of length 10 the first half covers 0.00001 to 5 and is reversed, and this
            // one covers 5 to 9.99999. Both are thus cut outwards from 5.
            p_contours.push_back(MakePiece(p_contour, part, length / 2, length - EndTrim, false));
        }
    }
}

// A piece is a new contour and takes over only the cut-off mark from its source.
std::shared_ptr<CTubeContour> ContourHitSampler::MakePiece(const CTubeContour &p_from,
                                                           const CTubeEdgeList &p_part,
                                                           double p_start, double p_end,
                                                           bool p_reverse) const
{
    auto piece = std::make_shared<CTubeContour>(document, p_part.SubList(p_start, p_end));
    piece->SetCutOff(p_from.IsCutOff());
    piece->UpdateDisplayStyle();
    if (p_reverse)
        piece->ReverseDirection();
    return piece;
}

void ContourHitSampler::BuildResult(const std::vector<std::shared_ptr<CTubeContour>> &p_contours)
{
    result = std::make_shared<CContourGroup>();
    // The document must be set before children are added, because AddChild takes the context from
    // it.
    result->SetDocument(document);
    // The copy of B's parent only keeps the place of the part's outline: it
    // is switched off, so the view never shows it.
    std::shared_ptr<CTubeContour> parent = groupB->GetParent()->Clone();
    parent->SetEnableManu(false);
    parent->Display(false);
    result->SetParent(parent);
    for (size_t i = 0; i < p_contours.size(); ++i) {
        // Sort ids restart at 0 in list order. Untouched contours are shared with group B, so
        // their new ids show there too.
        p_contours[i]->SetSortID(int(i));
        result->AddChild(p_contours[i]);
    }
    // Replaces the guid the new group made for itself, and does so after the children are in, so
    // that they carry B's guid as well.
    result->SetGuid(groupB->GetGuid());
    result->SetSortID(groupB->GetSortID());
    if (document)
        result->SetDisplayFlags(document->GetDisplayFlags());
}
