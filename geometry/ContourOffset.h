#pragma once

#include <gp_Pnt.hxx>

class CTubeCore;
class CTubeEdgeList;
class OffsetAlgPrivate;

// Why an offset came out empty because its pieces did not meet: the end of
// the offset piece after which no crossing closed the gap to the next one.
// The caller reports it; the offset itself shows nothing.
struct OffsetFailure
{
    bool piecesDoNotMeet = false;
    gp_Pnt gapStart;
};

// The kerf offset of a cut path on the tube surface: the path moved sideways
// by a distance, staying on the surface (a plain parallel on flat faces,
// carried round the section on curved parts), with round joins on the outer
// side of turns, crossings of neighbouring pieces cut away and small loops
// removed.  It needs only the geometry kernel, so the document model calls
// it directly.
//
// The offset goes to the side N x T (N the surface normal, T the path
// tangent): the caller chooses the side by the direction of the path.  One
// object serves one Offset() call.
class OffsetAlg
{
public:
    // With p_outer the path lies on the tube's outer section, else on its inner one.
    OffsetAlg(const CTubeEdgeList &p_path, const CTubeCore *p_tube, double p_distance,
              bool p_outer);
    OffsetAlg(const OffsetAlg &) = delete;
    OffsetAlg &operator=(const OffsetAlg &) = delete;
    ~OffsetAlg();

    // Replaces the result's content with the offset path, running like the
    // input; empty when no offset path exists for the distance.  Where the
    // offset pieces do not meet, the returned failure says where.
    OffsetFailure Offset(CTubeEdgeList &p_result);

private:
    OffsetAlgPrivate *m_private;
};
