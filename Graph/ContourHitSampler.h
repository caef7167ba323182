#pragma once

#include <memory>
#include <vector>

class CContourGroup;
class CTubeContour;
class CTubeDocument;
class CTubeEdgeList;

// Compares the cut of group B (cut next) with that of group A (cut first) and,
// where a contour of B runs along A's cut somewhere, builds a group in B's
// place that cuts only what A leaves: a disabled, hidden copy of B's parent
// and, as children, the contours of B that share nothing plus one new contour
// per free stretch (whole parts) or two halves meeting in its middle.
// Only process contours (enabled, not on the background layer) of either
// group take part.  The constructor does all the work.
class ContourHitSampler
{
public:
    ContourHitSampler(const std::shared_ptr<CContourGroup> &p_groupA,
                      const std::shared_ptr<CContourGroup> &p_groupB, bool p_wholeParts);

    // No result: no contour of B touches A.  A result without children: A
    // cuts all of B.
    bool HasResult() const { return result != nullptr; }
    std::shared_ptr<CContourGroup> Result() const { return result; }

private:
    void sampleSegmentHits();
    void AppendFreeParts(const CTubeContour &p_contour, const std::vector<CTubeEdgeList> &p_parts,
                         std::vector<std::shared_ptr<CTubeContour>> &p_contours) const;
    std::shared_ptr<CTubeContour> MakePiece(const CTubeContour &p_from, const CTubeEdgeList &p_part,
                                            double p_start, double p_end, bool p_reverse) const;
    void BuildResult(const std::vector<std::shared_ptr<CTubeContour>> &p_contours);

    CTubeDocument *document = nullptr;
    std::shared_ptr<CContourGroup> groupA;
    std::shared_ptr<CContourGroup> groupB;
    std::shared_ptr<CContourGroup> result;
    bool wholeParts;
};
