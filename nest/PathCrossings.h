#pragma once

#include <Bnd_Box.hxx>
#include <gp_Pnt.hxx>
#include <gp_XY.hxx>

#include <vector>

class CTubeEdgeList;
class PathSegment;
class TopoDS_Edge;

// Where the lines along the tube through the section samples meet one cut
// path: entry i for sample i, found or not.  Part joining compares two
// cut-offs along these lines.
struct PathCrossings
{
    std::vector<gp_Pnt> points;
    std::vector<char> found;
};

// Where a line along the tube meets the path: the segments in path order,
// those whose box the line's box misses skipped; the first whose nearest
// approach to the line is within a squared distance of 0.1 gives the line's
// point there; else the first of its points sampled every 0.01 that lies
// within a squared distance of 0.01 of the line across the tube.  False when
// no segment meets the line.  The segments' samples are made on first need.
bool FindPathCrossing(const Bnd_Box &p_lineBox, const TopoDS_Edge &p_line,
                      std::vector<PathSegment> &p_segments, gp_Pnt &p_point);

// The crossings of the path with the lines through every sample, each line
// reaching 1 beyond the path at both ends.
PathCrossings FindPathCrossings(const CTubeEdgeList &p_path, const std::vector<gp_XY> &p_samples);
