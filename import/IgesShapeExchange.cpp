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

// The 80-column records of the file: its lines, or, in a file written
// without line ends, its 80-byte pieces.
QList<QByteArray> IgesRecords(const QByteArray &p_text)
{
    QList<QByteArray> records;
    if (p_text.contains('\n')) {
        for (const QByteArray &line : p_text.split('\n'))
            if (!line.trimmed().isEmpty())
                records << (line.endsWith('\r') ? line.chopped(1) : line);
        return records;
    }
    for (int start = 0; start < p_text.size(); start += IgesRecordLength)
        records << p_text.mid(start, IgesRecordLength);
    return records;
}

char SectionOf(const QByteArray &p_record)
{
    return p_record.size() > IgesSectionColumn ? p_record.at(IgesSectionColumn) : '\0';
}

} // namespace

QString IgesRecordCountProblem(const QByteArray &p_content)
{
    int end = p_content.size();
    while (end > 0 && IsTrailingPadding(p_content.at(end - 1)))
        --end;
    const QList<QByteArray> records = IgesRecords(p_content.left(end));
    if (records.isEmpty() || SectionOf(records.last()) != 'T')
        return QObject::tr("it does not end with its terminate section");
    // The terminate record counts the start, global, directory and
    // parameter records in fields of 8 columns: a letter and 7 digits.
    const QByteArray &terminate = records.last();
    const char sections[] = {'S', 'G', 'D', 'P'};
    for (int i = 0; i < 4; ++i) {
        const QByteArray field = terminate.mid(8 * i, 8);
        bool isNumber = false;
        const int stated = field.mid(1).trimmed().toInt(&isNumber);
        if (field.isEmpty() || field.at(0) != sections[i] || !isNumber)
            return QObject::tr("its terminate record cannot be read");
        const int present = int(std::count_if(records.begin(), records.end(), [&](const QByteArray &r) {
            return SectionOf(r) == sections[i];
        }));
        if (present != stated)
            return QObject::tr("its terminate record states %1 records of section %2, the file holds %3")
                .arg(stated)
                .arg(QChar(sections[i]))
                .arg(present);
    }
    return QString();
}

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

QString UnholdableTubeReason(const TopoDS_Shape &p_shape)
{
    const Bnd_Box box = ShapeEdgeBox(p_shape);
    if (box.IsVoid())
        return QString();
    const gp_XYZ size = box.CornerMax().XYZ() - box.CornerMin().XYZ();
    double extents[3] = {size.X(), size.Y(), size.Z()};
    std::sort(extents, extents + 3);
    // Lying any way, the section spans at least the middle extent.
    if (extents[1] <= MaxTubeSectionSize)
        return QString();
    return QObject::tr("the model is %1 mm across, and no machine holds a tube wider than %2 mm.")
        .arg(extents[1], 0, 'f', 0)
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
