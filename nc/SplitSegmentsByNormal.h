#pragma once

class CTubeEdgeList;
class PathSegment;

namespace NCAlgorithm {

// Cuts a path where it passes from one normal range of its section profile
// into another, so that the head direction follows one rule along each piece.
// Ranges are looked up every 0.1 mm, so a range shorter than that may be
// missed; each change found is located to 1e-12 in the curve parameter.

// The pieces of one segment; the segment alone when it has no profile, no
// length or no change of range.
CTubeEdgeList SplitAtNormalRangeChanges(const PathSegment &p_segment);

// The pieces of every segment in path order, with the lengths rebuilt.
CTubeEdgeList splitSegmentsByNormal(const CTubeEdgeList &p_path);

} // namespace NCAlgorithm
