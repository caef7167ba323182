#include "import/IgesShapeExchange.h"

#include "Tools/SysMessenger.h"
#include "geometry/ShapeReaderProcess.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Bnd_Box.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Static.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>

#include <QColor>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

TopoDS_Shape readIgesShape(QString p_path)
{
    return readIgesShape(p_path, nullptr);
}

namespace {

// A file cut short still reads, as the part up to the cut: its last record
// must be the terminate section ("T" in column 73).
bool EndsWithTerminateSection(const QString &p_path)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.seek(std::max<qint64>(0, file.size() - 400));
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const QByteArray record = line->trimmed();
        if (record.isEmpty())
            continue;
        return line->size() > 72 && line->at(72) == 'T';
    }
    return false;
}

} // namespace

TopoDS_Shape readIgesShape(QString p_path, QString *p_error)
{
    static QMutex readMutex(QMutex::NonRecursive);
    QMutexLocker lock(&readMutex);
    // The exchange library crashes on some damaged files: it reads them in a
    // process of its own, so such a file costs that process, not the program.
    CShapeReaderProcess reader;
    TopoDS_Shape shape;
    if (!reader.ReadIgesFile(p_path, shape)) {
        if (p_error)
            *p_error = QStringLiteral("Can't read the IGES file %1: %2").arg(p_path, reader.ErrorText());
        return TopoDS_Shape();
    }
    if (!EndsWithTerminateSection(p_path)) {
        if (p_error)
            *p_error = QStringLiteral("The IGES file %1 is incomplete: it does not end with its "
                                      "terminate section.").arg(p_path);
        return TopoDS_Shape();
    }
    if (shape.IsNull() && p_error)
        *p_error = QStringLiteral("The IGES file %1 holds no visible shape.").arg(p_path);
    return shape;
}

void ReportIgesFailure(const QString &p_error)
{
    if (!p_error.isEmpty())
        CSysMessenger::GetInstance()->OutputMsg(p_error, QColor(230, 0, 0), 0, 0, false, true);
}

namespace {

gp_Trsf RotationOntoY(int p_direction)
{
    gp_Trsf rotation;
    if (p_direction == 0)
        rotation.SetRotation(gp::OZ(), M_PI / 2);
    else if (p_direction == 2)
        rotation.SetRotation(gp::OX(), -M_PI / 2);
    return rotation;
}

} // namespace

Bnd_Box ShapeEdgeBox(const TopoDS_Shape &p_shape)
{
    Bnd_Box box;
    for (TopExp_Explorer edges(p_shape, TopAbs_EDGE); edges.More(); edges.Next())
        BRepBndLib::AddOptimal(edges.Current(), box, false, false);
    box.SetGap(0);
    return box;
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
            QStringLiteral("Fail to save the IGES file %1").arg(p_path), QColor(230, 0, 0), 0, 0,
            false, true);
    return written;
}
