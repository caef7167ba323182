#pragma once

#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <vector>

// One straight piece of a projected outline; p_angle is a scratch sort key.
struct ChordSegment
{
    gp_Pnt2d start;
    gp_Pnt2d end;
    gp_Vec2d direction;
    double angle = 0.0;
};

// Traces the outer and the inner boundary of a section drawn as loose chords
// (the projection of a profile along its axis): from the lowest point it keeps
// turning as sharply right as it can, which walks the outline of concave
// sections too.  Chords crossing a traced point are split there.
class COutlineTracer
{
public:
    explicit COutlineTracer(const std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> &p_chords);

    // Both lists stay empty unless the outer chain closes; the inner list is
    // empty when the point nearest the origin lies on the outer outline.
    void Trace(std::vector<gp_Pnt2d> &p_outer, std::vector<gp_Pnt2d> &p_inner);

    void TraceOuter();
    void TraceInner();
    // Segments leaving p_point: those starting there, those ending there
    // (reversed in place) and the two halves of those passing through it.
    static std::vector<ChordSegment> SegmentsFrom(const gp_Pnt2d &p_point,
                                                  std::vector<ChordSegment> &p_segments);
    // Extends the chain by the sharpest right turns until it closes, has no
    // way on, or has more segments than there are end points.
    void FollowOutline(std::vector<ChordSegment> &p_chain);

    const std::vector<ChordSegment> &OuterChain() const { return m_outer; }
    const std::vector<ChordSegment> &InnerChain() const { return m_inner; }

private:
    std::vector<ChordSegment> m_segments;
    std::vector<gp_Pnt2d> m_endPoints;
    std::vector<ChordSegment> m_outer;
    std::vector<ChordSegment> m_inner;
};

// The points of a chain in order, each once.
std::vector<gp_Pnt2d> OutlineToPoints(const std::vector<ChordSegment> &p_chain);
