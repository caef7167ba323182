/*
 * Sends shape data to a shape reader process over a CShapeReaderChannel and turns the answer back
 * into shapes. Shape sets are framed as records and come back as a stream through a
 * CShapeSetArrival; IGES and DXF reads get a whole answer from ReadKept or ReadOnce, which
 * ShapeFromAnswer decodes. Each of these reads clears m_error before it asks for a channel, and a
 * false return leaves the reason there. A pooled channel is released only after a complete answer;
 * on every other path it is destroyed with its owner.
 */
#include "geometry/ShapeReaderProcess.h"

#include "geometry/ShapeReaderChannel.h"
#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"
#include "geometry/ShapeSetArrival.h"

#include <QByteArray>
#include <QFileInfo>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <memory>

namespace {

// Shared by all objects and atomic, since reads on several threads may load it while
// SetBaseTimeoutMs replaces it.
std::atomic<int> baseTimeoutMs{30000};
constexpr int TimeoutMsPerMegabyte = 2000;
const char *const ReaderName = "shapereader";

} // namespace

CShapeReaderProcess::CShapeReaderProcess(int p_timeoutMs) : m_timeoutMs(p_timeoutMs) {}

QString CShapeReaderProcess::ReaderPath()
{
    // The address of a function in this library lets dladdr name the library file that was loaded,
    // whatever the working directory is. When that fails, the bare name is all that is returned.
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
    std::unique_ptr<CShapeSetArrival> arrival;
    if (!StartShapeSetRead(p_text, nullptr, p_curveTexts, p_contents, nullptr, arrival))
        return false;
    const bool whole = arrival->Finish(m_error);
    // The arrival is destroyed on return; a pointer left here would make a later ArrivedShape call
    // Await on a dead object.
    p_contents.arrival = nullptr;
    return whole;
}

bool CShapeReaderProcess::StartShapeSetRead(const std::string &p_text, const std::string &p_binaryShape,
                                            const std::vector<std::string> &p_curveTexts,
                                            ShapeSetContents &p_contents, TopoDS_Shape &p_body,
                                            std::unique_ptr<CShapeSetArrival> &p_arrival)
{
    return StartShapeSetRead(p_text, &p_binaryShape, p_curveTexts, p_contents, &p_body, p_arrival);
}

bool CShapeReaderProcess::StartShapeSetRead(const std::string &p_text, const std::string *p_binaryShape,
                                            const std::vector<std::string> &p_curveTexts,
                                            ShapeSetContents &p_contents, TopoDS_Shape *p_body,
                                            std::unique_ptr<CShapeSetArrival> &p_arrival)
{
    m_error.clear();
    // Destroying an earlier arrival waits for its reading task, which may still be writing into
    // the contents that Begin is about to replace.
    p_arrival.reset();
    // A part's shape text runs to megabytes: framed without regrowing.
    size_t size = RecordHeaderBytes + p_text.size();
    if (p_binaryShape)
        size += RecordHeaderBytes + p_binaryShape->size();
    for (const std::string &curve : p_curveTexts)
        size += RecordHeaderBytes + curve.size();
    std::string bytes;
    // For a text of 100 bytes, no body and curves of 20 and 30 bytes this is 108 + 28 + 38 = 174,
    // exactly what the appends fill.
    bytes.reserve(size);
    // Records carry a length but no kind, so their order matters: text, body if there is one, then
    // curves. The command sent below tells whether the second record is a body.
    AppendRecord(bytes, p_text);
    if (p_binaryShape)
        AppendRecord(bytes, *p_binaryShape);
    for (const std::string &curve : p_curveTexts)
        AppendRecord(bytes, curve);

    std::unique_ptr<CShapeReaderChannel> reader = CShapeReaderChannel::Acquire(m_error);
    if (!reader || !reader->BeginStream(p_binaryShape ? "shape-set body" : "shape-set", bytes,
                                        TimeoutFor(bytes.size()), m_error))
        return false;
    // The reader is kept for the next read only once its answer was read to
    // the end; otherwise it ends with the arrival.
    auto channel = std::make_shared<std::unique_ptr<CShapeReaderChannel>>(std::move(reader));
    // std::function needs copyable callables, so both lambdas share the unique_ptr through a
    // shared_ptr. The second one moves the channel out, so no record may be asked for after it has
    // run.
    auto arrival = std::make_unique<CShapeSetArrival>(
        [channel](std::string &p_record, QString &p_error) { return (*channel)->NextRecord(p_record, p_error); },
        [channel] { CShapeReaderChannel::Release(std::move(*channel)); });
    // Every shape of a text takes more than a byte of it: a hand-back that
    // claims more cannot be one of this text.
    if (!arrival->Begin(p_contents, p_body, p_text.size(), m_error))
        return false;
    // Handed over only after Begin succeeded. The move leaves the object at its address, which
    // p_contents.arrival and the posted task already hold.
    p_arrival = std::move(arrival);
    return true;
}

bool CShapeReaderProcess::ReadIgesFile(const QString &p_path, TopoDS_Shape &p_shape,
                                       double *p_resolution)
{
    std::vector<std::string> answer;
    // The request holds only the path, so the time-out is derived from the size of the file
    // instead.
    if (!ReadKept("iges", p_path.toLocal8Bit().toStdString(), size_t(QFileInfo(p_path).size()), answer))
        return false;
    bool isNumber = false;
    // The answer must be two records, the shape and the resolution as text. A wrong count leaves
    // isNumber false, so the one check below covers it together with text that is no number.
    const double resolution =
        answer.size() == 2 ? QByteArray::fromStdString(answer[1]).toDouble(&isNumber) : 0;
    if (!isNumber)
        return Fail("The shape reader gave back a damaged answer.");
    // Written before the shape is decoded, so it may be set even when this read returns false.
    if (p_resolution)
        *p_resolution = resolution;
    return ShapeFromAnswer(answer.front(), p_shape);
}

bool CShapeReaderProcess::ReadDxfDrawing(const std::string &p_content, TopoDS_Shape &p_shape,
                                         std::string &p_report)
{
    std::vector<std::string> answer;
    if (!ReadOnce("dxf", p_content, p_content.size(), 2, answer))
        return false;
    // Both indexes are valid because ReadOnce has refused any answer that does not have two
    // records.
    p_report = answer[1];
    return ShapeFromAnswer(answer[0], p_shape);
}

// The program's kept reader: the idle one or a new one, kept for the next read
// when it answered.
bool CShapeReaderProcess::ReadKept(const std::string &p_command, const std::string &p_input,
                                   size_t p_inputSize, std::vector<std::string> &p_answer)
{
    m_error.clear();
    std::unique_ptr<CShapeReaderChannel> reader = CShapeReaderChannel::Acquire(m_error);
    if (!reader || !reader->Exchange(p_command, p_input, TimeoutFor(p_inputSize), p_answer, m_error))
        return false;
    CShapeReaderChannel::Release(std::move(reader));
    return true;
}

// A reader of its own, ended after the one read.
bool CShapeReaderProcess::ReadOnce(const std::string &p_command, const std::string &p_input,
                                   size_t p_inputSize, size_t p_recordCount, std::vector<std::string> &p_answer)
{
    m_error.clear();
    std::unique_ptr<CShapeReaderChannel> reader = CShapeReaderChannel::StartOwn(m_error);
    if (!reader || !reader->Exchange(p_command, p_input, TimeoutFor(p_inputSize), p_answer, m_error))
        return false;
    if (p_answer.size() != p_recordCount)
        return Fail("The shape reader gave back a damaged answer.");
    return true;
}

bool CShapeReaderProcess::ShapeFromAnswer(const std::string &p_bytes, TopoDS_Shape &p_shape)
{
    // The exception of the binary reader is turned into a failed read here. An empty record does
    // not fail: it gives a null shape, which is how an answer without geometry succeeds.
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
    // The shift counts whole megabytes: 2.5 MB of input counts as 2 and gives 30000 + 2 * 2000 =
    // 34000 ms with the initial base. The cap of 100000 limits the product to 200,000,000, which
    // fits an int.
    return baseTimeoutMs.load() + int(std::min<size_t>(p_inputSize >> 20, 100000)) * TimeoutMsPerMegabyte;
}

int CShapeReaderProcess::SetBaseTimeoutMs(int p_timeoutMs)
{
    // Swapped in one atomic step, so the caller gets exactly the value it replaced and can put it
    // back later.
    return baseTimeoutMs.exchange(p_timeoutMs);
}

// Returns false so that a caller can record the reason and leave in one statement.
bool CShapeReaderProcess::Fail(const QString &p_reason)
{
    m_error = p_reason;
    return false;
}
