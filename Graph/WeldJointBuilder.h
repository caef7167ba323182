#pragma once

#include "geometry/TubeEdgeList.h"

#include <Geom_Curve.hxx>
#include <Standard_Handle.hxx>
#include <gp_Pnt.hxx>

#include <map>
#include <utility>
#include <vector>

class AIS_InteractiveContext;
class CTubeContour;
class CTubeCore;

// One sample of a contour's inner outline carried out onto the outer surface
// and compared with the contour point at the same place round the section.
struct WeldSample
{
    gp_Pnt point;
    double distance = 1e10;
    int sectionIndex = -1;
    double sectionParameter = 0.0;
    int contourEdge = -1;
    double contourParameter = 0.0;
    bool inMaterial = false;
};

// Consecutive samples on the same side of the contour.
struct WeldRun
{
    bool inMaterial = false;
    int first = 0;
    int last = 0;
    CTubeEdgeList path;
    double startNatura = 0.0;
    double endNatura = 0.0;
};

// The path cut for a contour through a slanted wall: the contour itself where
// its inner outline lies outside it, and the inner outline carried onto the
// outer surface where that one lies in the material, joined by bridges that
// stay on the tube surface.  On a round tube whose inner outline mostly
// covers the contour, the inner outline itself.
//
// Builds in its constructor; reports failure only through IsBuilt().
class WeldJointBuilder
{
public:
    WeldJointBuilder(CTubeContour *p_contour, const CTubeCore *p_core,
                     const opencascade::handle<AIS_InteractiveContext> &p_context);
    ~WeldJointBuilder();

    bool IsBuilt() const { return m_built; }
    const CTubeEdgeList &GetWeldJoint() const { return m_weldJoint; }
    bool IsOutside() const { return m_outside; }
    std::vector<CTubeEdgeList> GetWeldJointShapes() const { return m_weldJointShapes; }

private:
    void Build();
    void GroupEdgesBySection();
    bool AnalyseInnerPath();
    bool ProjectSample(const PathSegment &p_edge, double p_t, WeldSample &p_sample) const;
    bool IsOnMaterialSide(const WeldSample &p_sample) const;
    void SampleInnerEdge(const PathSegment &p_edge);
    std::vector<WeldRun> MakeRuns() const;
    CTubeEdgeList MaterialPath(const WeldRun &p_run) const;
    void AppendFitted(const std::vector<gp_Pnt> &p_points, CTubeEdgeList &p_path) const;
    bool PairBreaks(const WeldSample &p_a, const WeldSample &p_b) const;
    void Assemble(const std::vector<WeldRun> &p_runs);
    void AlignStartToContour();
    CTubeEdgeList BuildBridge(const gp_Pnt &p_a, const gp_Pnt &p_b) const;
    std::vector<Handle(Geom_Curve)> BuildBridgeCurves(const gp_Pnt &p_a, const gp_Pnt &p_b) const;
    std::vector<Handle(Geom_Curve)> SnapCurveToSection(const Handle(Geom_Curve) &p_curve) const;

    CTubeContour *m_contour;
    const CTubeCore *m_core;
    bool m_built = false;
    std::vector<WeldSample> m_samples;
    std::map<int, std::vector<std::pair<int, const PathSegment *>>> m_edgesBySection;
    opencascade::handle<AIS_InteractiveContext> m_context;
    CTubeEdgeList m_contourEdges;
    CTubeEdgeList m_innerPath;
    CTubeEdgeList m_weldJoint;
    bool m_outside = false;
    double m_coverageRatio = 0.0;
    std::vector<CTubeEdgeList> m_weldJointShapes;
};
