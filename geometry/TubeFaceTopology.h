#pragma once

#include "geometry/FaceGraph.h"
#include "geometry/PathSegment.h"
#include "geometry/TubeEdgeList.h"
#include "geometry/Wire2d.h"

#include <gp_XY.hxx>

#include <memory>
#include <vector>

class CTubeCore;

// Finds the edges where the skin of a tube body is interrupted (hole and
// cut-out outlines, the end sections) and sorts them: edges bounding the
// faces on a section, edges on the face curves of profiles, and axial lines
// that outline the tube itself.  Outputs are appended to; edge lists get
// their edges appended without rebuilding their lengths.
//
// The face graph is built on first need and kept: a changed body needs a
// new topology object.  The body must outlive this object.
class CTubeFaceTopology
{
public:
    explicit CTubeFaceTopology(CTubeCore *p_core);
    ~CTubeFaceTopology();
    CTubeFaceTopology(const CTubeFaceTopology &) = delete;
    CTubeFaceTopology &operator=(const CTubeFaceTopology &) = delete;

    CTubeCore *Core() const { return m_core; }

    // SplitEdgesOnWire() with the outer (or the inner) section.
    void SplitEdgesOnSection(bool p_outer, std::vector<PathSegment> &p_boundary,
                             CTubeEdgeList &p_rest, double p_tolerance);
    // Boundary of the faces lying on the wire; clean inner edges and the axial
    // lines through the wire's free ends go to p_rest.
    void SplitEdgesOnWire(const CWire2d &p_wire, std::vector<PathSegment> &p_boundary,
                          CTubeEdgeList &p_rest, double p_tolerance);
    // The same, but the contour edges replace p_contourEdges (wire edges are
    // appended to p_wireEdges); nothing changes when no face lies on the wire.
    void SplitEdgesOnWire(const CWire2d &p_wire, std::vector<PathSegment> &p_contourEdges,
                          std::vector<PathSegment> &p_wireEdges, double p_tolerance);
    void CollectOuterEdges(std::vector<PathSegment> &p_boundary, double p_tolerance);
    // Boundary of all faces, without the axial lines through the wire's free ends.
    void CollectEdgesOnWire(const CWire2d &p_wire, std::vector<PathSegment> &p_boundary,
                            double p_tolerance);
    // Profiles: the edges on the face curves; other kinds: every edge.
    void SplitProfileEdges(const std::vector<PathSegment> &p_in,
                           std::vector<PathSegment> &p_onFaces, CTubeEdgeList &p_rest);
    // The edges of a chain, appended to the two lists.
    void SplitProfileEdges(const CTubeEdgeList &p_chain, std::vector<PathSegment> &p_onFaces,
                           std::vector<PathSegment> &p_rest);

private:
    FaceGraph &Graph();
    // False when no face lies on the wire.
    bool SplitFacesOnWire(const CWire2d &p_wire, double p_tolerance,
                          std::vector<PathSegment> &p_boundary, std::vector<PathSegment> &p_inner);

    CTubeCore *m_core = nullptr;
    std::unique_ptr<FaceGraph> m_graph;
};

std::unique_ptr<FaceGraph> BuildFaceGraph(const TopoDS_Shape &p_shape);
// Edges used once by the set, or overlapping a differently split edge, go to
// p_boundary; edges shared cleanly between faces of the set to p_inner.
void CollectFaceSetBoundary(FaceGraph &p_graph, const std::vector<FaceGraphFace *> &p_faces,
                            std::vector<PathSegment> &p_boundary,
                            std::vector<PathSegment> &p_inner);
// The whole face lies within p_tolerance of the section wire (21 x 21 samples).
bool FaceLiesOnWire2d(const TopoDS_Face &p_face, const CWire2d &p_wire, double p_tolerance);
// The free ends of the wire's chains of curves.
std::vector<gp_XY> Wire2dVertices(const CWire2d &p_wire);
// A straight edge parallel to the tube axis through one of the points.
bool IsAxialLineThroughVertex(const TopoDS_Edge &p_edge, const std::vector<gp_XY> &p_vertices);
void SelectEdgesOnFaceCurves(const CWire2d &p_faceCurves, const std::vector<PathSegment> &p_in,
                             std::vector<PathSegment> &p_onFaces, std::vector<PathSegment> &p_rest);
// The L, U and H variant of SplitProfileEdges over the run of face curves.
void SplitEdgesByFaceCurves(const CTubeFaceTopology &p_topology,
                            const std::vector<PathSegment> &p_in,
                            std::vector<PathSegment> &p_onFaces, CTubeEdgeList &p_rest);
// Sorts the edges of loose faces into free and shared ones without a graph.
void CollectFreeEdges(const std::vector<TopoDS_Face> &p_faces, CTubeEdgeList &p_freeEdges,
                      CTubeEdgeList &p_sharedEdges);
