#pragma once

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
// Lines, arcs, circles, ellipses, polylines with bulges, splines, texts,
// blocks and inserts are read; every other entity, layers, colours, line
// types and units are ignored, and coordinates are taken as they stand.
//
// The compound holds the edges of the entities outside blocks in file order,
// then those of the inserts outside blocks, expanded once the whole file is
// read.  An entity that cannot be drawn is posted to the console and left
// out; the rest of the drawing is kept.
class DxfReader : public DL_CreationAdapter
{
public:
    // The path in the local 8-bit encoding.
    explicit DxfReader(const std::string &p_fileName);
    ~DxfReader() override;

    DxfReader(const DxfReader &) = delete;
    DxfReader &operator=(const DxfReader &) = delete;

    TopoDS_Compound Shape() const { return m_compound; }
    // Whether the file could be opened and was read through to its end marker.
    bool IsComplete() const { return m_opened && m_endMarkerRead; }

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
    void ConvertReportingFailure(REntity &p_entity);
    void ReadFile(const std::string &p_fileName);

    Pending m_pendingKind = Pending::None;
    QSharedPointer<RPolylineEntity> m_pendingPolyline;
    QSharedPointer<RSplineEntity> m_pendingSpline;
    // Shared with the inserts, which look their blocks up in it.
    QSharedPointer<RBlockTable> m_blocks;
    QSharedPointer<RBlockEntity> m_currentBlock;
    QVector<QSharedPointer<REntity>> m_deferredInserts;
    QVector<QSharedPointer<RBlockEntity>> m_blockStack;
    bool m_opened = false;
    bool m_endMarkerRead = false;
};

// Loads a drawing into the shape.  False, with the reason posted to the
// console, when the file cannot be read, is cut short or yields no edge.
bool LoadDxfShape(const QString &p_path, TopoDS_Shape &p_shape);
