#include "geometry/ShapeReaderProcess.h"

#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"

#include <BRepTools_ShapeSet.hxx>
#include <QFileInfo>
#include <QProcess>
#include <Standard_Failure.hxx>

#include <dlfcn.h>
#include <sstream>

namespace {

constexpr int BaseTimeoutMs = 30000;
constexpr int TimeoutMsPerMegabyte = 2000;
const char *const ReaderName = "shapereader";

// The number of locations in the set's table, from the count its writer
// puts first ("Locations <n>"): the table itself offers no count.
int LocationCount(const BRepTools_ShapeSet &p_set)
{
    std::ostringstream text;
    p_set.Locations().Write(text);
    std::istringstream header(text.str());
    std::string word;
    int count = -1;
    if (!(header >> word >> count) || word != "Locations" || count < 0)
        return -1;
    return count;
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

bool CShapeReaderProcess::CheckShapeSet(const std::string &p_text, const std::string *p_binaryShape,
                                        const std::vector<std::string> &p_curveTexts)
{
    std::ostringstream input(std::ios::out | std::ios::binary);
    WriteRecord(input, p_text);
    if (p_binaryShape)
        WriteRecord(input, *p_binaryShape);
    for (const std::string &curve : p_curveTexts)
        WriteRecord(input, curve);
    const std::string bytes = input.str();
    // The reader only checks that every read finishes; the same bytes are
    // then read here, which costs less than handing the shapes back.
    QByteArray answer;
    const QStringList arguments =
        p_binaryShape ? QStringList{"shape-set", "body"} : QStringList{"shape-set"};
    return Run(arguments, bytes, bytes.size(), answer);
}

bool CShapeReaderProcess::ReadShapeSet(const std::string &p_text,
                                       const std::vector<std::string> &p_curveTexts,
                                       ShapeSetContents &p_contents)
{
    return CheckShapeSet(p_text, nullptr, p_curveTexts) && ReadCheckedShapeSet(p_text, p_contents);
}

bool CShapeReaderProcess::ReadShapeSet(const std::string &p_text, const std::string &p_binaryShape,
                                       const std::vector<std::string> &p_curveTexts,
                                       ShapeSetContents &p_contents, TopoDS_Shape &p_body)
{
    if (!CheckShapeSet(p_text, &p_binaryShape, p_curveTexts) ||
        !ReadCheckedShapeSet(p_text, p_contents))
        return false;
    try {
        p_body = BytesToShape(p_binaryShape);
    } catch (const Standard_Failure &failure) {
        return Fail(QString("The modelling library refused the body shape: ") +
                    failure.GetMessageString());
    }
    return true;
}

bool CShapeReaderProcess::ReadCheckedShapeSet(const std::string &p_text, ShapeSetContents &p_contents)
{
    p_contents.shapes.clear();
    p_contents.locations.clear();
    try {
        BRepTools_ShapeSet set(Standard_True);
        set.SetFormatNb(2);
        ShapeSetFromText(p_text, set);
        p_contents.shapes.reserve(size_t(set.NbShapes()));
        for (int i = 1; i <= set.NbShapes(); ++i) {
            if (set.Shape(i).IsNull())
                return Fail(QString("Shape %1 of the shape set is empty.").arg(i));
            p_contents.shapes.push_back(set.Shape(i));
        }
        const int locationCount = LocationCount(set);
        if (locationCount < 0)
            return Fail("The location table of the shape set cannot be counted.");
        for (int i = 1; i <= locationCount; ++i)
            p_contents.locations.push_back(set.Locations().Location(i));
    } catch (const Standard_Failure &failure) {
        return Fail(QString("The modelling library refused the shape set: ") + failure.GetMessageString());
    }
    return true;
}

bool CShapeReaderProcess::ReadIgesFile(const QString &p_path, TopoDS_Shape &p_shape)
{
    QByteArray answer;
    if (!Run({"iges", p_path}, std::string(), size_t(QFileInfo(p_path).size()), answer))
        return false;
    std::vector<std::string> records;
    if (!SplitRecords(std::string(answer.constData(), size_t(answer.size())), records) ||
        records.size() != 1)
        return Fail("The shape reader gave back a damaged answer.");
    return ShapeFromAnswer(records.front(), p_shape);
}

bool CShapeReaderProcess::ReadDxfDrawing(const std::string &p_content, TopoDS_Shape &p_shape,
                                         std::string &p_report)
{
    std::ostringstream input(std::ios::out | std::ios::binary);
    WriteRecord(input, p_content);
    QByteArray answer;
    if (!Run({"dxf"}, input.str(), p_content.size(), answer))
        return false;
    std::vector<std::string> records;
    if (!SplitRecords(std::string(answer.constData(), size_t(answer.size())), records) ||
        records.size() != 2)
        return Fail("The shape reader gave back a damaged answer.");
    p_report = records[1];
    return ShapeFromAnswer(records[0], p_shape);
}

bool CShapeReaderProcess::ShapeFromAnswer(const std::string &p_bytes, TopoDS_Shape &p_shape)
{
    try {
        p_shape = BytesToShape(p_bytes);
    } catch (const Standard_Failure &failure) {
        return Fail(QString("The shape reader's answer cannot be read: ") + failure.GetMessageString());
    }
    return true;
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
                              size_t p_inputSize, QByteArray &p_answer)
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

    p_answer = reader.readAllStandardOutput();
    return true;
}
