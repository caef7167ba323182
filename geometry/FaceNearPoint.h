#pragma once

class TopoDS_Face;
class gp_Pnt;

// True when an extremum of the face's surface nearest to the point (the
// modelling library's point-to-face extrema, gradient search) lies on the
// face, inside or on its boundary, closer than p_distance to the point.
//
// The answer is the library's (BRepExtrema_ExtPF) without its cost on a face
// with many holes: only the extrema closer than p_distance are classified,
// against the wires whose parameter box holds them.  A point is inside a
// hole only within the hole's box, so the other wires cannot change its
// state; classifying against all of them cost a tube of 200 holes seconds.
bool FaceComesWithin(const TopoDS_Face &p_face, const gp_Pnt &p_point, double p_distance);
