#pragma once

#include "Graph/TubeDocument.h"

#include <memory>
#include <vector>

// Side and corner radius of the square tube of the cases, wall 2.
constexpr double SquareSide = 40.0;

// A part of the square tube, its ends cut at the angles (radians; 0 square
// to the axis), built as the operator builds one.
std::shared_ptr<CTubeDocument> MakeSquarePart(double p_length, double p_startAngle = 0.0,
                                              double p_endAngle = 0.0, double p_cornerRadius = 4.0);
// A part of a rectangle tube of the width (along X) and height (along Z).
std::shared_ptr<CTubeDocument> MakeRectanglePart(double p_width, double p_height,
                                                 double p_cornerRadius, double p_length);
// A part of a round tube of radius 25, wall 2.
std::shared_ptr<CTubeDocument> MakeRoundPart(double p_length, double p_startAngle = 0.0,
                                             double p_endAngle = 0.0);
// A part of an angle, legs 5 thick: by default equal, 50 x 50.
std::shared_ptr<CTubeDocument> MakeAnglePart(double p_length, double p_width = 50,
                                             double p_height = 50);

// The Y extent of the document's contours.
double ContoursLength(CTubeDocument &p_document);
