#pragma once

#include "geometry/TubeCoord.h"

#include <gp_Pnt2d.hxx>

#include <vector>

class CTubeCore;

// What the probing planners share: which outer faces of a tube are probed
// and where on them.

// The face curves worth probing: straight ones (any curve on round and
// obround tubes) longer than 1 mm; a round tube is probed four times on its
// first face curve.
std::vector<int> ChooseProbeFaces(const CTubeCore &p_core);

// The midpoint of a section curve with the outward section normal there.
TubeCoord FaceProbePoint(const CTubeCore &p_core, int p_curveIndex);

// An angle brought into [0, 2 pi).
double WrapToFullTurn(double p_angle);

// A probe's face as a straight line: start, end and unit direction.  A closed
// curve has no chord: its tangent line at the probe point stands in for it.
struct ProbeChord
{
    gp_Pnt2d start;
    gp_Pnt2d end;
    gp_Dir2d direction;
};
ProbeChord FaceChord(const CTubeCore &p_core, int p_curveIndex);
// The chord of a round tube's probe taken p_quarterTurns quarter turns after
// the first: the tangent line at the point the head then meets, whose normal
// is the first probe's normal turned by as many quarter turns about +Y.
ProbeChord RoundProbeChord(const CTubeCore &p_core, int p_curveIndex, int p_quarterTurns);

// Writes a chord into a probe record's start, end and direction.
template <typename Probe> void SetChord(const ProbeChord &chord, Probe &p_probe)
{
    p_probe.startX = chord.start.X();
    p_probe.startZ = chord.start.Y();
    p_probe.endX = chord.end.X();
    p_probe.endZ = chord.end.Y();
    p_probe.directionX = chord.direction.X();
    p_probe.directionZ = chord.direction.Y();
}

template <typename Probe>
void SetFaceChord(const CTubeCore &p_core, int p_curveIndex, Probe &p_probe)
{
    SetChord(FaceChord(p_core, p_curveIndex), p_probe);
}
