#pragma once

#include "Graph/TubeDocument.h"
#include "PolylineFixture.h"
#include "geometry/TubeEdgeList.h"

#include <gp_Dir.hxx>

#include <memory>
#include <string>

// A tube body with one hole cut through its top wall, and the hole's outline
// on the outer and on the inner surface, taken from the cut body's edges.
struct HoleFixture
{
    std::string name;
    std::shared_ptr<CTubeDocument> document;
    CTubeEdgeList outer;
    CTubeEdgeList inner;
};

enum class TubeKind { Round, Rectangle, Obround };

// A round hole of the radius through the top wall, at y = 50 of a tube 100
// long, drilled along the direction (pointing into the tube).
HoleFixture MakeHoleFixture(TubeKind p_kind, double p_holeRadius, double p_thickness,
                            const gp_Dir &p_drill = gp_Dir(0, 0, -1));

// A document whose tube is built but has no hole.
std::shared_ptr<CTubeDocument> MakeTubeDocument(TubeKind p_kind, double p_thickness);

// The same tube as the builder makes a part of it: the body with its
// recognised contours (the two ends).
std::shared_ptr<CTubeDocument> MakeBuiltPart(TubeKind p_kind, double p_thickness);

// The top of the tube section (largest z).
double TopZ(TubeKind p_kind);

// A closed rectangle on the flat top wall of the 60 x 40 rectangle tube, from
// (x, y) to (x + width, y + depth), anticlockwise seen from above (+X first);
// every edge lies on the wall's plane as a face of its own.
CTubeEdgeList RectangleOnTopFace(double p_x, double p_y, double p_width, double p_depth);
