#pragma once

#include <QByteArray>
#include <QString>

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>

// The system's one door to IGES part files, and the rule that puts an imported
// model into the tube frame (tube axis Y, section in the XZ plane).

// The shape of all visible root entities of the file (a compound when there
// are several), or a null shape when the file cannot be read.  Reading is
// serialised process-wide: the exchange library is not used concurrently.
TopoDS_Shape readIgesShape(QString p_path);
// The same; on failure p_error (when given) receives a line for the operator,
// and p_resolution (when given) the resolution the file states, in the
// shape's unit (0 when it states none).
// The file is read in a separate process under a time-out: a file that hangs
// or crashes the exchange library is a failed read, not a dead program.
TopoDS_Shape readIgesShape(QString p_path, QString *p_error, double *p_resolution = nullptr);
// Why the content of an IGES file is not whole, for the operator: its
// terminate record must state as many start, global, directory and parameter
// records as it holds (trailing padding and 80-column records without line
// ends accepted).  Empty for a whole file.
QString IgesRecordCountProblem(const QByteArray &p_content);
constexpr int IgesRecordLength = 80;
constexpr int IgesSectionColumn = 72;

// Shows why a file was refused on the console in red (nothing when empty).
void ReportIgesFailure(const QString &p_error);
// The operator's line for a part whose shape the modelling library failed on
// while it was imported: it names the file and says its shape could not be
// read.  The library's own text goes to the day's log beside it, for whoever
// looks into the file; the operator could do nothing with it.
QString UnreadableIgesShape(const QString &p_path, const QString &p_libraryText);

// Turns the tube onto Y (direction 0: it lay along X, 2: along Z, anything
// else: along Y already) and moves it so that the box of its edges is centred
// on the Y axis and starts at y = 0.  A shape without edges is only turned.
TopoDS_Shape OrientImportedShape(TopoDS_Shape p_shape, int p_direction);

// Sizes across a tube beyond this belong to no tube a cutting machine holds
// (with a wide margin); such a model is refused before its section is read.
constexpr double MaxTubeSectionSize = 5000.0;
// Empty when the model can be a tube a machine holds, whichever way it lies;
// otherwise why not, for the operator.
QString UnholdableTubeReason(const TopoDS_Shape &p_shape);

// Writes the shape with the exchange library's default unit and B-rep mode;
// false when the shape could not be translated or the file not be written.
bool writeIgesShape(QString p_path, const TopoDS_Shape &p_shape);

// The box of all edges of the shape, computed on the exact curves (the quick
// box of a spline, as IGES files give circles, spreads over its poles), no gap.
Bnd_Box ShapeEdgeBox(const TopoDS_Shape &p_shape);
