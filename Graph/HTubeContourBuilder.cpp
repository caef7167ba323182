/*
 * Splits the contour of an H section into two web halves and two flange contours that are cut
 * separately. Build stores the inputs and the fillet state, then SplitContour classifies and
 * chains the edges and fills m_contours. Unless exactly three chains with a web among them come
 * out, it returns without setting m_handled; the one exception is a contour with no edge on a
 * face.
 */
#include "Graph/HTubeContourBuilder.h"

#include "Graph/ProfileContourBuilders.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>

#include <climits>

namespace {

// The section curve of the web face that the web stretch lies on.
constexpr int WebSectionCurve = 3;
// An H section without fillets has exactly the two flange faces and the web.
constexpr size_t SharpBeamFaceCount = 3;

bool HoldsWebEdge(const CTubeEdgeList &p_chain)
{
    for (const PathSegment &edge : p_chain.Segments()) {
        if (edge.SectionIndex() == WebSectionCurve)
            return true;
    }
    return false;
}

} // namespace

void CHTubeContourBuilder::Build(std::shared_ptr<CTubeContour> p_contour, double p_guideLength)
{
    m_guideLength = p_guideLength;
    m_document = p_contour->Document();
    m_sourceContour = p_contour;
    m_core = &m_document->GetTubeCore();
    m_core->EnsureFaceCurves();
    m_hasFillets = m_core->FaceCurveIndices().size() != SharpBeamFaceCount;
    SplitContour();
}

void CHTubeContourBuilder::SplitContour()
{
    CTubeEdgeList onFace;
    CTubeEdgeList offFace;
    ClassifyProfileEdges(m_sourceContour->EdgeList(), *m_core, onFace, offFace);
    // With every edge on a face there is nothing to split off, and the contour is left unhandled.
    if (offFace.IsEmpty())
        return;
    // No edge on a face counts as handled with an empty result, unlike the early returns around
    // it.
    if (onFace.IsEmpty()) {
        m_handled = true;
        m_contours.clear();
        return;
    }
    std::vector<CTubeEdgeList> chains;
    ChainEdges(onFace, chains);
    if (chains.size() != 3)
        return;
    int web = -1;
    for (size_t i = 0; i < chains.size() && web < 0; ++i) {
        if (HoldsWebEdge(chains[i]))
            web = int(i);
    }
    if (web < 0)
        return;
    // The web goes first, so in a list that starts empty its halves get the sort IDs 0 and 1 and
    // the flanges 2 and 3.
    SplitWebChain(chains[size_t(web)]);
    for (size_t i = 0; i < chains.size(); ++i) {
        if (int(i) == web)
            continue;
        auto flange = std::make_shared<CTubeContour>(m_document, chains[i]);
        flange->SetCutOff(m_sourceContour->IsCutOff());
        SetProfileGuideLine(*flange, m_guideLength);
        flange->SetGuideLineLock(true);
        flange->SetGapLock(true);
        m_contours.push_back(flange);
    }
    for (size_t i = 0; i < m_contours.size(); ++i)
        m_contours[i]->SetSortID(int(i));
    // The largest int sorts the source contour behind its parts.
    m_sourceContour->SetSortID(INT_MAX);
    m_handled = true;
}

void CHTubeContourBuilder::SplitWebChain(const CTubeEdgeList &p_web)
{
    const double length = p_web.Length();
    double gap = 0.0;
    if (m_hasFillets) {
        // The gap is half the length of the web's section curve: 50 for a curve of 100. Without
        // fillets no gap is set.
        Geom2dAdaptor_Curve curve(m_core->Wire2d().curves.at(WebSectionCurve));
        gap = GCPnts_AbscissaPoint::Length(curve) / 2;
    }
    const CTubeEdgeList halves[] = {p_web.SubList(0.0, length / 2), p_web.SubList(length / 2, length)};
    for (int i = 0; i < 2; ++i) {
        auto half = std::make_shared<CTubeContour>(m_document, halves[i]);
        half->SetCutOff(m_sourceContour->IsCutOff());
        // For a web of length 80 the halves cover 0 to 40 and 40 to 80; with the first one
        // reversed, both start from the middle.
        if (i == 0)
            half->ReverseDirection();
        half->SetDirLock(true);
        if (m_hasFillets) {
            half->SetGap(gap);
            half->SetEdgeGapExist(true);
        }
        half->SetGapLock(false);
        m_contours.push_back(half);
    }
}
