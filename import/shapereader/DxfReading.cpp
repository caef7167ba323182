// The DXF half of the shape reader, loaded by "shapereader dxf" only: the
// library's own DXF reader, run in the reader process where a crash, hang or
// runaway allocation of the parser on a hostile file costs only that process.

#include "geometry/ShapeSerialization.h"
#include "import/DxfEdgeCounter.h"
#include "import/DxfReader.h"

#include <QThread>

#include <exception>
#include <memory>
#include <string>

namespace {

// Counting and expanding inserts recurse once per nesting level, a few
// hundred bytes each: room for the deepest nesting a drawing may have.
constexpr uint ReadingStackBytes = 256u << 20;
static_assert(DxfEdgeCounter::MaxInsertNesting <= 100000, "the reading stack holds 100,000 levels");

} // namespace

// The drawing's edges in the library's binary form (empty when there are
// none) and the reader's report, for DxfReader in the program to take.
extern "C" __attribute__((visibility("default"))) void ShapeReaderReadDxf(const std::string &p_content,
                                                                           std::string &p_shape,
                                                                           std::string &p_report)
{
    std::exception_ptr failure;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            const DxfReader reader(p_content, DxfReader::InThisProcess{});
            p_shape = reader.Shape().IsNull() ? std::string() : ShapeToBytes(reader.Shape());
            p_report = reader.Report();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    thread->setStackSize(ReadingStackBytes);
    thread->start();
    thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}
