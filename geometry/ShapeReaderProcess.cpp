#include "geometry/ShapeReaderProcess.h"

#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"

#include <QFileInfo>
#include <QProcess>
#include <Standard_Failure.hxx>
#include <TopoDS_Iterator.hxx>

#include <dlfcn.h>
#include <sstream>

namespace {

constexpr int BaseTimeoutMs = 30000;
constexpr int TimeoutMsPerMegabyte = 2000;
const char *const ReaderName = "shapereader";

// The two compounds the reader puts into its answer for a shape set.
bool SplitSetContents(const TopoDS_Shape &p_answer, ShapeSetContents &p_contents)
{
    if (p_answer.IsNull() || p_answer.ShapeType() != TopAbs_COMPOUND || p_answer.NbChildren() != 2)
        return false;
    TopoDS_Iterator parts(p_answer, Standard_False, Standard_False);
    const TopoDS_Shape shapes = parts.Value();
    parts.Next();
    const TopoDS_Shape locations = parts.Value();
    p_contents.shapes.clear();
    p_contents.locations.clear();
    p_contents.shapes.reserve(size_t(shapes.NbChildren()));
    for (TopoDS_Iterator it(shapes, Standard_False, Standard_False); it.More(); it.Next())
        p_contents.shapes.push_back(it.Value());
    for (TopoDS_Iterator it(locations, Standard_False, Standard_False); it.More(); it.Next())
        p_contents.locations.push_back(it.Value().Location());
    return true;
}

} // namespace

CShapeReaderProcess::CShapeReaderProcess(int p_timeoutMs) : m_timeoutMs(p_timeoutMs) {}

QString CShapeReaderProcess::ReaderPath()
{
    Dl_info library{};
    if (dladdr(reinterpret_cast<void *>(&CShapeReaderProcess::ReaderPath), &library) == 0 ||
        library.dli_fname == nullptr)
        return QString(ReaderName);
    return QFileInfo(QString::fromLocal8Bit(library.dli_fname)).canonicalPath() + "/" + ReaderName;
}

bool CShapeReaderProcess::ReadShapeSet(const std::string &p_text,
                                       const std::vector<std::string> &p_curveTexts,
                                       ShapeSetContents &p_contents)
{
    std::ostringstream input(std::ios::out | std::ios::binary);
    WriteRecord(input, p_text);
    for (const std::string &curve : p_curveTexts)
        WriteRecord(input, curve);
    const std::string bytes = input.str();
    TopoDS_Shape answer;
    if (!Run({"shape-set"}, bytes, bytes.size(), answer))
        return false;
    if (!SplitSetContents(answer, p_contents))
        return Fail("The shape reader gave back no shape set.");
    return true;
}

bool CShapeReaderProcess::ReadIgesFile(const QString &p_path, TopoDS_Shape &p_shape)
{
    return Run({"iges", p_path}, std::string(), size_t(QFileInfo(p_path).size()), p_shape);
}

int CShapeReaderProcess::TimeoutFor(size_t p_inputSize) const
{
    if (m_timeoutMs > 0)
        return m_timeoutMs;
    return BaseTimeoutMs + int(std::min<size_t>(p_inputSize >> 20, 100000)) * TimeoutMsPerMegabyte;
}

bool CShapeReaderProcess::Fail(const QString &p_reason)
{
    m_error = p_reason;
    return false;
}

bool CShapeReaderProcess::Run(const QStringList &p_arguments, const std::string &p_input,
                              size_t p_inputSize, TopoDS_Shape &p_shape)
{
    m_error.clear();
    QProcess reader;
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.start(ReaderPath(), p_arguments);
    if (!reader.waitForStarted())
        return Fail("The shape reader cannot be started: " + reader.errorString());
    if (!p_input.empty())
        reader.write(p_input.data(), qint64(p_input.size()));
    reader.closeWriteChannel();

    const int timeoutMs = TimeoutFor(p_inputSize);
    if (!reader.waitForFinished(timeoutMs)) {
        reader.kill();
        reader.waitForFinished();
        return Fail(QString("The shape reader did not finish within %1 s.").arg(timeoutMs / 1000.0));
    }
    if (reader.exitStatus() != QProcess::NormalExit)
        return Fail("The shape reader crashed on the data.");
    if (reader.exitCode() != 0)
        return Fail("The shape reader failed: " + QString::fromLocal8Bit(reader.readAllStandardError()));

    const QByteArray output = reader.readAllStandardOutput();
    std::vector<std::string> records;
    if (!SplitRecords(std::string(output.constData(), size_t(output.size())), records) ||
        records.size() != 1)
        return Fail("The shape reader gave back a damaged answer.");
    try {
        p_shape = BytesToShape(records.front());
    } catch (const Standard_Failure &failure) {
        return Fail(QString("The shape reader's answer cannot be read: ") + failure.GetMessageString());
    }
    return true;
}
