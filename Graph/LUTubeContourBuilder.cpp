/*
 * Cuts one contour of an L or U section into separate contours at the section's corners. Build
 * stores its inputs and runs SplitContour, which collects the corners from the face curves, keeps
 * the contour edges lying on those curves, joins them into one chain and finds the chain vertices
 * that sit on a corner. The number and kind of these hits choose between SplitAcrossU, SplitOpen
 * and SplitClosed, which fill m_contours. The results are therefore meaningful only after Build.
 */
#include "Graph/LUTubeContourBuilder.h"

#include "Graph/ProfileContourBuilders.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

constexpr double KnotTolerance = 1e-4;
// Pieces stop this short of the corners so that they do not share a vertex.
constexpr double PieceTrim = 1e-6;

// Drops Y, so that a point can be compared with the section's corners wherever it lies along Y.
gp_Pnt2d Flat(const gp_Pnt &p_point)
{
    return gp_Pnt2d(p_point.X(), p_point.Z());
}

} // namespace

void CLUTubeContourBuilder::Build(std::shared_ptr<CTubeContour> p_contour, double p_guideLength)
{
    m_guideLength = p_guideLength;
    m_document = p_contour->Document();
    m_sourceContour = p_contour;
    m_core = &m_document->GetTubeCore();
    SplitContour();
}

void CLUTubeContourBuilder::CollectKnots()
{
    m_knots.clear();
    const CWire2d &faces = m_core->FaceCurves();
    const std::vector<int> indices = faces.GetKnotIndices();
    for (size_t k = 0; k < indices.size(); ++k) {
        const int i = indices[k];
        // An index equal to the curve count is valid: with 3 curves, index 3 means the end of
        // curve 2, while 0 to 2 mean the start of that curve.
        if (i > faces.CurveCount() || i < 0)
            throw std::runtime_error("GetKnot Range Error");
        KnotPoint knot;
        knot.m_isEnd = k == 0 || k + 1 == indices.size();
        knot.m_point = i == faces.CurveCount() ? faces.curves.back()->Value(faces.curves.back()->LastParameter())
                                               : faces.curves[size_t(i)]->Value(faces.curves[size_t(i)]->FirstParameter());
        m_knots.push_back(knot);
    }
}

int CLUTubeContourBuilder::FindKnot(const gp_Pnt2d &p_point) const
{
    for (size_t i = 0; i < m_knots.size(); ++i) {
        if (m_knots[i].m_point.Distance(p_point) < KnotTolerance)
            return int(i);
    }
    return -1;
}

bool CLUTubeContourBuilder::TouchesKnot(const CTubeEdgeList &p_edges) const
{
    for (const PathSegment &edge : p_edges.Segments()) {
        if (FindKnot(Flat(edge.PointAt(edge.FirstParameter()))) >= 0
            || FindKnot(Flat(edge.PointAt(edge.LastParameter()))) >= 0)
            return true;
    }
    return false;
}

std::vector<KnotHit> CLUTubeContourBuilder::FindKnotHits(const CTubeEdgeList &p_chain) const
{
    std::vector<KnotHit> hits;
    // A chain of n edges has n + 1 vertices, hence the inclusive bound.
    for (int v = 0; v <= p_chain.Count(); ++v) {
        const NaturaPosition position = p_chain.NaturaPositionAtEdge(v);
        const int knot = FindKnot(Flat(p_chain.PointAt(p_chain.ParamAtNatural(position.Natura()))));
        if (knot >= 0)
            hits.push_back(KnotHit{position, knot});
    }
    return hits;
}

void CLUTubeContourBuilder::SplitContour()
{
    m_handled = false;
    m_contours.clear();
    if (m_core->Wire2d().IsEmpty())
        return;
    CollectKnots();
    const CTubeEdgeList &source = m_sourceContour->EdgeList();
    CTubeEdgeList onFace;
    CTubeEdgeList offFace;
    ClassifyProfileEdges(m_sourceContour->IsOutSideReverse() ? source.Reversed() : source, *m_core,
                         onFace, offFace);
    // No edge on the faces counts as handled with an empty result, unlike the early returns below,
    // which leave m_handled false.
    if (onFace.IsEmpty()) {
        m_handled = true;
        return;
    }
    if (offFace.IsEmpty() && !TouchesKnot(onFace))
        return;
    std::vector<CTubeEdgeList> chains;
    ChainEdges(onFace, chains);
    if (chains.size() != 1)
        return;
    const CTubeEdgeList &chain = chains.front();

    std::vector<KnotHit> hits = FindKnotHits(chain);
    auto isEnd = [this](const KnotHit &p_hit) { return m_knots[size_t(p_hit.m_knot)].m_isEnd; };
    // End knots between two outer end hits are dropped: end, corner, end, corner, end becomes end,
    // corner, corner, end, which the four-hit test below accepts.
    if (hits.size() >= 3 && isEnd(hits.front()) && isEnd(hits.back())) {
        std::vector<KnotHit> kept{hits.front()};
        for (size_t i = 1; i + 1 < hits.size(); ++i) {
            if (!isEnd(hits[i]))
                kept.push_back(hits[i]);
        }
        kept.push_back(hits.back());
        hits = kept;
    }

    // The order of the tests matters: the size check in the second branch keeps front() and back()
    // from being called on an empty list.
    if (hits.size() == 4 && isEnd(hits[0]) && !isEnd(hits[1]) && !isEnd(hits[2]) && isEnd(hits[3]))
        SplitAcrossU(chain, hits);
    else if (hits.size() < 2 || isEnd(hits.front()) || isEnd(hits.back()))
        SplitOpen(chain, hits);
    else if (chain.IsClosed()
             && std::none_of(hits.begin(), hits.end(), isEnd))
        SplitClosed(chain, hits);

    // Pieces are numbered in the order the split pushed them; the source gets the largest int,
    // above every piece.
    for (size_t i = 0; i < m_contours.size(); ++i)
        m_contours[i]->SetSortID(int(i));
    m_sourceContour->SetSortID(INT_MAX);
    m_handled = true;
}

// Both ends are pulled in: hits at 10 and 25 ask for the stretch from 10.000001 to 24.999999. For
// a stretch across the start of a closed chain, p_from is the later hit.
CTubeEdgeList CLUTubeContourBuilder::PieceEdges(const CTubeEdgeList &p_chain,
                                                const KnotHit &p_from, const KnotHit &p_to) const
{
    const double from = p_from.m_position.Add(PieceTrim).Natura();
    const double to = p_to.m_position.Subtract(PieceTrim).Natura();
    return p_chain.SubList(from, to);
}

std::shared_ptr<CTubeContour> CLUTubeContourBuilder::Piece(const CTubeEdgeList &p_chain,
                                                          const KnotHit &p_from,
                                                          const KnotHit &p_to) const
{
    return std::make_shared<CTubeContour>(m_document, PieceEdges(p_chain, p_from, p_to));
}

void CLUTubeContourBuilder::GiveEdgeGap(CTubeContour &p_piece) const
{
    p_piece.ApplyEdgeGap(m_core->Thickness());
    p_piece.SetEdgeGapExist(true);
}

// The second side is reversed so that both sides run from an end of the section towards a corner.
// The push order gives the sides the sort ids 0 and 1 and the bottom 2.
void CLUTubeContourBuilder::SplitAcrossU(const CTubeEdgeList &p_chain,
                                         const std::vector<KnotHit> &p_hits)
{
    const auto first = Piece(p_chain, p_hits[0], p_hits[1]);
    const auto second = std::make_shared<CTubeContour>(
        m_document, PieceEdges(p_chain, p_hits[2], p_hits[3]).Reversed());
    const auto bottom = Piece(p_chain, p_hits[1], p_hits[2]);
    for (const auto &side : {first, second}) {
        GiveEdgeGap(*side);
        side->SetGapLock(true);
        SetProfileGuideLine(*side, m_guideLength);
    }
    bottom->SetGapLock(true);
    SetProfileGuideLine(*bottom, m_guideLength);
    for (const auto &piece : {first, second, bottom}) {
        // The lock follows the lead-in, because SetProfileGuideLine does not set the fixed height
        // on a locked contour.
        piece->SetGuideLineLock(true);
        piece->SetDirLock(true);
        m_contours.push_back(piece);
    }
}

// Last step for a piece, after its gap and lead-in are set, since it locks both.
void CLUTubeContourBuilder::FinishOpenPiece(CTubeContour &p_piece) const
{
    p_piece.SetCutOff(m_sourceContour->IsCutOff());
    p_piece.SetDirLock(true);
    p_piece.SetGapLock(true);
    p_piece.SetGuideLineLock(true);
}

void CLUTubeContourBuilder::SplitOpen(const CTubeEdgeList &p_chain,
                                      const std::vector<KnotHit> &p_hits)
{
    if (p_hits.empty())
        return;
    const size_t count = p_hits.size();
    bool wrapped = false;
    // On a closed chain that does not start at a hit, the stretch from the last hit across the
    // chain's start to the first hit is a piece of its own and comes first.
    if (p_hits.front().m_position.Natura() >= KnotTolerance && p_chain.IsClosed()) {
        const auto wrap = Piece(p_chain, p_hits.back(), p_hits.front());
        GiveEdgeGap(*wrap);
        SetProfileGuideLine(*wrap, m_guideLength);
        FinishOpenPiece(*wrap);
        m_contours.push_back(wrap);
        wrapped = true;
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        const auto piece = Piece(p_chain, p_hits[i], p_hits[i + 1]);
        // With three hits, i = 0 gives a piece with an edge gap and i = 1 the last one, without
        // it. The last piece is turned round only when no wrapping piece was made.
        const bool last = i + 2 == count;
        if (!last)
            GiveEdgeGap(*piece);
        else if (!wrapped)
            piece->ReverseDirection();
        SetProfileGuideLine(*piece, m_guideLength);
        FinishOpenPiece(*piece);
        m_contours.push_back(piece);
    }
}

void CLUTubeContourBuilder::SplitClosed(const CTubeEdgeList &p_chain,
                                        const std::vector<KnotHit> &p_hits)
{
    const size_t count = p_hits.size();
    // The modulo closes the ring: with 4 hits the last stretch runs from hit 3 to hit 0.
    // SplitContour sends fewer than two hits to SplitOpen.
    for (size_t n = 0; n < count; ++n) {
        const CTubeEdgeList stretch = PieceEdges(p_chain, p_hits[n], p_hits[(n + 1) % count]);
        const double length = stretch.Length();
        const auto firstHalf = std::make_shared<CTubeContour>(m_document, stretch.SubList(0.0, length / 2));
        const auto secondHalf = std::make_shared<CTubeContour>(m_document, stretch.SubList(length / 2, length));
        // Both halves now start in the middle: a stretch of 40 runs from 20 back to 0 and from 20
        // on to 40.
        firstHalf->ReverseDirection();
        const bool isFirst = n == 0;
        const bool isLast = n + 1 == count;
        // The first stretch gets gaps on both halves, a middle one only on its second half, and
        // the last one neither gaps nor direction locks.
        if (isFirst) {
            for (const auto &half : {firstHalf, secondHalf}) {
                GiveEdgeGap(*half);
                half->SetDirLock(true);
            }
        } else if (!isLast) {
            GiveEdgeGap(*secondHalf);
            firstHalf->SetDirLock(true);
            secondHalf->SetDirLock(true);
        }
        m_contours.push_back(firstHalf);
        m_contours.push_back(secondHalf);
    }
    for (const auto &contour : m_contours)
        contour->SetCutOff(m_sourceContour->IsCutOff());
}
