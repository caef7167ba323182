/*
 * Checks how the edges of a tube's faces are sorted into outlines on a section and remaining
 * edges. The bodies are built, drilled with a boolean cut and put back into the core; the topology
 * object then splits their edges, and the ones on the section are chained into closed loops. A
 * tube with n holes must give n + 2 loops, the two ends winding round the Y axis and the holes
 * not. The topology works on the core by pointer, so the core has to outlive it, and a section set
 * later is the one it uses.
 */
#include "geometry/TubeFaceTopology.h"

#include "geometry/SectionOutlines.h"
#include "geometry/TubeCore.h"
#include "import/TubeBuilder.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <GCE2d_MakeArcOfCircle.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

namespace {

struct Hole
{
    gp_Pnt centre; // on the outer surface
    gp_Dir inward;
    double radius;
};

// Drills every hole through the wall at once.
TopoDS_Shape Drill(const TopoDS_Shape &p_body, const std::vector<Hole> &p_holes)
{
    TopTools_ListOfShape arguments;
    arguments.Append(p_body);
    TopTools_ListOfShape tools;
    for (const Hole &hole : p_holes) {
        // The drill starts 5 outside the surface and is 15 long, so it ends 10 inside. That goes
        // through a 2 mm wall but stops short of the opposite one, and starting outside keeps the
        // drill's end face off the surface being cut.
        const gp_Pnt start = hole.centre.Translated(gp_Vec(hole.inward) * -5.0);
        tools.Append(
            BRepPrimAPI_MakeCylinder(gp_Ax2(start, hole.inward), hole.radius, 15.0).Shape());
    }
    // One cut with several tools: arguments and tools have to be set before Build, and the shape
    // is valid only once it has run.
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.Build();
    EXPECT_TRUE(cut.IsDone());
    return cut.Shape();
}

std::vector<CTubeEdgeList> Chains(const std::vector<PathSegment> &p_edges)
{
    // The list serves merely to carry the edges to ChainEdges; their order means nothing yet, so
    // no lengths are computed.
    CTubeEdgeList loose;
    for (const PathSegment &segment : p_edges)
        loose.Append(segment);
    std::vector<CTubeEdgeList> chains;
    ChainEdges(loose, chains);
    return chains;
}

// The chain whose first point lies nearest to the point.
const CTubeEdgeList *ChainNear(const std::vector<CTubeEdgeList> &p_chains, const gp_Pnt &p_point,
                               double p_radius)
{
    // Takes the first chain whose start point lies p_radius from the given centre, give or take
    // 0.5. One point is enough, as a hole's outline keeps about that distance everywhere; the
    // slack covers curved walls, where a hole of radius 4 in a tube of radius 20 reaches 4.02. The
    // result points into p_chains and is null if nothing fits, so callers check it before use.
    for (const CTubeEdgeList &chain : p_chains) {
        if (std::abs(chain.PointAtNatural(0).Distance(p_point) - p_radius) < 0.5)
            return &chain;
    }
    return nullptr;
}

int LoopsAroundAxis(const std::vector<CTubeEdgeList> &p_chains)
{
    int count = 0;
    for (const CTubeEdgeList &chain : p_chains)
        count += chain.IsLoopAroundAxis() ? 1 : 0;
    return count;
}

// Every position of the outline lies on the hole's circle; the reversed list,
// a sub-list and walking by natural position agree with the outline itself.
void CheckHoleOutline(const CTubeEdgeList &p_outline, const Hole &p_hole, double p_surfaceRadius)
{
    // A failing ASSERT leaves just this function; the calling test carries on with its next hole.
    ASSERT_TRUE(p_outline.IsClosed());
    EXPECT_FALSE(p_outline.IsLoopAroundAxis());
    const double length = p_outline.Length();
    // A lower bound only: on a curved wall the outline is longer than the flat circle of the same
    // radius.
    EXPECT_GT(length, 2 * M_PI * p_hole.radius - 1e-6);
    const gp_Lin axis(p_hole.centre, p_hole.inward);
    const CTubeEdgeList reversed = p_outline.Reversed();
    // From a quarter to 60 percent of the outline, which leaves 35 percent of its length.
    const CTubeEdgeList part = p_outline.SubList(length * 0.25, length * 0.6);
    EXPECT_NEAR(part.Length(), length * 0.35, 1e-6);
    for (int k = 0; k <= 20; ++k) {
        const double s = length * k / 20.0;
        const gp_Pnt point = p_outline.PointAtNatural(s);
        // Measured from the hole's axis and not from its centre, because on a round tube the
        // outline bends away from the flat plane through the centre.
        EXPECT_NEAR(axis.Distance(point), p_hole.radius, 1e-5);
        // Callers pass 0 for a flat wall, where the distance from the tube's axis isn't constant
        // and can't be checked.
        if (p_surfaceRadius > 0) {
            EXPECT_NEAR(std::hypot(point.X(), point.Z()), p_surfaceRadius, 1e-5);
        }
        EXPECT_TRUE(reversed.PointAtNatural(length - s).IsEqual(point, 1e-6));
        // Positions outside the part have no counterpart on it; inside, its natural length starts
        // counting at the quarter point.
        if (s >= length * 0.25 && s <= length * 0.6) {
            EXPECT_TRUE(part.PointAtNatural(s - length * 0.25).IsEqual(point, 1e-6));
        }
    }
}

CWire2d OpenChain()
{
    // Three segments in a step from (0, 0) over (1, 0) and (1, 1) to (2, 1), so two of the four
    // corners are free ends.
    CWire2d wire;
    wire.curves.push_back(GCE2d_MakeSegment(gp_Pnt2d(0, 0), gp_Pnt2d(1, 0)).Value());
    wire.curves.push_back(GCE2d_MakeSegment(gp_Pnt2d(1, 0), gp_Pnt2d(1, 1)).Value());
    wire.curves.push_back(GCE2d_MakeSegment(gp_Pnt2d(1, 1), gp_Pnt2d(2, 1)).Value());
    return wire;
}

} // namespace

TEST(TubeFaceTopology, FreeEndsOfSectionWires)
{
    // In a closed outline each end meets another curve, so nothing is left over. In the open chain
    // the two inner corners cancel out in the same way.
    EXPECT_TRUE(Wire2dVertices(MakeRectangleWire2d(60, 40, 0)).empty());
    const std::vector<gp_XY> ends = Wire2dVertices(OpenChain());
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(ends[0].IsEqual(gp_XY(0, 0), 1e-12));
    EXPECT_TRUE(ends[1].IsEqual(gp_XY(2, 1), 1e-12));

    TubeBuilder beam;
    ASSERT_TRUE(beam.BuildHBeam(100, 10, 45, 80, 0));
    ASSERT_EQ(beam.m_tubeCore.FaceCurveIndices(), (std::vector<int>{0, 3, 6}));
    // The faces 0, 3 and 6 don't touch one another, so each of the three curves contributes both
    // its ends.
    EXPECT_EQ(Wire2dVertices(beam.m_tubeCore.FaceCurves()).size(), 6u);
}

TEST(TubeFaceTopology, AxialLines)
{
    // Runs along Y at x = 10 and z = 5, the pair that a section vertex has to match; matching one
    // vertex of the list is enough.
    const TopoDS_Edge axial = BRepBuilderAPI_MakeEdge(gp_Pnt(10, 0, 5), gp_Pnt(10, 100, 5)).Edge();
    EXPECT_TRUE(IsAxialLineThroughVertex(axial, {gp_XY(0, 0), gp_XY(10, 5)}));
    EXPECT_FALSE(IsAxialLineThroughVertex(axial, {gp_XY(10, 5.1)}));
    // Starts on the vertex but drifts to x = 11, so meeting it at one end isn't sufficient.
    const TopoDS_Edge slanted =
        BRepBuilderAPI_MakeEdge(gp_Pnt(10, 0, 5), gp_Pnt(11, 100, 5)).Edge();
    EXPECT_FALSE(IsAxialLineThroughVertex(slanted, {gp_XY(10, 5)}));
}

TEST(TubeFaceTopology, OpenShellGivesHoleAndEndOutlines)
{
    // Four flat faces of a 60 x 40 tube, 100 long, with a hole in the top face.
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(-30, 0, -20), 60, 100, 40).Shape();
    const TopoDS_Shape drilled = Drill(box, {{gp_Pnt(0, 50, 20), gp_Dir(0, 0, -1), 5}});
    TopoDS_Compound shell;
    BRep_Builder builder;
    builder.MakeCompound(shell);
    for (TopExp_Explorer it(drilled, TopAbs_FACE); it.More(); it.Next()) {
        BRepAdaptor_Surface surface(TopoDS::Face(it.Current()));
        if (surface.GetType() != GeomAbs_Plane)
            continue; // the hole's wall
        const gp_Dir normal = surface.Plane().Axis().Direction();
        const gp_Pnt point = surface.Value(surface.FirstUParameter(), surface.FirstVParameter());
        // Keeps a face only if it is one of the four sides: its normal runs along Z at height 20
        // or along X at 30. The end caps have normals along Y, and the flat floor of the drilled
        // hole lies at z = 10, so both drop out. Absolute values are used because the plane's axis
        // may point either way.
        const bool onSkin =
            (std::abs(normal.Z()) > 0.5 && std::abs(std::abs(point.Z()) - 20) < 1e-9) ||
            (std::abs(normal.X()) > 0.5 && std::abs(std::abs(point.X()) - 30) < 1e-9);
        if (onSkin)
            builder.Add(shell, it.Current());
    }

    CTubeCore core;
    core.SetType(RectangleTube);
    core.SetOuterWire2d(MakeRectangleWire2d(60, 40, 0).Normalized());
    core.SetInnerWire2d(MakeRectangleWire2d(56, 36, 0).Normalized());
    core.SetShape(shell);
    CTubeFaceTopology topology(&core);

    std::vector<PathSegment> boundary;
    topology.CollectOuterEdges(boundary, 0.05);
    const std::vector<CTubeEdgeList> chains = Chains(boundary);
    // Two open ends and one hole, and of these only the ends wind round the axis.
    ASSERT_EQ(chains.size(), 3u);
    EXPECT_EQ(LoopsAroundAxis(chains), 2);
    for (const PathSegment &segment : boundary) {
        const gp_Pnt middle =
            segment.PointAt((segment.FirstParameter() + segment.LastParameter()) / 2);
        const bool atEnd = std::abs(middle.Y()) < 1e-9 || std::abs(middle.Y() - 100) < 1e-9;
        EXPECT_TRUE(atEnd || std::abs(middle.Z() - 20) < 1e-9) << "a corner line is no outline";
    }

    std::vector<PathSegment> onOuter;
    CTubeEdgeList rest;
    topology.SplitEdgesOnSection(true, onOuter, rest, 0.05);
    EXPECT_EQ(onOuter.size(), boundary.size());
    EXPECT_EQ(rest.Count(), 4); // the four corner lines, each shared cleanly

    std::vector<PathSegment> onInner;
    CTubeEdgeList innerRest;
    // The shell has no faces on the inner section, so the remaining list stays empty too: edges
    // are left over only from faces that lie on the section.
    topology.SplitEdgesOnSection(false, onInner, innerRest, 0.05);
    EXPECT_TRUE(onInner.empty());
    EXPECT_TRUE(innerRest.IsEmpty());
}

TEST(TubeFaceTopology, RectangularTubeWithHoles)
{
    TubeBuilder builder;
    // The length must be set before the build, as the body is made from it; the holes below reach
    // up to y = 170.
    builder.m_length = 200;
    ASSERT_TRUE(builder.BuildRectTube(60, 40, 3, 2));
    const std::vector<Hole> holes = {{gp_Pnt(0, 40, 20), gp_Dir(0, 0, -1), 5},
                                     {gp_Pnt(-10, 100, 20), gp_Dir(0, 0, -1), 4},
                                     {gp_Pnt(30, 150, 0), gp_Dir(-1, 0, 0), 6},
                                     {gp_Pnt(0, 170, -20), gp_Dir(0, 0, 1), 3}};
    // Only the body is exchanged. The section wires stay as built, since holes in the wall don't
    // change the cross-section.
    builder.m_tubeCore.SetShape(Drill(builder.m_tubeCore.Shape(), holes));
    CTubeFaceTopology topology(&builder.m_tubeCore);

    for (bool outer : {true, false}) {
        SCOPED_TRACE(outer ? "outer" : "inner");
        std::vector<PathSegment> boundary;
        CTubeEdgeList rest;
        topology.SplitEdgesOnSection(outer, boundary, rest, 0.05);
        const std::vector<CTubeEdgeList> chains = Chains(boundary);
        ASSERT_EQ(chains.size(), holes.size() + 2);
        EXPECT_EQ(LoopsAroundAxis(chains), 2);
        for (const Hole &hole : holes) {
            // On the inner wall the same hole is centred one wall thickness of 2 further in.
            const gp_Pnt centre =
                outer ? hole.centre : hole.centre.Translated(gp_Vec(hole.inward) * 2.0);
            const CTubeEdgeList *outline = ChainNear(chains, centre, hole.radius);
            ASSERT_NE(outline, nullptr);
            CheckHoleOutline(*outline, {centre, hole.inward, hole.radius}, 0);
            EXPECT_NEAR(outline->Length(), 2 * M_PI * hole.radius, 1e-6);
        }
        // The straight parts are 60 - 2 * 3 = 54 and 40 - 2 * 3 = 34, and the four corner arcs add
        // up to one circle: about 176 + 18.85 = 194.85 outside. Inside, the radius is 3 - 2 = 1
        // while the straight parts stay the same, giving about 182.28.
        const double perimeter = 2 * (54 + 34) + 2 * M_PI * (outer ? 3 : 1);
        for (const CTubeEdgeList &chain : chains) {
            if (chain.IsLoopAroundAxis()) {
                EXPECT_NEAR(chain.Length(), perimeter, 1e-6);
            }
        }
    }

    std::vector<PathSegment> boundary;
    CTubeEdgeList rest;
    topology.SplitEdgesOnSection(true, boundary, rest, 0.05);
    std::vector<PathSegment> onFaces;
    CTubeEdgeList profileRest;
    // Starts with an edge in it to show that the split empties this list before filling it. All
    // eight curves of a rounded rectangle are faces, so nothing remains for it afterwards.
    profileRest.Append(boundary.front());
    topology.SplitProfileEdges(boundary, onFaces, profileRest);
    EXPECT_EQ(onFaces.size(), boundary.size());
    EXPECT_TRUE(profileRest.IsEmpty());
}

TEST(TubeFaceTopology, RoundTubeWithHoles)
{
    TubeBuilder builder;
    builder.m_length = 150;
    ASSERT_TRUE(builder.BuildRoundTube(20, 2));
    // The second hole is drilled at 45 degrees: its centre (14.14, -14.14) in x and z lies 20 from
    // the axis, and its direction points back to the axis.
    const std::vector<Hole> holes = {
        {gp_Pnt(0, 50, 20), gp_Dir(0, 0, -1), 4},
        {gp_Pnt(20 * M_SQRT1_2, 100, -20 * M_SQRT1_2), gp_Dir(-M_SQRT1_2, 0, M_SQRT1_2), 3}};
    builder.m_tubeCore.SetShape(Drill(builder.m_tubeCore.Shape(), holes));
    CTubeFaceTopology topology(&builder.m_tubeCore);

    std::vector<PathSegment> boundary;
    CTubeEdgeList rest;
    topology.SplitEdgesOnSection(true, boundary, rest, 0.05);
    const std::vector<CTubeEdgeList> chains = Chains(boundary);
    ASSERT_EQ(chains.size(), holes.size() + 2);
    EXPECT_EQ(LoopsAroundAxis(chains), 2);
    for (const Hole &hole : holes) {
        const CTubeEdgeList *outline = ChainNear(chains, hole.centre, hole.radius);
        ASSERT_NE(outline, nullptr);
        // Passing the radius 20 also checks that each outline point stays on the round outer
        // surface.
        CheckHoleOutline(*outline, hole, 20);
    }
    for (const CTubeEdgeList &chain : chains) {
        if (chain.IsLoopAroundAxis()) {
            EXPECT_NEAR(chain.Length(), 2 * M_PI * 20, 1e-6);
        }
    }
}

TEST(TubeFaceTopology, SplitIntoTwoPlainLists)
{
    TubeBuilder builder;
    builder.m_length = 200;
    ASSERT_TRUE(builder.BuildRectTube(60, 40, 3, 2));
    builder.m_tubeCore.SetShape(
        Drill(builder.m_tubeCore.Shape(), {{gp_Pnt(0, 40, 20), gp_Dir(0, 0, -1), 5}}));
    CTubeFaceTopology topology(&builder.m_tubeCore);
    std::vector<PathSegment> boundary;
    CTubeEdgeList rest;
    topology.SplitEdgesOnSection(true, boundary, rest, 0.05);

    // The contour list is replaced, the wire list appended to.
    std::vector<PathSegment> contourEdges(3, boundary.front());
    std::vector<PathSegment> wireEdges(1, boundary.front());
    topology.SplitEdgesOnWire(builder.m_tubeCore.Wire2d(), contourEdges, wireEdges, 0.05);
    EXPECT_EQ(contourEdges.size(), boundary.size());
    EXPECT_EQ(wireEdges.size(), size_t(rest.Count()) + 1);
    // If there were no remaining edges, the size check above would pass without anything having
    // been appended.
    EXPECT_GT(rest.Count(), 0);

    // A section no face lies on changes nothing.
    std::vector<PathSegment> untouched(2, boundary.front());
    topology.SplitEdgesOnWire(MakeCircleWire2d(5), untouched, wireEdges, 0.05);
    EXPECT_EQ(untouched.size(), 2u);
    EXPECT_EQ(wireEdges.size(), size_t(rest.Count()) + 1);
}

TEST(TubeFaceTopology, ProfileEdgesOnFaceCurves)
{
    // Angle 50 x 40: only the end edges on the two outer legs lie on face curves.
    TubeBuilder builder;
    ASSERT_TRUE(builder.BuildLTube(50, 40, 5, 35, 0));
    CTubeFaceTopology topology(&builder.m_tubeCore);
    std::vector<PathSegment> boundary;
    CTubeEdgeList rest;
    topology.SplitEdgesOnSection(true, boundary, rest, 0.05);
    // The angle's section has six sides, and each gives one edge at either end of the tube.
    ASSERT_EQ(boundary.size(), 12u);
    std::vector<PathSegment> onFaces;
    CTubeEdgeList others;
    topology.SplitProfileEdges(boundary, onFaces, others);
    // Two outer legs at two ends make 4, which leaves 12 - 4 = 8 for the other sides.
    EXPECT_EQ(onFaces.size(), 4u);
    EXPECT_EQ(others.Count(), 8);

    // The form over a chain appends to two plain lists.
    CTubeEdgeList chain;
    for (const PathSegment &segment : boundary)
        chain.Append(segment);
    std::vector<PathSegment> chainOnFaces;
    // The edge put in first must survive, so 8 + 1 = 9 are expected.
    std::vector<PathSegment> chainRest(1, boundary.front());
    topology.SplitProfileEdges(chain, chainOnFaces, chainRest);
    EXPECT_EQ(chainOnFaces.size(), 4u);
    EXPECT_EQ(chainRest.size(), 9u);

    std::vector<PathSegment> byRun;
    CTubeEdgeList runRest;
    SplitEdgesByFaceCurves(topology, boundary, byRun, runRest);
    // This form assigns edges by the whole run between the first and last face curve, so it may
    // take more than the four above. What must hold is that no edge is lost or listed twice.
    EXPECT_EQ(byRun.size() + size_t(runRest.Count()), boundary.size());
    EXPECT_GE(byRun.size(), 4u);
}

TEST(TubeFaceTopology, FaceRunOfOneFaceGoesOnceRound)
{
    // A D-shaped angle section whose only straight curve is its first: the
    // run of face curves starts and ends there, so the arc is in it too.
    CWire2d section;
    section.curves.push_back(GCE2d_MakeSegment(gp_Pnt2d(10, 0), gp_Pnt2d(-10, 0)).Value());
    section.curves.push_back(
        GCE2d_MakeArcOfCircle(gp_Pnt2d(-10, 0), gp_Pnt2d(0, 10), gp_Pnt2d(10, 0)).Value());
    // The curves were pushed in by hand, so the wire's lengths have to be brought up to date
    // before it is used.
    section.UpdateLengths();
    CTubeCore core;
    core.SetType(LShapeTube);
    core.SetOuterWire2d(section);
    // The case rests on the run starting and ending on the same curve; with different ends the
    // checks below would test something else.
    ASSERT_EQ(core.FaceCurveIndices().front(), core.FaceCurveIndices().back());
    CTubeFaceTopology topology(&core);
    // The section's straight side and arc placed in space at y = 5, with the section's second
    // coordinate as z.
    const std::vector<PathSegment> edges = {
        PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(-10, 5, 0), gp_Pnt(10, 5, 0)).Edge()),
        PathSegment(BRepBuilderAPI_MakeEdge(
                        GC_MakeArcOfCircle(gp_Pnt(-10, 5, 0), gp_Pnt(0, 5, 10), gp_Pnt(10, 5, 0))
                            .Value())
                        .Edge())};
    std::vector<PathSegment> onFaces;
    CTubeEdgeList others;
    SplitEdgesByFaceCurves(topology, edges, onFaces, others);
    EXPECT_EQ(onFaces.size(), 2u);
    EXPECT_TRUE(others.IsEmpty());

    // Without any face curve nothing lies on one: every edge is left over.
    core.SetOuterWire2d(MakeCircleWire2d(10));
    // Only this list needs clearing: the other is still empty from the split before, so its count
    // of 2 comes from the call below alone.
    onFaces.clear();
    SplitEdgesByFaceCurves(topology, edges, onFaces, others);
    EXPECT_TRUE(onFaces.empty());
    EXPECT_EQ(others.Count(), 2);
}

TEST(TubeFaceTopology, FreeEdgesOfLooseFaces)
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 10, 10).Shape();
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer it(box, TopAbs_FACE); it.More() && faces.size() < 3; it.Next())
        faces.push_back(TopoDS::Face(it.Current()));
    // The first two faces of a box are opposite; take the first and the third,
    // which share one edge.
    const std::vector<TopoDS_Face> pair{faces[0], faces[2]};
    CTubeEdgeList freeEdges;
    CTubeEdgeList sharedEdges;
    CollectFreeEdges(pair, freeEdges, sharedEdges);
    // Each face has four edges. The common one counts once as shared, and the other 3 + 3 = 6 are
    // free.
    EXPECT_EQ(sharedEdges.Count(), 1);
    EXPECT_EQ(freeEdges.Count(), 6);
    // A shared edge is recorded with the first of its faces in the order they were passed in.
    EXPECT_TRUE(sharedEdges.Segment(0).Face().IsSame(faces[0]));
}
