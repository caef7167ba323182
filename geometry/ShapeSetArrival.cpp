#include "geometry/ShapeSetArrival.h"

#include "geometry/RecordInputBuffer.h"
#include "geometry/ShapeReadingThread.h"
#include "geometry/ShapeSetHandBackReader.h"

#include <Standard_Failure.hxx>

#include <algorithm>
#include <utility>

namespace {

constexpr size_t AwaitedBatch = 256;

} // namespace

CShapeSetArrival::CShapeSetArrival(Source p_source, std::function<void()> p_whole)
    : m_source(std::move(p_source))
    , m_onWhole(std::move(p_whole))
    , m_buffer(new CRecordInputBuffer([this](std::string &p_record) { return m_source(p_record, m_sourceError); }))
    , m_stream(new std::istream(m_buffer.get()))
    , m_reader(new CShapeSetHandBackReader(*m_stream))
{
}

CShapeSetArrival::~CShapeSetArrival()
{
    m_stop = true;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_posted || m_taskDone; });
}

bool CShapeSetArrival::Begin(ShapeSetContents &p_contents, TopoDS_Shape *p_body, size_t p_maxShapes,
                             QString &p_reason)
{
    p_contents = ShapeSetContents();
    std::string reason;
    try {
        m_reader->ReadHead(p_contents, p_body);
        if (m_reader->ShapeCount() > p_maxShapes)
            reason = "it claims more shapes than the text can hold";
    } catch (const Standard_Failure &failure) {
        reason = std::string("it cannot be read: ") + failure.GetMessageString();
    } catch (const std::exception &failure) {
        reason = std::string("it cannot be read: ") + failure.what();
    }
    if (!reason.empty()) {
        p_reason = Refusal(reason);
        return false;
    }
    p_contents.shapes.resize(m_reader->ShapeCount());
    p_contents.arrival = this;
    m_contents = &p_contents;
    m_posted = true;
    CShapeReadingThread::Post([this] {
        ReadShapes();
        // Told under the lock: the destructor, which waits for it, cannot
        // end this object before the lock is let go.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_taskDone = true;
        m_changed.notify_all();
    });
    return true;
}

void CShapeSetArrival::Await(size_t p_count) const
{
    if (m_arrived.load(std::memory_order_acquire) >= p_count)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    // A caller that had to wait waits for a batch: it asks for the shapes
    // that follow next, and being woken for each kept both threads stepping
    // in turn, a wake-up per shape.  Announced before the count is looked at
    // again: the reading thread that raises the count past it afterwards sees
    // it and wakes this one.
    const size_t enough = std::min(m_contents->shapes.size(), p_count + AwaitedBatch);
    m_awaited = enough;
    m_changed.wait(lock, [&] { return m_arrived.load() >= enough || m_ended; });
    m_awaited = 0;
    if (m_arrived.load() < p_count)
        throw Broken(m_reason.toStdString());
}

bool CShapeSetArrival::Finish(QString &p_reason)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_ended; });
    p_reason = m_reason;
    return m_whole;
}

void CShapeSetArrival::ReadShapes()
{
    std::string reason;
    try {
        std::vector<TopoDS_Shape> &shapes = m_contents->shapes;
        for (size_t i = 0; i < shapes.size(); ++i) {
            if (m_stop)
                return End(false, "The read of the shapes was given up.");
            shapes[i] = m_reader->ReadShape();
            m_arrived.store(i + 1);
            const size_t awaited = m_awaited.load();
            if (awaited != 0 && awaited <= i + 1) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_changed.notify_all();
            }
        }
        m_reader->ReadEnd();
        if (!m_buffer->AtEnd())
            reason = "it goes on after its end";
    } catch (const Standard_Failure &failure) {
        reason = std::string("it cannot be read: ") + failure.GetMessageString();
    } catch (const std::exception &failure) {
        reason = std::string("it cannot be read: ") + failure.what();
    }
    if (!reason.empty())
        return End(false, Refusal(reason));
    m_onWhole();
    End(true, QString());
}

void CShapeSetArrival::End(bool p_whole, const QString &p_reason)
{
    // The binary reader's tables are freed here, beside the opener's work,
    // not when the opener is done.
    m_reader.reset();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ended = true;
    m_whole = p_whole;
    m_reason = p_reason;
    m_changed.notify_all();
}

QString CShapeSetArrival::Refusal(const std::string &p_reason) const
{
    if (!m_sourceError.isEmpty())
        return m_sourceError;
    return "The shape reader's answer cannot be read: " + QString::fromStdString(p_reason);
}

const TopoDS_Shape &ArrivedShape(const ShapeSetContents &p_contents, size_t p_number)
{
    if (p_contents.arrival)
        p_contents.arrival->Await(p_number);
    return p_contents.shapes[p_number - 1];
}
