#include "import/IgesShapeExchange.h"

#include "Tools/SysLogger.h"
#include "Tools/SysMessenger.h"
#include "geometry/ShapeReaderProcess.h"

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Bnd_Box.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Static.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Poly_Polygon3D.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cstring>
#include <vector>

#include <QColor>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>

TopoDS_Shape readIgesShape(QString p_path)
{
    return readIgesShape(p_path, nullptr);
}

namespace {

// Bytes some systems add after the last record: end-of-file marks, NUL
// padding, spaces and line ends.
bool IsTrailingPadding(char p_byte)
{
    return p_byte == '\x1a' || p_byte == '\0' || p_byte == ' ' || p_byte == '\r' || p_byte == '\n';
}

// A record of nothing but white space (as QByteArray::trimmed sees it).
bool IsBlankRecord(const char *p_start, int p_length)
{
    return std::all_of(p_start, p_start + p_length, [](char p_byte) {
        return p_byte == ' ' || (p_byte >= '\t' && p_byte <= '\r');
    });
}

// Calls p_visit(start, length) for each 80-column record of the first p_end
// bytes: each line that is not blank (without a carriage return at its end),
// or, in a file written without line ends, each 80-byte piece.  The records
// are only looked at, never copied: a file of a large part holds some
// hundred thousand of them.
template <class Visit>
void ForEachIgesRecord(const QByteArray &p_text, int p_end, Visit p_visit)
{
    const char *data = p_text.constData();
    if (std::memchr(data, '\n', size_t(p_end)) == nullptr) {
        for (int start = 0; start < p_end; start += IgesRecordLength)
            p_visit(start, std::min(IgesRecordLength, p_end - start));
        return;
    }
    for (int start = 0; start <= p_end;) {
        const void *newline = std::memchr(data + start, '\n', size_t(p_end - start));
        const int stop = newline ? int(static_cast<const char *>(newline) - data) : p_end;
        int length = stop - start;
        if (!IsBlankRecord(data + start, length)) {
            if (data[start + length - 1] == '\r')
                --length;
            p_visit(start, length);
        }
        start = stop + 1;
    }
}

} // namespace

QString IgesRecordCountProblem(const QByteArray &p_content)
{
    int end = p_content.size();
    while (end > 0 && IsTrailingPadding(p_content.at(end - 1)))
        --end;
    // The terminate record counts the start, global, directory and
    // parameter records in fields of 8 columns: a letter and 7 digits.
    const char sections[] = {'S', 'G', 'D', 'P'};
    int present[4] = {0, 0, 0, 0};
    int lastStart = -1;
    int lastLength = 0;
    ForEachIgesRecord(p_content, end, [&](int p_start, int p_length) {
        lastStart = p_start;
        lastLength = p_length;
        if (p_length <= IgesSectionColumn)
            return;
        const char *section = std::find(sections, sections + 4, p_content.at(p_start + IgesSectionColumn));
        if (section != sections + 4)
            ++present[section - sections];
    });
    if (lastStart < 0 || lastLength <= IgesSectionColumn || p_content.at(lastStart + IgesSectionColumn) != 'T')
        return QObject::tr("it does not end with its terminate section");
    const QByteArray terminate = p_content.mid(lastStart, lastLength);
    for (int i = 0; i < 4; ++i) {
        const QByteArray field = terminate.mid(8 * i, 8);
        bool isNumber = false;
        const int stated = field.mid(1).trimmed().toInt(&isNumber);
        if (field.isEmpty() || field.at(0) != sections[i] || !isNumber)
            return QObject::tr("its terminate record cannot be read");
        if (present[i] != stated)
            return QObject::tr("its terminate record states %1 records of section %2, the file holds %3")
                .arg(stated)
                .arg(QChar(sections[i]))
                .arg(present[i]);
    }
    return QString();
}

TopoDS_Shape readIgesShape(QString p_path, QString *p_error, double *p_resolution)
{
    static QMutex readMutex(QMutex::NonRecursive);
    QMutexLocker lock(&readMutex);
    // The exchange library crashes on some damaged files: it reads them in a
    // process of its own, so such a file costs that process, not the program.
    CShapeReaderProcess reader;
    TopoDS_Shape shape;
    if (!reader.ReadIgesFile(p_path, shape, p_resolution)) {
        if (p_error)
            *p_error = QObject::tr("Can't read the IGES file %1: %2").arg(p_path, reader.ErrorText());
        return TopoDS_Shape();
    }
    // A file cut short still reads, as the part up to the cut.
    QFile file(p_path);
    const QString problem = file.open(QIODevice::ReadOnly)
                                ? IgesRecordCountProblem(file.readAll())
                                : QObject::tr("it cannot be opened");
    if (!problem.isEmpty()) {
        if (p_error)
            *p_error = QObject::tr("The IGES file %1 is incomplete: %2.").arg(p_path, problem);
        return TopoDS_Shape();
    }
    if (shape.IsNull() && p_error)
        *p_error = QObject::tr("The IGES file %1 holds no visible shape.").arg(p_path);
    return shape;
}

void ReportIgesFailure(const QString &p_error)
{
    if (!p_error.isEmpty())
        CSysMessenger::GetInstance()->OutputMsg(p_error, QColor(230, 0, 0), 0, 0, false, true);
}

QString UnreadableIgesShape(const QString &p_path, const QString &p_libraryText)
{
    CSysLogger::Write(QStringLiteral("IGES import of %1 stopped in the modelling library: %2")
                          .arg(p_path, p_libraryText));
    return QObject::tr("The shape in the IGES file %1 could not be read.").arg(p_path);
}

namespace {

// Below the largest section by more than this, the quick box decides alone.
constexpr double HoldableCheckMargin = 1.0;

gp_Trsf RotationOntoY(int p_direction)
{
    gp_Trsf rotation;
    if (p_direction == 0)
        rotation.SetRotation(gp::OZ(), M_PI / 2);
    else if (p_direction == 2)
        rotation.SetRotation(gp::OX(), -M_PI / 2);
    return rotation;
}

// Beyond what rounding and the exact box's own small widening could add: a
// pole box this far inside the box found so far cannot widen it.
constexpr double PoleBoxMargin = 1e-4;

// An edge on a spline and the box of the spline's poles.
struct SplineEdgeBox
{
    TopoDS_Edge edge;
    Bnd_Box poles;
    double slack = 0.0;
};

// The box of the poles of the edge's spline curve, placed as the edge is;
// false for an edge on another curve, without curve, or with a polygon (which
// the library's box may take instead of the curve).  A spline lies within its
// poles, so the edge's exact box lies within this one.
bool SplinePolesBox(const TopoDS_Edge &p_edge, Bnd_Box &p_box)
{
    TopLoc_Location location;
    if (!BRep_Tool::Polygon3D(p_edge, location).IsNull())
        return false;
    double first = 0.0;
    double last = 0.0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(p_edge, location, first, last);
    while (const Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
        curve = trimmed->BasisCurve();
    const gp_Trsf &placement = location.Transformation();
    if (const Handle(Geom_BSplineCurve) spline = Handle(Geom_BSplineCurve)::DownCast(curve)) {
        for (const gp_Pnt &pole : spline->Poles())
            p_box.Add(pole.Transformed(placement));
        return true;
    }
    if (const Handle(Geom_BezierCurve) bezier = Handle(Geom_BezierCurve)::DownCast(curve)) {
        for (const gp_Pnt &pole : bezier->Poles())
            p_box.Add(pole.Transformed(placement));
        return true;
    }
    return false;
}

// How far inside the sides of p_all the box lies, at its nearest side.
double SlackInside(const Bnd_Box &p_box, const Bnd_Box &p_all)
{
    const gp_XYZ low = p_box.CornerMin().XYZ() - p_all.CornerMin().XYZ();
    const gp_XYZ high = p_all.CornerMax().XYZ() - p_box.CornerMax().XYZ();
    return std::min({low.X(), low.Y(), low.Z(), high.X(), high.Y(), high.Z()});
}

} // namespace

// The exact box of the edges is the union of each edge's exact box; the exact
// box of an edge costs an optimisation over its curve, most of the shape's
// recognition on a part with many holes.  An edge on a spline whose pole box
// lies inside the union found so far cannot widen it and is passed over: the
// result is the same union, to the last bit.  The splines reaching furthest
// out are taken first, so the union is wide early.  Each edge counts once,
// however many faces share it.
Bnd_Box ShapeEdgeBox(const TopoDS_Shape &p_shape)
{
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(p_shape, TopAbs_EDGE, edges);
    Bnd_Box box;
    Bnd_Box allPoles;
    std::vector<SplineEdgeBox> splines;
    for (int i = 1; i <= edges.Extent(); ++i) {
        SplineEdgeBox spline;
        spline.edge = TopoDS::Edge(edges(i));
        if (!SplinePolesBox(spline.edge, spline.poles)) {
            BRepBndLib::AddOptimal(spline.edge, box, false, false);
            continue;
        }
        allPoles.Add(spline.poles);
        splines.push_back(spline);
    }
    for (SplineEdgeBox &spline : splines)
        spline.slack = SlackInside(spline.poles, allPoles);
    std::stable_sort(splines.begin(), splines.end(),
                     [](const SplineEdgeBox &p_a, const SplineEdgeBox &p_b) { return p_a.slack < p_b.slack; });
    for (SplineEdgeBox &spline : splines) {
        spline.poles.Enlarge(PoleBoxMargin);
        if (!box.IsVoid() && SlackInside(spline.poles, box) >= 0.0)
            continue;
        BRepBndLib::AddOptimal(spline.edge, box, false, false);
    }
    box.SetGap(0);
    return box;
}

namespace {

// How far a shape spans across, lying any way: the middle extent of its box.
double MiddleExtent(const Bnd_Box &p_box)
{
    const gp_XYZ size = p_box.CornerMax().XYZ() - p_box.CornerMin().XYZ();
    double extents[3] = {size.X(), size.Y(), size.Z()};
    std::sort(extents, extents + 3);
    return extents[1];
}

// A box of the edges that holds the optimal one (the curves' poles, with the
// edges' tolerances), at a fraction of its cost.
Bnd_Box ShapeEdgeOuterBox(const TopoDS_Shape &p_shape)
{
    Bnd_Box box;
    for (TopExp_Explorer edges(p_shape, TopAbs_EDGE); edges.More(); edges.Next())
        BRepBndLib::Add(edges.Current(), box, false);
    return box;
}

} // namespace

QString UnholdableTubeReason(const TopoDS_Shape &p_shape)
{
    // Every extent of the optimal box is at most that of a box around it, so
    // a shape whose outer box fits fits; the margin keeps the optimal box's
    // own rounding out of the answer.
    const Bnd_Box outer = ShapeEdgeOuterBox(p_shape);
    if (!outer.IsVoid() && MiddleExtent(outer) <= MaxTubeSectionSize - HoldableCheckMargin)
        return QString();
    const Bnd_Box box = ShapeEdgeBox(p_shape);
    if (box.IsVoid())
        return QString();
    // Lying any way, the section spans at least the middle extent.
    const double across = MiddleExtent(box);
    if (across <= MaxTubeSectionSize)
        return QString();
    return QObject::tr("the model is %1 mm across, and no machine holds a tube wider than %2 mm.")
        .arg(across, 0, 'f', 0)
        .arg(MaxTubeSectionSize, 0, 'f', 0);
}

TopoDS_Shape OrientImportedShape(TopoDS_Shape p_shape, int p_direction)
{
    const TopoDS_Shape turned =
        BRepBuilderAPI_Transform(p_shape, RotationOntoY(p_direction), false).Shape();
    const Bnd_Box box = ShapeEdgeBox(turned);
    if (box.IsVoid())
        return turned;
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    gp_Trsf move;
    move.SetTranslation(gp_Vec(-(xmin + xmax) / 2, -ymin, -(zmin + zmax) / 2));
    return BRepBuilderAPI_Transform(turned, move, false).Shape();
}

bool writeIgesShape(QString p_path, const TopoDS_Shape &p_shape)
{
    IGESControl_Controller::Init();
    IGESControl_Writer writer(Interface_Static::CVal("XSTEP.iges.unit"),
                              Interface_Static::IVal("XSTEP.iges.writebrep.mode"));
    // The save command does not look at the result: the operator learns of a
    // failed save here, not from a file that silently never appeared.
    const bool translated = writer.AddShape(p_shape);
    writer.ComputeModel();
    const bool written = translated && writer.Write(p_path.toUtf8().constData(), false);
    if (!written)
        CSysMessenger::GetInstance()->OutputMsg(
            QObject::tr("Fail to save the IGES file %1").arg(p_path), QColor(230, 0, 0), 0, 0,
            false, true);
    return written;
}
