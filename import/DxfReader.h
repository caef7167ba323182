#pragma once

#include "import/DxfGeometry.h"
#include "import/DxfLeftOutEntities.h"
#include "import/DxfProblems.h"
#include "import/RBlockEntity.h"

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <dl_creationadapter.h>

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>
#include <string>

class DL_Dxf;
class RPolylineEntity;
class RSplineEntity;
class TopoDS_Shape;

// Reads a DXF drawing into one compound of edges, all in its constructor.
// Lines, arcs, circles, ellipses, polylines with bulges, splines, blocks and
// inserts are drawn; layers, colours, line types and units are ignored.
// Arcs, circles, 2-D polylines and inserts are placed by their object
// coordinate system, and ellipses turn by their extrusion direction: one
// whose extrusion is -Z lands mirrored in X, one not along Z at all cannot
// lie in the drawing's plane and is left out.  Every entity left out (of a
// kind that is not drawn, or off the plane) is counted, and the counts by
// kind are posted in one line.
//
// The compound holds the edges of the entities outside blocks in file order,
// then those of the inserts outside blocks, expanded once the whole file is
// read.  An entity that cannot be drawn is posted to the console and left
// out; the rest of the drawing is kept.  A drawing whose inserts would make
// more edges than DxfEdgeCounter::MaxDrawingEdges is refused whole, with a
// message naming the insert.
//
// The parser is not safe on hostile files (a damaged file can make it write
// past its buffers or allocate without end), so the program's reader hands
// the file to the shape reader process (CShapeReaderProcess), which reads it
// with a reader made InThisProcess and hands back the edges and the
// problems met; those are posted here.  A crash, time-out or memory
// exhaustion there is a refusal of the drawing, posted to the console.
class DxfReader : public DL_CreationAdapter
{
public:
    // Reads the bytes of a drawing in the calling process: for the shape
    // reader process and for fuzzing only.  Problems are kept, not posted.
    struct InThisProcess
    {
    };

    // The path in the local 8-bit encoding.
    explicit DxfReader(const std::string &p_fileName);
    DxfReader(const std::string &p_content, InThisProcess);
    ~DxfReader() override;

    DxfReader(const DxfReader &) = delete;
    DxfReader &operator=(const DxfReader &) = delete;

    // Null when the drawing gave no edge.
    TopoDS_Compound Shape() const { return m_compound; }
    // Whether the file could be opened and was read through to its end marker.
    bool IsComplete() const { return m_opened && m_endMarkerRead && !m_refused; }
    // Whether the drawing was refused whole (the refusal was posted).
    bool IsRefused() const { return m_refused; }
    // Why the drawing gives nothing to cut, for the operator (the file named
    // by the path): refused, cut short or without an edge.  An empty source
    // when it was read to its end and gave edges.
    DxfProblems::Problem Failure(const QString &p_path) const;
    // The problems met by a reader made InThisProcess.
    const QVector<DxfProblems::Problem> &Problems() const { return m_problems; }

    // What a reader made InThisProcess hands back to the program: its flags
    // and problems (the edges travel in the modelling library's binary form).
    std::string Report() const;

    void addLayer(const DL_LayerData &p_data) override;
    void addBlock(const DL_BlockData &p_data) override;
    void endBlock() override;
    void addPoint(const DL_PointData &p_data) override;
    void addLine(const DL_LineData &p_data) override;
    void addArc(const DL_ArcData &p_data) override;
    void addCircle(const DL_CircleData &p_data) override;
    void addEllipse(const DL_EllipseData &p_data) override;
    void addPolyline(const DL_PolylineData &p_data) override;
    void addVertex(const DL_VertexData &p_data) override;
    void addSpline(const DL_SplineData &p_data) override;
    void addControlPoint(const DL_ControlPointData &p_data) override;
    void addFitPoint(const DL_FitPointData &p_data) override;
    void addKnot(const DL_KnotData &p_data) override;
    void addInsert(const DL_InsertData &p_data) override;
    void add3dFace(const DL_3dFaceData &p_data) override;
    void addSolid(const DL_SolidData &p_data) override;
    void addText(const DL_TextData &p_data) override;
    void endEntity() override;
    void processCodeValuePair(unsigned int p_groupCode, const std::string &p_groupValue) override;

    std::unique_ptr<DL_Dxf> m_dxf;
    TopoDS_Compound m_compound;
    BRep_Builder m_builder;

private:
    enum class Pending { None, Polyline, Spline };

    void AddEntity(const QSharedPointer<REntity> &p_entity);
    // The plane of the entity whose record the parser has just read.
    DxfGeometry::ObjectPlane CurrentObjectPlane();
    // Takes the entity from its object coordinate system into the drawing's;
    // false, the entity counted as left out, when it cannot lie in its plane.
    bool TakeIntoDrawingPlane(REntity &p_entity, DxfGeometry::ObjectPlane p_plane);
    void ConvertReportingFailure(REntity &p_entity);
    void Parse(const std::string &p_content);
    void ParseFromMemoryFile(const std::string &p_content);
    void ExpandDeferredInserts();
    void ReadInReaderProcess(const std::string &p_fileName);
    void TakeReport(const std::string &p_report);
    void Refuse(const char *p_source, const QStringList &p_values);
    void NullifyWithoutEdges();

    Pending m_pendingKind = Pending::None;
    QSharedPointer<RPolylineEntity> m_pendingPolyline;
    DxfGeometry::ObjectPlane m_pendingPolylinePlane = DxfGeometry::ObjectPlane::Drawing;
    QSharedPointer<RSplineEntity> m_pendingSpline;
    // Shared with the inserts, which look their blocks up in it.
    QSharedPointer<RBlockTable> m_blocks;
    QSharedPointer<RBlockEntity> m_currentBlock;
    QVector<QSharedPointer<REntity>> m_deferredInserts;
    QVector<QSharedPointer<RBlockEntity>> m_blockStack;
    bool m_opened = false;
    bool m_endMarkerRead = false;
    bool m_refused = false;
    // Why the drawing was refused.
    DxfProblems::Problem m_refusal;
    QVector<DxfProblems::Problem> m_problems;
    DxfLeftOutEntities m_leftOut;
};

// Loads a drawing into the shape.  False, with the reason posted to the
// console, when the file cannot be read, is cut short, is refused or yields
// no edge.
bool LoadDxfShape(const QString &p_path, TopoDS_Shape &p_shape);
