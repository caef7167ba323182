#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/IProgressWatcher.h"
#include "geometry/EdgeCurveHelpers.h"
#include "import/CircleCoatAlgorithm.h"
#include "import/DxfReader.h"
#include "import/ShellTubeGeneralCoatAlgorithm.h"
#include "import/SquareCoatAlgorithm.h"
#include "import/TubeBuilder.h"
#include "import/TubeCoater.h"
#include "PathDistance.h"
#include "ThrownMessage.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Compound.hxx>
#include <gp.hxx>
#include <gp_Circ.hxx>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

// The drawings and their chain lengths come from ezdxf
// (tests/data/import/make_coat_fixtures.py).
QString CoatDrawing(const char *p_name)
{
    return QStringLiteral(PELMORA_TEST_DATA_DIR "/import/") + p_name;
}

std::vector<double> ExpectedChainLengths(const char *p_name)
{
    QFile file(CoatDrawing("coat_expected.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray lengths =
        QJsonDocument::fromJson(file.readAll()).object()[p_name].toObject()["chainLengths"].toArray();
    std::vector<double> result;
    for (const QJsonValue &value : lengths)
        result.push_back(value.toDouble());
    return result;
}

TopoDS_Shape LoadDrawing(const char *p_name)
{
    TopoDS_Shape shape;
    EXPECT_TRUE(LoadDxfShape(CoatDrawing(p_name), shape));
    return shape;
}

struct TubeCase
{
    std::string name;
    std::function<bool(TubeBuilder &)> build;
};

const std::vector<TubeCase> &Tubes()
{
    static const std::vector<TubeCase> tubes = {
        {"round", [](TubeBuilder &b) { return b.BuildRoundTube(30, 2); }},
        {"rectangular", [](TubeBuilder &b) { return b.BuildRectTube(60, 40, 4, 2); }},
        {"obround", [](TubeBuilder &b) { return b.BuildObroundTube(80, 40, 2); }},
        {"angle", [](TubeBuilder &b) { return b.BuildLTube(70, 50, 5, 45, 4); }},
    };
    return tubes;
}

CTubeCore BuiltCore(const TubeCase &p_tube)
{
    TubeBuilder builder;
    builder.m_length = 400;
    EXPECT_TRUE(p_tube.build(builder));
    return builder.m_tubeCore;
}

double CoaterOffSurface(const CTubeCore &p_core, const gp_Pnt &p_point)
{
    int index = -1;
    double parameter = 0.0;
    return std::sqrt(
        p_core.Wire2d().ProjectPoint(gp_Pnt2d(p_point.X(), p_point.Z()), index, parameter));
}

// The largest distance of the edges (sampled every 0.05) from the surface.
double LargestOffSurface(const CTubeCore &p_core, const CTubeEdgeList &p_edges)
{
    double largest = 0.0;
    for (const EdgeSample &sample : p_edges.Sample(0.05))
        largest = std::max(largest, CoaterOffSurface(p_core, sample.point));
    return largest;
}

// Records every progress value the wrap reports; may ask for a stop after a
// number of wrapped contours.
class RecordingWatcher : public IProgressWatcher
{
public:
    void SetProgress(double p_progress) override
    {
        IProgressWatcher::SetProgress(p_progress);
        Record(p_progress, false);
    }
    void AddProgress(double p_step) override
    {
        IProgressWatcher::AddProgress(p_step);
        Record(Progress(), true);
    }

    std::vector<double> values;
    int raises = 0;
    int stopAfterRaises = -1;

private:
    void Record(double p_value, bool p_raise)
    {
        const QMutexLocker lock(&m_recordMutex);
        values.push_back(p_value);
        if (p_raise && ++raises == stopAfterRaises)
            SetStop(1);
    }
    QMutex m_recordMutex;
};

TopoDS_Compound Circles(int p_count, double p_radius, double p_pitch, int p_perRow)
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (int i = 0; i < p_count; ++i) {
        const gp_Pnt centre((i % p_perRow) * p_pitch, (i / p_perRow) * p_pitch, 0);
        builder.Add(compound,
                    BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(centre, gp::DZ()), p_radius)).Edge());
    }
    return compound;
}

// What the operator sees of a document and what its contours cut: every
// group with its settings and its parent's edges, the body and the order.
struct CoatDocumentState
{
    struct Group
    {
        QString guid;
        int sortId;
        bool coat;
        bool enabled;
        int layer;
        bool outsideReversed;
        int edges;
        double length;
        bool operator==(const Group &p_other) const
        {
            return guid == p_other.guid && sortId == p_other.sortId && coat == p_other.coat &&
                   enabled == p_other.enabled && layer == p_other.layer &&
                   outsideReversed == p_other.outsideReversed && edges == p_other.edges &&
                   std::abs(length - p_other.length) < 1e-9;
        }
    };
    std::vector<Group> groups;
    int type = 0;
    const void *body = nullptr;
    size_t wires = 0;
    bool sorted = false;

    bool operator==(const CoatDocumentState &p_other) const
    {
        return groups == p_other.groups && type == p_other.type && body == p_other.body &&
               wires == p_other.wires && sorted == p_other.sorted;
    }
};

CoatDocumentState StateOf(const CTubeDocument &p_document)
{
    CoatDocumentState state;
    for (const auto &group : p_document.GetContourGroups()) {
        const auto parent = group->GetParent();
        state.groups.push_back({group->GetGuid(), group->GetSortID(), parent->IsCoat(),
                                parent->IsEnableManu(), parent->GetLayer(),
                                parent->IsOutSideReverse(), parent->EdgeList().Count(),
                                parent->EdgeList().Length()});
    }
    state.type = p_document.GetTubeCore().Type();
    state.body = p_document.GetTubeCore().Shape().TShape().get();
    state.wires = p_document.GetWires().size();
    state.sorted = p_document.IsSorted();
    return state;
}



// Every chain of the drawing becomes one coat group whose contour lies on the
// tube's surface and is as long, unrolled, as the chain on paper.
TEST(TubeCoaterTest, DrawingIsWrappedOntoEveryKindOfTube)
{
    const TopoDS_Shape drawing = LoadDrawing("wrap_mixed.dxf");
    std::vector<double> expected = ExpectedChainLengths("wrap_mixed.dxf");
    ASSERT_EQ(expected.size(), 5u);
    for (const TubeCase &tube : Tubes()) {
        SCOPED_TRACE(tube.name);
        const CTubeCore core = BuiltCore(tube);
        TubeCoater coater;
        const auto document = coater.Coat(drawing, core, 5.0, 20.0, nullptr);
        EXPECT_EQ(document->GetTubeCore().Type(), core.Type());
        const auto groups = document->GetContourGroups();
        ASSERT_EQ(groups.size(), expected.size());
        std::vector<double> lengths;
        for (const auto &group : groups) {
            const auto parent = group->GetParent();
            ASSERT_TRUE(parent);
            EXPECT_TRUE(parent->IsCoat());
            EXPECT_LT(LargestOffSurface(core, parent->EdgeList()), 2e-3);
            lengths.push_back(parent->EdgeList().Length());
        }
        std::sort(lengths.begin(), lengths.end());
        for (size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(lengths[i], expected[i], 1e-4 * expected[i] + 2e-3) << i;
    }
}

TEST(TubeCoaterTest, DrawingBoxLandsAtTheOffsets)
{
    TubeBuilder builder;
    builder.m_length = 200;
    ASSERT_TRUE(builder.BuildRoundTube(30, 2));
    TubeCoater coater;
    const auto document =
        coater.Coat(LoadDrawing("wrap_box_shift.dxf"), builder.m_tubeCore, 0.0, 10.0, nullptr);
    ASSERT_EQ(document->GetContourGroups().size(), 1u);
    const CTubeEdgeList &edges = document->GetContourGroups().front()->GetParent()->EdgeList();
    double lowestY = 1e9, smallestX = 1e9;
    for (const EdgeSample &sample : edges.Sample(0.05)) {
        lowestY = std::min(lowestY, sample.point.Y());
        smallestX = std::min(smallestX, sample.point.X());
    }
    // The left edge on the top line (unrolled 0: X = 0), the lowest point at 10.
    EXPECT_NEAR(lowestY, 10.0, 1e-3);
    EXPECT_NEAR(smallestX, 0.0, 1e-3);
}

// A clockwise closed chain turns its contour's outside; an anticlockwise or
// open one does not.
TEST(TubeCoaterTest, ClockwiseChainsTurnTheirOutside)
{
    const double radius = 30;
    TubeBuilder builder;
    builder.m_length = 200;
    ASSERT_TRUE(builder.BuildRoundTube(radius, 2));
    TubeCoater coater;
    const auto document =
        coater.Coat(LoadDrawing("wrap_orientation.dxf"), builder.m_tubeCore, 0.0, 0.0, nullptr);
    ASSERT_EQ(document->GetContourGroups().size(), 3u);
    int checked = 0;
    for (const auto &group : document->GetContourGroups()) {
        const auto parent = group->GetParent();
        Bnd_Box box = parent->EdgeList().BoundingBox();
        const gp_Pnt centre = BoxCenter(box);
        const double unrolled = radius * std::atan2(centre.X(), centre.Z());
        if (unrolled < 25) { // clockwise rectangle, flat x 0 to 20
            EXPECT_TRUE(parent->IsOutSideReverse());
            ++checked;
        } else if (unrolled < 75) { // anticlockwise rectangle, flat x 40 to 60
            EXPECT_FALSE(parent->IsOutSideReverse());
            ++checked;
        } else { // open chain
            EXPECT_FALSE(parent->IsOutSideReverse());
            EXPECT_FALSE(parent->EdgeList().IsClosed());
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3);

    CTubeEdgeList clockwise, anticlockwise;
    for (const CTubeEdgeList &flat : coater.FlatContours()) {
        if (flat.IsClosed())
            (flat.BoundingBox().CornerMin().X() < 10 ? clockwise : anticlockwise) = flat;
    }
    EXPECT_TRUE(IsFlatContourClockwise(clockwise));
    EXPECT_FALSE(IsFlatContourClockwise(anticlockwise));
}

// A line on the top face stays one straight edge; a line running from the
// top face onto the corner is split at the corner, the split point shared.
TEST(TubeCoaterTest, SamplingSplitsWhereTheSectionChanges)
{
    TubeBuilder builder;
    builder.m_length = 200;
    ASSERT_TRUE(builder.BuildRectTube(40, 20, 2, 1));
    const SquareCoatAlgorithm square(builder.m_tubeCore);
    auto flatLine = [](double p_x0, double p_x1) {
        CTubeEdgeList list;
        list.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(p_x0, 5, 0), gp_Pnt(p_x1, 9, 0)).Edge()));
        list.UpdateLengths();
        return list;
    };
    CTubeEdgeList onFace;
    CoatContour(square, flatLine(-10, 10), onFace);
    ASSERT_EQ(onFace.Count(), 1);
    EXPECT_EQ(onFace.Segment(0).Curve().GetType(), GeomAbs_Line);

    CTubeEdgeList ontoCorner;
    CoatContour(square, flatLine(10, 19), ontoCorner);
    ASSERT_GE(ontoCorner.Count(), 2);
    EXPECT_EQ(ontoCorner.Segment(0).Curve().GetType(), GeomAbs_Line);
    // The top face ends at x = 18; the first piece ends there.
    const gp_Pnt end = ontoCorner.Segment(0).PointAt(ontoCorner.Segment(0).LastParameter());
    EXPECT_NEAR(end.X(), 18.0, 0.011);
    EXPECT_NEAR(end.Z(), 10.0, 1e-9);
    EXPECT_LT(end.Distance(ontoCorner.Segment(1).PointAt(ontoCorner.Segment(1).FirstParameter())),
              1e-6);

    // On a general section the change of section curve is pinned: the piece
    // ends at the knot between the top face and the corner arc.
    TubeBuilder angle;
    angle.m_length = 200;
    ASSERT_TRUE(angle.BuildLTube(60, 40, 5, 35, 4));
    const ShellTubeGeneralCoatAlgorithm general(angle.m_tubeCore);
    CTubeEdgeList crossing;
    CoatContour(general, flatLine(20, 28), crossing);
    ASSERT_GE(crossing.Count(), 2);
    const gp_Pnt knot = crossing.Segment(0).PointAt(crossing.Segment(0).LastParameter());
    const Handle(Geom2d_Curve) &top = angle.m_tubeCore.Wire2d().curves.front();
    const gp_Pnt2d topEnd = top->Value(top->LastParameter());
    EXPECT_LT(gp_Pnt2d(knot.X(), knot.Z()).Distance(topEnd), 1e-6);
}

TEST(TubeCoaterTest, ProgressRunsFromFiveToAHundred)
{
    TubeBuilder builder;
    builder.m_length = 200;
    ASSERT_TRUE(builder.BuildRoundTube(30, 2));
    {
        RecordingWatcher watcher;
        TubeCoater().Coat(LoadDrawing("wrap_box_shift.dxf"), builder.m_tubeCore, 0, 0, &watcher);
        EXPECT_EQ(watcher.values, (std::vector<double>{5, 10, 100, 100, 100}));
    }
    {
        RecordingWatcher watcher;
        TubeCoater().Coat(LoadDrawing("wrap_mixed.dxf"), builder.m_tubeCore, 0, 0, &watcher);
        ASSERT_EQ(watcher.values.size(), 2u + 5u + 2u);
        EXPECT_EQ(watcher.values[0], 5);
        EXPECT_EQ(watcher.values[1], 10);
        for (int i = 1; i <= 5; ++i) // each wrapped contour adds 90 / 5
            EXPECT_NEAR(watcher.values[size_t(1 + i)], 10 + 18 * i, 1e-9);
        EXPECT_EQ(watcher.raises, 5);
        EXPECT_EQ(watcher.values.back(), 100);
    }
}

// A stop leaves the contours wrapped so far; only the end of the wrap says 100.
TEST(TubeCoaterTest, StopEndsTheWrapEarly)
{
    TubeBuilder builder;
    builder.m_length = 400;
    ASSERT_TRUE(builder.BuildRoundTube(30, 2));
    const TopoDS_Compound circles = Circles(240, 1.5, 6, 30);
    {
        RecordingWatcher watcher;
        watcher.SetStop(1);
        const auto document = TubeCoater().Coat(circles, builder.m_tubeCore, 0, 0, &watcher);
        EXPECT_TRUE(document->GetContourGroups().empty());
        EXPECT_EQ(watcher.values, (std::vector<double>{5, 10, 100}));
    }
    {
        RecordingWatcher watcher;
        watcher.stopAfterRaises = 1;
        const auto document = TubeCoater().Coat(circles, builder.m_tubeCore, 0, 0, &watcher);
        const size_t wrapped = document->GetContourGroups().size();
        EXPECT_GE(wrapped, 1u);
        EXPECT_LT(wrapped, 240u);
        EXPECT_EQ(watcher.raises, int(wrapped));
        EXPECT_LT(watcher.values[watcher.values.size() - 2], 100);
        EXPECT_EQ(watcher.values.back(), 100);
    }
}

// A failure inside the parallel loop (here a section without length) ends the
// wrap with the error instead of ending the program or wrapping for ever.
TEST(TubeCoaterTest, ErrorInsideTheLoopIsThrownAfterIt)
{
    CTubeCore empty;
    empty.SetType(LShapeTube);
    const TopoDS_Compound circles = Circles(40, 2, 6, 10);
    RecordingWatcher watcher;
    EXPECT_EQ(MessageOf([&] { TubeCoater().Coat(circles, empty, 0, 0, &watcher); }),
              "tube section has no length");
    EXPECT_EQ(watcher.raises, 0);
}

// The wrap of a drawing into the builder leaves the open document alone; a
// stopped wrap holds no contour.
TEST(TubeCoaterTest, CoatWithDxfFillsOnlyTheBuildersWrapDocument)
{
    TubeBuilder builder;
    builder.m_length = 200;
    ASSERT_TRUE(builder.BuildRectTube(60, 40, 4, 2));
    builder.CoatWithDxf(CoatDrawing("wrap_orientation.dxf"), 3, 4, nullptr);
    ASSERT_TRUE(builder.m_coatDocument);
    EXPECT_EQ(builder.m_coatDocument->GetContourGroups().size(), 3u);

    TubeBuilder stopped;
    stopped.m_length = 200;
    ASSERT_TRUE(stopped.BuildRectTube(60, 40, 4, 2));
    IProgressWatcher watcher;
    watcher.SetStop(1);
    stopped.CoatWithDxf(CoatDrawing("wrap_orientation.dxf"), 3, 4, &watcher);
    EXPECT_TRUE(stopped.m_coatDocument->GetContourGroups().empty());
    EXPECT_EQ(watcher.Progress(), 100);

    TubeBuilder unreadable;
    unreadable.CoatWithDxf(CoatDrawing("no_such_drawing.dxf"), 0, 0, nullptr);
    EXPECT_FALSE(unreadable.m_coatDocument);
}

// The wrap job on an open part that already holds contours, some of them
// changed by the operator and some wrapped before: a wrap stopped part-way
// leaves that part exactly as it was, through the wrap and through building
// the job's target document.
TEST(TubeCoaterTest, StoppedWrapLeavesTheOpenPartAsItWas)
{
    TubeBuilder first;
    first.m_length = 300;
    ASSERT_TRUE(first.BuildRectTube(60, 40, 4, 2));
    first.CoatWithDxf(CoatDrawing("wrap_orientation.dxf"), 3, 4, nullptr);
    auto open = std::make_shared<CTubeDocument>();
    first.BuildDocument(open.get());
    const auto groups = open->GetContourGroups();
    ASSERT_GE(groups.size(), 5u);
    groups[0]->GetParent()->SetEnableManu(false);
    groups[1]->GetParent()->SetLayer(3);
    const CoatDocumentState before = StateOf(*open);

    TubeBuilder job;
    job.InitFromDocument(open);
    RecordingWatcher watcher;
    watcher.stopAfterRaises = 2;
    job.CoatWithDxf(CoatDrawing("wrap_circles.dxf"), 0, 150, &watcher);
    ASSERT_TRUE(job.m_coatDocument);
    const size_t wrapped = job.m_coatDocument->GetContourGroups().size();
    EXPECT_GE(wrapped, 2u);
    EXPECT_LT(wrapped, 120u); // stopped part-way
    EXPECT_TRUE(watcher.IsStopped());
    EXPECT_TRUE(StateOf(*open) == before);

    CTubeDocument target;
    job.BuildDocument(&target);
    EXPECT_EQ(target.GetContourGroups().size(), groups.size() + wrapped);
    EXPECT_TRUE(StateOf(*open) == before);
}

// The round tube's mapping, counting its points and asking the watcher to
// stop at a given count: a stop that arrives inside one contour's work.
class CountingCircleCoat : public CircleCoatAlgorithm
{
public:
    CountingCircleCoat(const CTubeCore &p_core, IProgressWatcher *p_watcher, long p_stopAt)
        : CircleCoatAlgorithm(p_core), m_watcher(p_watcher), m_stopAt(p_stopAt)
    {
    }
    gp_Pnt Map(const gp_Pnt &p_flat, bool *p_curved, int *p_curveIndex) const override
    {
        if (++calls == m_stopAt && m_watcher != nullptr)
            m_watcher->SetStop(1);
        return CircleCoatAlgorithm::Map(p_flat, p_curved, p_curveIndex);
    }

    mutable std::atomic<long> calls{0};

private:
    IProgressWatcher *m_watcher;
    long m_stopAt;
};

CTubeCore RoundTubeR25()
{
    TubeBuilder builder;
    builder.m_length = 1000;
    EXPECT_TRUE(builder.BuildRoundTube(25, 2));
    return builder.m_tubeCore;
}

// A 10 m line, wound 64 times round the tube while it climbs 100.
CTubeEdgeList TenMetreLine()
{
    CTubeEdgeList line;
    line.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 10, 0), gp_Pnt(10000, 110, 0)).Edge()));
    line.UpdateLengths();
    return line;
}

// A contour of hostile length is sampled within a bound (at the nominal
// steps this line takes over 3 million samples) and still wrapped whole.
TEST(TubeCoaterTest, SamplesOfOneContourAreBounded)
{
    const CountingCircleCoat algorithm(RoundTubeR25(), nullptr, -1);
    CTubeEdgeList wrapped;
    EXPECT_TRUE(CoatContour(algorithm, TenMetreLine(), wrapped));
    EXPECT_LE(algorithm.calls.load(), 260000);
    ASSERT_FALSE(wrapped.Segments().empty());
    // The helix of 64 turns round r = 25 rising 100: as long as the line.
    EXPECT_NEAR(wrapped.Length(), std::hypot(10000.0, 100.0), 1.0);
    EXPECT_NEAR(wrapped.Segments().back().PointAt(wrapped.Segments().back().LastParameter()).Y(),
                110, 0.01);
}

// A stop that arrives while one long contour is wrapped ends its work there
// and adds nothing further to the document.
TEST(TubeCoaterTest, StopInsideOneContourEndsItsWorkAndAddsNothing)
{
    const CTubeCore core = RoundTubeR25();
    IProgressWatcher watcher;
    CountingCircleCoat alone(core, &watcher, 1000);
    CTubeEdgeList wrapped;
    EXPECT_FALSE(CoatContour(alone, TenMetreLine(), wrapped, &watcher));
    EXPECT_LE(alone.calls.load(), 1100);

    // The coater chains the drawing under a stop, then wraps it again with
    // the stop arriving part-way through the one contour.
    TopoDS_Compound drawing;
    BRep_Builder builder;
    builder.MakeCompound(drawing);
    builder.Add(drawing, TenMetreLine().Segments().front().Edge());
    TubeCoater coater;
    watcher.SetStop(1);
    const std::shared_ptr<CTubeDocument> document = coater.Coat(drawing, core, 0, 10, &watcher);
    ASSERT_EQ(coater.FlatContours().size(), 1u);
    watcher.SetStop(0);
    CountingCircleCoat stopping(core, &watcher, 1000);
    coater.runCoatParallel(stopping, document.get());
    EXPECT_TRUE(document->GetContourGroups().empty());
    EXPECT_LE(stopping.calls.load(), 1100);
    EXPECT_NE(watcher.Progress(), 100);
}

} // namespace

namespace {

// A flat circle of radius 8, or a 12 x 12 square, centred at (p_x, 40).
CTubeEdgeList FlatShape(double p_x, bool p_square)
{
    CTubeEdgeList shape;
    if (!p_square) {
        shape.Append(PathSegment(
            BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(p_x, 40, 0), gp::DZ()), 8)).Edge()));
    } else {
        const gp_Pnt corners[] = {gp_Pnt(p_x - 6, 34, 0), gp_Pnt(p_x + 6, 34, 0),
                                  gp_Pnt(p_x + 6, 46, 0), gp_Pnt(p_x - 6, 46, 0)};
        for (int k = 0; k < 4; ++k)
            shape.Append(PathSegment(BRepBuilderAPI_MakeEdge(corners[k], corners[(k + 1) % 4]).Edge()));
    }
    shape.UpdateLengths();
    return shape;
}

// The largest distance from points of one path every 0.02 to the other,
// measured on the other's points every 0.005 joined as a polyline; both run
// the same way, so each search starts near the last point found.
double LargestDistanceTo(const CTubeEdgeList &p_from, const CTubeEdgeList &p_to)
{
    std::vector<gp_Pnt> reference;
    for (const EdgeSample &sample : p_to.Sample(0.005))
        reference.push_back(sample.point);
    double largest = 0.0;
    size_t found = 1;
    for (const EdgeSample &sample : p_from.Sample(0.02)) {
        const size_t from = found > 50 ? found - 50 : 1;
        double best = DistanceToPolyline(sample.point, reference, from, from + 300, &found);
        // Not found near: the whole path is searched.
        if (best > 0.01)
            best = DistanceToPolyline(sample.point, reference);
        largest = std::max(largest, best);
    }
    return largest;
}

} // namespace

// The wrap fits curves to mapped points 0.5 apart, checked halfway between
// them; the dense fit to points 0.003 apart on curved parts and 0.01 on flat
// ones is the reference.  Circles and squares at places along the section
// that take them over its corners and seams, on every kind of tube.
TEST(TubeCoaterTest, SparseMappedPointsGiveTheDenseCurvesWithinTheFitTolerance)
{
    for (const TubeCase &tube : Tubes()) {
        const CTubeCore core = BuiltCore(tube);
        const std::unique_ptr<PointCoatAlgorithm> algorithm = CoatAlgorithmFor(core);
        for (double x = 0; x <= 120; x += 20) {
            for (bool square : {false, true}) {
                SCOPED_TRACE(tube.name + (square ? " square at " : " circle at ") + std::to_string(x));
                const CTubeEdgeList flat = FlatShape(x, square);
                CTubeEdgeList dense;
                ASSERT_TRUE(CoatContour(*algorithm, flat, dense, nullptr, 0.0));
                CTubeEdgeList sparse;
                ASSERT_TRUE(CoatContour(*algorithm, flat, sparse));
                ASSERT_FALSE(sparse.IsEmpty());
                EXPECT_NEAR(sparse.Length(), dense.Length(), 0.001);
                EXPECT_LT(LargestDistanceTo(sparse, dense), 0.001);
                EXPECT_LT(LargestDistanceTo(dense, sparse), 0.001);
            }
        }
    }
}

// A closed contour whose start lies on the joint of two of its wrapped
// curves (the circle of the mixed drawing on a round tube of radius 50, the
// drawing 10 along it): its cut path starts on the second curve, as long as
// the contour, and the wrapped part is built with every contour.
TEST(TubeCoaterTest, ACutPathStartingOnAJointOfTwoCurvesIsWholeAndBuilt)
{
    TubeBuilder builder;
    builder.m_length = 300;
    ASSERT_TRUE(builder.BuildRoundTube(50, 3));
    builder.CoatWithDxf(CoatDrawing("wrap_mixed.dxf"), 0, 10, nullptr);
    ASSERT_TRUE(builder.m_coatDocument);
    const auto groups = builder.m_coatDocument->GetContourGroups();
    ASSERT_EQ(groups.size(), 5u);
    for (const auto &group : groups) {
        const CTubeContour &contour = *group->GetParent();
        SCOPED_TRACE(contour.EdgeList().Length());
        CTubeEdgeList path;
        ASSERT_NO_THROW(path = contour.GetCutPath());
        EXPECT_NEAR(path.Length(), contour.EdgeList().Length(), 1e-6);
        EXPECT_NO_THROW(group->GetCutPathBox());
    }
    CTubeDocument part;
    ASSERT_NO_THROW(builder.BuildDocument(&part));
    int wrapped = 0;
    for (const auto &contour : part.GetAllContours())
        wrapped += contour->IsCoat();
    EXPECT_EQ(wrapped, 5);
}
