// The tube graph file of a part with 2,000 contours: save, and load through
// the program's shape reader, against the in-process reference for the same
// bytes (the protoc-generated parser plus the modelling library's own
// shape-set reader); an empty request to the running reader, and the start of
// a reader (what the first open of a run pays once more).  Time per
// operation; the file size is a counter.

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeDocument.pb.h"
#include "geometry/TubeEdgeList.h"
#include "geometry/ShapeReaderChannel.h"
#include "geometry/ShapeReaderProcess.h"
#include "geometry/ShapeSerialization.h"
#include "import/TubeBuilder.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ContourCount = 2000;
constexpr int Columns = 10;
constexpr double Pitch = 5.0;
constexpr double Side = 3.0;
// The top wall of the 60 x 40 rectangle tube.
constexpr double TopZ = 20.0;

CTubeEdgeList Square(double p_x, double p_y)
{
    const gp_Pnt corners[] = {gp_Pnt(p_x, p_y, TopZ), gp_Pnt(p_x + Side, p_y, TopZ),
                              gp_Pnt(p_x + Side, p_y + Side, TopZ), gp_Pnt(p_x, p_y + Side, TopZ)};
    CTubeEdgeList square;
    for (int i = 0; i < 4; ++i)
        square.Append(PathSegment(BRepBuilderAPI_MakeEdge(corners[i], corners[(i + 1) % 4]).Edge()));
    square.UpdateLengths();
    return square;
}

// A rectangle tube with a grid of square holes on its top wall, one group each.
std::shared_ptr<CTubeDocument> PartWithContours()
{
    TubeBuilder builder;
    builder.m_length = ContourCount / Columns * Pitch + 10.0;
    builder.BuildRectTube(60, 40, 4, 2);
    auto document = std::make_shared<CTubeDocument>();
    document->SetTubeCore(builder.m_tubeCore);
    for (int i = 0; i < ContourCount; ++i)
        document->CreateGroupFromEdges(Square(-25.0 + Pitch * (i % Columns), 5.0 + Pitch * (i / Columns)));
    return document;
}

struct Fixture
{
    QTemporaryDir folder;
    std::shared_ptr<CTubeDocument> document = PartWithContours();
    std::string path = folder.filePath("part.tbf").toStdString();
    std::string bytes;

    Fixture()
    {
        document->SaveToFile(path);
        QFile file(QString::fromStdString(path));
        file.open(QIODevice::ReadOnly);
        const QByteArray read = file.readAll();
        bytes.assign(read.constData(), size_t(read.size()));
    }
};

Fixture &Part()
{
    static Fixture fixture;
    return fixture;
}

void BM_Save(benchmark::State &p_state)
{
    Fixture &part = Part();
    for (auto _ : p_state)
        part.document->SaveToFile(part.path);
    p_state.counters["file_bytes"] = double(part.bytes.size());
    p_state.counters["contours"] = ContourCount;
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_LoadThroughReaderProcess(benchmark::State &p_state)
{
    Fixture &part = Part();
    for (auto _ : p_state) {
        CTubeDocument loaded;
        loaded.LoadFromFile(part.path);
        benchmark::DoNotOptimize(loaded.GetContourGroups().size());
    }
    p_state.counters["file_bytes"] = double(part.bytes.size());
}
BENCHMARK(BM_LoadThroughReaderProcess)->Unit(benchmark::kMillisecond);

// The reference: the same bytes parsed by the generated classes, the shape
// set read in this process by the modelling library.
void BM_ProtocParseAndInProcessShapeSetRead(benchmark::State &p_state)
{
    Fixture &part = Part();
    for (auto _ : p_state) {
        Vorlan::TubeDocument message;
        message.ParseFromString(part.bytes);
        BRepTools_ShapeSet set(Standard_True);
        ShapeSetFromText(message.shapeset(), set);
        benchmark::DoNotOptimize(set.NbShapes());
    }
}
BENCHMARK(BM_ProtocParseAndInProcessShapeSetRead)->Unit(benchmark::kMillisecond);

void BM_ShapeSetThroughReaderProcess(benchmark::State &p_state)
{
    Vorlan::TubeDocument message;
    message.ParseFromString(Part().bytes);
    for (auto _ : p_state) {
        CShapeReaderProcess reader;
        ShapeSetContents contents;
        reader.ReadShapeSet(message.shapeset(), {}, contents);
        benchmark::DoNotOptimize(contents.shapes.size());
    }
    p_state.counters["shape_set_bytes"] = double(message.shapeset().size());
}
BENCHMARK(BM_ShapeSetThroughReaderProcess)->Unit(benchmark::kMillisecond);

// The library's binary form of the same shapes as one compound, rebuilt: what
// a hand-back in that form would cost the program, against the plain form
// the reader hands this part's shapes back in (BM_ShapeSetThroughReaderProcess
// includes that read).
void BM_BinaryFormOfTheShapeSetRead(benchmark::State &p_state)
{
    Vorlan::TubeDocument message;
    message.ParseFromString(Part().bytes);
    BRepTools_ShapeSet set(Standard_True);
    ShapeSetFromText(message.shapeset(), set);
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    for (int i = 1; i <= set.NbShapes(); ++i)
        builder.Add(all, set.Shape(i));
    const std::string bytes = ShapeToBytes(all);
    for (auto _ : p_state)
        benchmark::DoNotOptimize(BytesToShape(bytes));
    p_state.counters["binary_bytes"] = double(bytes.size());
}
BENCHMARK(BM_BinaryFormOfTheShapeSetRead)->Unit(benchmark::kMillisecond);

void BM_EmptyReaderProcessRun(benchmark::State &p_state)
{
    for (auto _ : p_state) {
        CShapeReaderProcess reader;
        ShapeSetContents contents;
        reader.ReadShapeSet(std::string(), {}, contents);
    }
}
BENCHMARK(BM_EmptyReaderProcessRun)->Unit(benchmark::kMillisecond);

void BM_ReaderStartAndEmptyRequest(benchmark::State &p_state)
{
    for (auto _ : p_state) {
        QString error;
        std::unique_ptr<CShapeReaderChannel> reader = CShapeReaderChannel::StartOwn(error);
        std::vector<std::string> answer;
        reader->Exchange("shape-set", std::string(8, '\0'), 30000, answer, error);
    }
}
BENCHMARK(BM_ReaderStartAndEmptyRequest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
