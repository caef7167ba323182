#pragma once

#include "geometry/ShapeSetHandBack.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <string>

class CRecordInputBuffer;
class CShapeSetHandBackReader;

// The shapes of a hand-back (geometry/ShapeSetHandBack.h) that go on arriving
// while the program builds on those that have come: the head (body, curves,
// locations, count) is read on the caller's thread; the shapes then on the
// program's reading thread (geometry/ShapeReadingThread.h), each into its
// place in the contents, so that the reader process writing, that thread
// reading and the caller building overlap.  Made by CShapeReaderProcess::StartShapeSetRead on the stream of
// a reader's answer.
//
// Across the threads: a place is written once, before the count of arrived
// shapes (atomic) is raised past it, and read only after; the end and its
// reason are kept under the mutex, and so is the end of the read's task,
// which the destructor waits for.  The source, the stream and the binary
// reader belong to the reading thread from the start of the shapes on.
class CShapeSetArrival
{
public:
    // The read broke off before the shape asked for came.
    class Broken : public std::exception
    {
    public:
        explicit Broken(std::string p_reason) : m_reason(std::move(p_reason)) {}
        const char *what() const noexcept override { return m_reason.c_str(); }

    private:
        std::string m_reason;
    };

    // Gives the next record of the hand-back's stream (empty at its end);
    // false with the reason when the stream broke off.
    using Source = std::function<bool(std::string &p_record, QString &p_error)>;

    // p_whole is called on the reading thread once the stream has been read
    // to its end, whole: the reader that wrote it may be kept.
    CShapeSetArrival(Source p_source, std::function<void()> p_whole);
    // A read still going is stopped after the shape it reads and waited for.
    ~CShapeSetArrival();
    CShapeSetArrival(const CShapeSetArrival &) = delete;
    CShapeSetArrival &operator=(const CShapeSetArrival &) = delete;

    // Reads the head into p_contents (and p_body, when given), makes a place
    // for each shape and hands the rest to the reading thread.  False with the reason when the
    // head cannot be read or claims more than p_maxShapes shapes.  The
    // contents must outlive this object.
    bool Begin(ShapeSetContents &p_contents, TopoDS_Shape *p_body, size_t p_maxShapes, QString &p_reason);
    // Waits until the first p_count shapes have come; throws Broken with the
    // reason when the read ended before.
    void Await(size_t p_count) const;
    // Waits for the end of the read: true when every shape came and the
    // hand-back ended whole (the reader is then kept for the next read).
    bool Finish(QString &p_reason);

private:
    void ReadShapes();
    void End(bool p_whole, const QString &p_reason);
    // The reason a hand-back that could not be read is refused with: the
    // source's own when it broke off.
    QString Refusal(const std::string &p_reason) const;

    Source m_source;
    std::function<void()> m_onWhole;
    QString m_sourceError;
    std::unique_ptr<CRecordInputBuffer> m_buffer;
    std::unique_ptr<std::istream> m_stream;
    std::unique_ptr<CShapeSetHandBackReader> m_reader;
    ShapeSetContents *m_contents = nullptr;

    std::atomic<size_t> m_arrived{0};
    mutable std::atomic<size_t> m_awaited{0};
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_ended = false;
    bool m_whole = false;
    QString m_reason;
    bool m_posted = false;
    bool m_taskDone = false;
};

// Shape number p_number (from 1, within the count) of the contents, once it
// has arrived when the shapes still arrive; throws CShapeSetArrival::Broken
// when the read ended before it.
const TopoDS_Shape &ArrivedShape(const ShapeSetContents &p_contents, size_t p_number);
