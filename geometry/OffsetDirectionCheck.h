#pragma once

class CTubeEdgeList;

// Whether an offset path turned round against its source: the offset of a
// hole narrower than twice the distance passes its centre and comes out as a
// small path that runs the other way round.  Points evenly along the source,
// each moved the distance to its offset side (N x T), find the nearest place
// of the path (whose edges must be made from their curves, so that their
// boxes hold them); there the path must run the way the source runs.  The
// answer is the majority of 16 such points; the search stops once the
// points left cannot turn it.
bool OffsetRunsAgainstSource(const CTubeEdgeList &p_source, const CTubeEdgeList &p_path, double p_distance);
