#pragma once

#include "Graph/IContourBuilder.h"
#include "geometry/NaturaPosition.h"

#include <gp_Pnt2d.hxx>

class CTubeCore;
class CTubeDocument;
class CTubeEdgeList;

// A corner of the face-curve wire; the ends of the open wire are end knots.
struct KnotPoint
{
    bool m_isEnd = false;
    gp_Pnt2d m_point;
};

// A vertex of the on-face chain that lies on a knot.
struct KnotHit
{
    NaturaPosition m_position;
    int m_knot = -1;
};

// Splits contours of L and U profiles at the section corners.
class CLUTubeContourBuilder final : public IContourBuilder
{
public:
    void Build(std::shared_ptr<CTubeContour> p_contour, double p_guideLength) override;
    bool IsHandled() const override { return m_handled; }
    std::vector<std::shared_ptr<CTubeContour>> GetContours() const override { return m_contours; }

    void CollectKnots();
    // Index of the first knot within 1e-4 of the point, else -1.
    int FindKnot(const gp_Pnt2d &p_point) const;

private:
    void SplitContour();
    std::vector<KnotHit> FindKnotHits(const CTubeEdgeList &p_chain) const;
    bool TouchesKnot(const CTubeEdgeList &p_edges) const;
    CTubeEdgeList PieceEdges(const CTubeEdgeList &p_chain, const KnotHit &p_from,
                             const KnotHit &p_to) const;
    std::shared_ptr<CTubeContour> Piece(const CTubeEdgeList &p_chain, const KnotHit &p_from,
                                        const KnotHit &p_to) const;
    void SplitAcrossU(const CTubeEdgeList &p_chain, const std::vector<KnotHit> &p_hits);
    void SplitOpen(const CTubeEdgeList &p_chain, const std::vector<KnotHit> &p_hits);
    void SplitClosed(const CTubeEdgeList &p_chain, const std::vector<KnotHit> &p_hits);
    void FinishOpenPiece(CTubeContour &p_piece) const;
    void GiveEdgeGap(CTubeContour &p_piece) const;

    double m_guideLength = 0.0;
    CTubeDocument *m_document = nullptr;
    std::shared_ptr<CTubeContour> m_sourceContour;
    CTubeCore *m_core = nullptr;
    std::vector<std::shared_ptr<CTubeContour>> m_contours;
    bool m_handled = false;
    std::vector<KnotPoint> m_knots;
};
