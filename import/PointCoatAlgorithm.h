#pragma once

#include "geometry/TubeCore.h"

#include <gp_Pnt.hxx>

// Maps a point of a flat drawing onto the outer surface of a tube, as if the
// drawing were wrapped round it: the drawing's X is the distance travelled
// round the outer section from its top, its Y the position along the axis.
// The unrolled circumference is periodic.
//
// One object serves all worker threads of a wrap: Map() reads only the
// algorithm's own copy of the tube body, and the section curve a point lands
// on is handed back with the point (or read per thread by LastCurveIndex()).
//
// Map() throws std::exception for a tube its family cannot wrap and for a
// section without length (a wrap would otherwise never end).
class PointCoatAlgorithm
{
public:
    explicit PointCoatAlgorithm(const CTubeCore &p_core);
    virtual ~PointCoatAlgorithm();

    // The point on the tube; p_curved (optional) tells whether the section is
    // curved there, p_curveIndex (optional) which section curve holds it.
    virtual gp_Pnt Map(const gp_Pnt &p_flat, bool *p_curved, int *p_curveIndex = nullptr) const = 0;
    // The section curve of the last Map() on the calling thread.
    virtual int LastCurveIndex() const;

protected:
    CTubeCore m_tubeCore;
};

// The unrolled position brought into [-p_half, p_half] by whole periods
// 2 p_half; throws for a period that is no positive length or a position that
// is no number.
double WrapUnrolled(double p_u, double p_half);
