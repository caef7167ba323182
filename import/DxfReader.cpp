/*
 * Turns a DXF drawing into one compound of edges. Given a file name, the reader passes the bytes
 * to a separate process and takes back a shape and a report; given the content itself, it parses
 * in this process. The parser calls the add methods in file order: entities outside a block are
 * converted as they are completed, those inside are stored in their block, and top-level inserts
 * wait until parsing has ended. Report and TakeReport carry the end marker, the refusal and the
 * problems across, and Failure sums up the outcome as one problem.
 */
#include "DxfReader.h"

#include "geometry/Angles.h"
#include "geometry/ShapeReaderProcess.h"
#include "import/DxfEdgeCounter.h"
#include "import/DxfGeometry.h"
#include "import/DxfTextCheck.h"
#include "import/RArcEntity.h"
#include "import/RCircleEntity.h"
#include "import/REllipseEntity.h"
#include "import/RInsertEntity.h"
#include "import/RLineEntity.h"
#include "import/RPolylineEntity.h"
#include "import/RSplineEntity.h"
#include "import/RTextEntity.h"

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <gp.hxx>

#include <dl_dxf.h>

#include <QDataStream>
#include <QObject>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace {

QString BlockName(const std::string &p_name)
{
    return QString::fromUtf8(p_name.data(), int(p_name.size()));
}

// The bytes as a file in memory, for the parser's file reader: its stream
// reader reports a last, empty pair after the end marker that the file
// reader does not.
class MemoryFile
{
public:
    explicit MemoryFile(const std::string &p_content)
        : m_fd(memfd_create("drawing", MFD_CLOEXEC))
    {
        size_t written = 0;
        // write may take only part of the bytes, so the loop goes on from where it stopped. An
        // interrupted call is repeated; a count of 0 is an error too, or the loop could run for
        // ever.
        while (m_fd >= 0 && written < p_content.size()) {
            const ssize_t count = write(m_fd, p_content.data() + written, p_content.size() - written);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                throw std::runtime_error("the drawing cannot be held in memory");
            written += size_t(count);
        }
        if (m_fd < 0)
            throw std::runtime_error("the drawing cannot be held in memory");
    }
    ~MemoryFile() { close(m_fd); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    // The path holds only within this process and while the object lives. Opening it gives a new
    // file position at the start, although writing left the descriptor's own position at the end.
    std::string Path() const { return "/proc/self/fd/" + std::to_string(m_fd); }

private:
    int m_fd;
};

bool HasEdge(const TopoDS_Shape &p_shape)
{
    return TopExp_Explorer(p_shape, TopAbs_EDGE).More();
}

} // namespace

DxfReader::DxfReader(const std::string &p_fileName)
    : m_dxf(std::make_unique<DL_Dxf>()), m_blocks(QSharedPointer<RBlockTable>::create())
{
    ReadInReaderProcess(p_fileName);
    NullifyWithoutEdges();
}

// The steps depend on each other: the collector must exist before anything can post, and the
// compound must be made before Parse adds edges to it. The problems are copied last, after the
// steps that can post.
DxfReader::DxfReader(const std::string &p_content, InThisProcess)
    : m_dxf(std::make_unique<DL_Dxf>()), m_blocks(QSharedPointer<RBlockTable>::create())
{
    DxfProblems::Collector collector;
    m_builder.MakeCompound(m_compound);
    m_opened = true;
    Parse(p_content);
    ExpandDeferredInserts();
    if (!m_refused)
        m_leftOut.Post();
    NullifyWithoutEdges();
    m_problems = collector.Problems();
}

DxfReader::~DxfReader() = default;

void DxfReader::ReadInReaderProcess(const std::string &p_fileName)
{
    std::ifstream file(p_fileName, std::ios::binary);
    if (!file)
        return;
    m_opened = true;
    const std::string content((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    CShapeReaderProcess reader;
    TopoDS_Shape shape;
    std::string report;
    if (!reader.ReadDxfDrawing(content, shape, report)) {
        Refuse(QT_TRANSLATE_NOOP("QObject", "DXF file refused: %1"), {reader.ErrorText()});
        return;
    }
    // This sets m_refused, which the next test reads; a shape that comes with a refusal is
    // dropped. Without a compound m_compound stays null, which Failure reports as nothing to cut.
    TakeReport(report);
    if (!m_refused && !shape.IsNull() && shape.ShapeType() == TopAbs_COMPOUND)
        m_compound = TopoDS::Compound(shape);
}

void DxfReader::Parse(const std::string &p_content)
{
    const DxfTextCheck::Finding finding = DxfTextCheck::Check(p_content);
    if (finding.problem != nullptr) {
        DxfProblems::Post(finding.problem, {QString::number(finding.line)});
        return;
    }
    // The parser may still fail to allocate on a hostile file; what was read
    // before stays, and the file counts as cut short.
    try {
        ParseFromMemoryFile(p_content);
    } catch (const std::exception &error) {
        m_endMarkerRead = false;
        DxfProblems::Post(QT_TRANSLATE_NOOP("QObject", "DXF file could not be parsed: %1"),
                          {QString::fromLocal8Bit(error.what())});
    }
}

void DxfReader::ParseFromMemoryFile(const std::string &p_content)
{
    const MemoryFile file(p_content);
    m_dxf->in(file.Path(), this);
}

void DxfReader::ExpandDeferredInserts()
{
    DxfEdgeCounter counter;
    double copies = 0;
    for (const QSharedPointer<REntity> &insert : m_deferredInserts) {
        const DxfEdgeCounter::Count count = counter.CountOf(*insert);
        // Earlier inserts are already children of the compound, so only this insert's edges are
        // added; copies leave no such trace and are summed over the loop. With 150000 children, an
        // insert of 60000 edges gives 210000 and is refused before it is expanded, while a total
        // of exactly 200000 passes.
        const double edges = m_compound.NbChildren() + count.edges;
        copies += count.copies;
        const QString &blockName = static_cast<const RInsertEntity &>(*insert).m_blockName;
        // Tested first because inserts nested too deep also give a count above MaxDrawingEdges,
        // and the edge message would then hide the real reason.
        if (counter.NestedTooDeep()) {
            Refuse(QT_TRANSLATE_NOOP("QObject", "DXF drawing refused: the insert of block \"%1\" "
                                                "nests inserts deeper than %2 levels"),
                   {blockName, QString::number(DxfEdgeCounter::MaxInsertNesting)});
            return;
        }
        if (edges > DxfEdgeCounter::MaxDrawingEdges) {
            Refuse(QT_TRANSLATE_NOOP("QObject", "DXF drawing refused: the insert of block \"%1\" "
                                                "would make more than the %2 edges a part can have"),
                   {blockName, QString::number(DxfEdgeCounter::MaxDrawingEdges)});
            return;
        }
        if (copies > DxfEdgeCounter::MaxEntityCopies) {
            // The fixed format matters here: the default of six digits would show 1000000 as
            // 1e+06, while the 200000 above still fits.
            Refuse(QT_TRANSLATE_NOOP("QObject", "DXF drawing refused: the insert of block \"%1\" "
                                                "would place more than the %2 entities a part can have"),
                   {blockName, QString::number(DxfEdgeCounter::MaxEntityCopies, 'f', 0)});
            return;
        }
        ConvertReportingFailure(*insert);
    }
}

void DxfReader::Refuse(const char *p_source, const QStringList &p_values)
{
    m_refused = true;
    m_compound.Nullify();
    m_refusal = DxfProblems::Problem{QString::fromUtf8(p_source), p_values};
    DxfProblems::Post(m_refusal);
}

void DxfReader::NullifyWithoutEdges()
{
    if (!m_compound.IsNull() && !HasEdge(m_compound))
        m_compound.Nullify();
}

// TakeReport reads these fields in the same order, so both must change together. The fixed stream
// version keeps the encoding equal on both sides. A refusal is among m_problems as well, because
// Refuse posts it into the collector; TakeReport therefore posts the list and does not call Refuse
// for it.
std::string DxfReader::Report() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << m_endMarkerRead << m_refused << m_refusal.source << m_refusal.values
           << qint32(m_problems.size());
    for (const DxfProblems::Problem &problem : m_problems)
        stream << problem.source << problem.values;
    return std::string(bytes.constData(), size_t(bytes.size()));
}

void DxfReader::TakeReport(const std::string &p_report)
{
    const QByteArray bytes = QByteArray::fromRawData(p_report.data(), int(p_report.size()));
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    qint32 count = 0;
    stream >> m_endMarkerRead >> m_refused >> m_refusal.source >> m_refusal.values >> count;
    QVector<DxfProblems::Problem> problems;
    // The status ends the loop when the data runs out: a count of 5 followed by only two problems
    // stops at the third. Nothing is posted until the whole report has proved readable.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        DxfProblems::Problem problem;
        stream >> problem.source >> problem.values;
        problems.append(problem);
    }
    // Bytes left over count as damage too. Refuse then replaces whatever refusal was read, and
    // Failure looks at that before the end marker.
    if (stream.status() != QDataStream::Ok || !stream.atEnd()) {
        Refuse(QT_TRANSLATE_NOOP("QObject", "DXF file refused: %1"),
               {QObject::tr("The shape reader gave back a damaged answer.")});
        return;
    }
    for (const DxfProblems::Problem &problem : problems)
        DxfProblems::Post(problem);
}

void DxfReader::processCodeValuePair(unsigned int p_groupCode, const std::string &p_groupValue)
{
    m_leftOut.TakeGroup(p_groupCode, p_groupValue);
    // Any pair after the end marker would mean the marker was not the end.
    m_endMarkerRead = p_groupCode == 0 && p_groupValue == "EOF";
}

void DxfReader::ConvertReportingFailure(REntity &p_entity)
{
    DxfProblems::RunReportingFailure(p_entity.GetType(), [&] {
        p_entity.AddToCompound(m_builder, m_compound);
    });
}

void DxfReader::AddEntity(const QSharedPointer<REntity> &p_entity)
{
    if (m_currentBlock)
        m_currentBlock->m_entities.append(p_entity);
    else
        ConvertReportingFailure(*p_entity);
}

// The parser sets the extrusion anew for each record, so this is right only inside the callback of
// the entity concerned.
DxfGeometry::ObjectPlane DxfReader::CurrentObjectPlane()
{
    const double *direction = getExtrusion()->getDirection();
    return DxfGeometry::ObjectPlaneOf(direction[0], direction[1], direction[2]);
}

// A mirrored entity is changed in place: a centre at (5, 2) becomes (-5, 2). On false the entity
// is already counted as left out, and the caller just drops it.
bool DxfReader::TakeIntoDrawingPlane(REntity &p_entity, DxfGeometry::ObjectPlane p_plane)
{
    switch (p_plane) {
    case DxfGeometry::ObjectPlane::Drawing:
        return true;
    case DxfGeometry::ObjectPlane::MirroredInX:
        p_entity.Scale(gp::Origin(), -1.0, 1.0, 1.0);
        return true;
    case DxfGeometry::ObjectPlane::OutOfPlane:
        break;
    }
    m_leftOut.CountOffPlane(DxfProblems::KindName(p_entity.GetType()));
    return false;
}

void DxfReader::addLayer(const DL_LayerData &)
{
}

void DxfReader::addPoint(const DL_PointData &)
{
}

void DxfReader::add3dFace(const DL_3dFaceData &)
{
}

void DxfReader::addSolid(const DL_SolidData &)
{
}

void DxfReader::addBlock(const DL_BlockData &p_data)
{
    auto block = QSharedPointer<RBlockEntity>::create(BlockName(p_data.name), p_data.bpx,
                                                      p_data.bpy, p_data.bpz);
    // A block defined inside another becomes an entity of it and does not enter m_blocks. The
    // stack lets endBlock return to the outer block: after blocks A and B open and one endBlock,
    // entities go to A again.
    if (!m_blockStack.isEmpty())
        m_blockStack.last()->m_entities.append(block);
    else
        m_blocks->insert(block->m_name, block);
    m_blockStack.append(block);
    m_currentBlock = block;
}

void DxfReader::endBlock()
{
    if (m_blockStack.isEmpty())
        return;
    m_blockStack.removeLast();
    m_currentBlock = m_blockStack.isEmpty() ? QSharedPointer<RBlockEntity>() : m_blockStack.last();
}

void DxfReader::addLine(const DL_LineData &p_data)
{
    AddEntity(QSharedPointer<RLineEntity>::create(p_data.x1, p_data.y1, p_data.z1, p_data.x2,
                                                  p_data.y2, p_data.z2));
}

void DxfReader::addArc(const DL_ArcData &p_data)
{
    const auto arc = QSharedPointer<RArcEntity>::create(p_data.cx, p_data.cy, p_data.cz,
                                                        p_data.radius, DegreesToRadians(p_data.angle1),
                                                        DegreesToRadians(p_data.angle2));
    if (TakeIntoDrawingPlane(*arc, CurrentObjectPlane()))
        AddEntity(arc);
}

void DxfReader::addCircle(const DL_CircleData &p_data)
{
    const auto circle =
        QSharedPointer<RCircleEntity>::create(p_data.cx, p_data.cy, p_data.cz, p_data.radius);
    if (TakeIntoDrawingPlane(*circle, CurrentObjectPlane()))
        AddEntity(circle);
}

void DxfReader::addEllipse(const DL_EllipseData &p_data)
{
    // An ellipse stands in world coordinates; its extrusion only says which
    // way its parameter turns.  Seen from below, it is the mirror image of
    // the ellipse through the mirrored points, turning the usual way.
    const DxfGeometry::ObjectPlane plane = CurrentObjectPlane();
    // For an extrusion along -Z a centre x of 5 is stored as -5, and the mirror in
    // TakeIntoDrawingPlane brings it back to 5. The ellipse keeps its place while its parameter
    // runs the other way.
    const double side = plane == DxfGeometry::ObjectPlane::MirroredInX ? -1.0 : 1.0;
    const auto ellipse = QSharedPointer<REllipseEntity>::create(
        side * p_data.cx, p_data.cy, p_data.cz, side * p_data.mx, p_data.my, p_data.mz,
        p_data.ratio, p_data.angle1, p_data.angle2);
    if (TakeIntoDrawingPlane(*ellipse, plane))
        AddEntity(ellipse);
}

void DxfReader::addPolyline(const DL_PolylineData &p_data)
{
    m_pendingKind = Pending::Polyline;
    m_pendingPolyline = QSharedPointer<RPolylineEntity>::create(
        int(p_data.number), int(p_data.m), int(p_data.n), p_data.flags, p_data.elevation);
    const int meshFlags = RPolylineEntity::PolygonMesh | RPolylineEntity::PolyfaceMesh;
    // Counted here because TakeGroup takes each POLYLINE record as drawn; only the flags tell a
    // mesh apart.
    if ((p_data.flags & meshFlags) != 0)
        m_leftOut.CountNotDrawn(QStringLiteral("POLYLINE"));
    // A 3-D polyline and a mesh stand in world coordinates.
    const bool worldCoordinates = (p_data.flags & (RPolylineEntity::Polyline3d | meshFlags)) != 0;
    // Taken now and kept for endEntity, since the vertex records that follow set the extrusion
    // anew.
    m_pendingPolylinePlane =
        worldCoordinates ? DxfGeometry::ObjectPlane::Drawing : CurrentObjectPlane();
}

void DxfReader::addVertex(const DL_VertexData &p_data)
{
    if (m_pendingPolyline)
        m_pendingPolyline->m_vertices.append(
            RVertexEntity(p_data.x, p_data.y, p_data.z, p_data.bulge));
}

void DxfReader::addSpline(const DL_SplineData &p_data)
{
    m_pendingKind = Pending::Spline;
    m_pendingSpline = QSharedPointer<RSplineEntity>::create(
        int(p_data.degree), int(p_data.nKnots), int(p_data.nControl), int(p_data.nFit),
        p_data.flags, gp_Vec(p_data.tangentStartX, p_data.tangentStartY, p_data.tangentStartZ),
        gp_Vec(p_data.tangentEndX, p_data.tangentEndY, p_data.tangentEndZ));
}

void DxfReader::addControlPoint(const DL_ControlPointData &p_data)
{
    if (!m_pendingSpline)
        return;
    m_pendingSpline->m_controlPoints.append(gp_Pnt(p_data.x, p_data.y, p_data.z));
    m_pendingSpline->m_weights.append(p_data.w);
}

void DxfReader::addFitPoint(const DL_FitPointData &p_data)
{
    if (m_pendingSpline)
        m_pendingSpline->m_fitPoints.append(gp_Pnt(p_data.x, p_data.y, p_data.z));
}

void DxfReader::addKnot(const DL_KnotData &p_data)
{
    if (m_pendingSpline)
        m_pendingSpline->m_knots.append(p_data.k);
}

void DxfReader::endEntity()
{
    // A spline's points stand in world coordinates, so it needs no plane test. Resetting the kind
    // below makes a further endEntity add nothing.
    if (m_pendingKind == Pending::Spline)
        AddEntity(m_pendingSpline);
    else if (m_pendingKind == Pending::Polyline &&
             TakeIntoDrawingPlane(*m_pendingPolyline, m_pendingPolylinePlane))
        AddEntity(m_pendingPolyline);
    m_pendingKind = Pending::None;
}

void DxfReader::addText(const DL_TextData &p_data)
{
    AddEntity(QSharedPointer<RTextEntity>::create(
        p_data.ipx, p_data.ipy, p_data.ipz, p_data.apx, p_data.apy, p_data.apz, p_data.height,
        p_data.xScaleFactor, p_data.textGenerationFlags, p_data.hJustification,
        p_data.vJustification, p_data.text, p_data.style, DegreesToRadians(p_data.angle)));
}

void DxfReader::addInsert(const DL_InsertData &p_data)
{
    // The insert refers to the table weakly: the table holds blocks, which hold inserts, and a
    // strong pointer would close a cycle that is never freed.
    auto insert = QSharedPointer<RInsertEntity>::create(
        BlockName(p_data.name), p_data.ipx, p_data.ipy, p_data.ipz, p_data.sx, p_data.sy,
        p_data.sz, DegreesToRadians(p_data.angle), p_data.cols, p_data.rows, p_data.colSp,
        p_data.rowSp, m_blocks.toWeakRef());
    if (!TakeIntoDrawingPlane(*insert, CurrentObjectPlane()))
        return;
    // An insert in a block is counted and expanded with that block; a top-level one waits because
    // its block may stand later in the file.
    if (m_currentBlock)
        m_currentBlock->m_entities.append(insert);
    else
        m_deferredInserts.append(insert);
}

// The first reason that applies wins: refused, then incomplete, then without edges. An empty
// source means success, so a drawing that has edges but is not complete still fails.
DxfProblems::Problem DxfReader::Failure(const QString &p_path) const
{
    if (m_refused)
        return m_refusal;
    const char *source = nullptr;
    if (!IsComplete())
        source = QT_TRANSLATE_NOOP("QObject", "DXF file could not be read to its end: %1");
    else if (m_compound.IsNull())
        source = QT_TRANSLATE_NOOP("QObject", "DXF file holds nothing to cut: %1");
    if (source == nullptr)
        return {};
    return {QString::fromUtf8(source), {p_path}};
}

bool LoadDxfShape(const QString &p_path, TopoDS_Shape &p_shape)
{
    const DxfReader reader(p_path.toLocal8Bit().toStdString());
    // The shape is handed over even when false is returned, and may then hold the edges read
    // before the file broke off; the caller must go by the result.
    p_shape = reader.Shape();
    const DxfProblems::Problem failure = reader.Failure(p_path);
    if (failure.source.isEmpty())
        return true;
    // A refusal was posted with its reason.
    if (!reader.IsRefused())
        DxfProblems::Post(failure);
    return false;
}
