#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>

// A stream of bytes whose length is not known when it starts, carried as
// records (geometry/ShapeReaderRecords.h): what is written goes out as a
// record each time the buffer fills, and an empty record ends the stream, so
// that the receiver reads while the writer still writes.  The stream's
// position (tellp) is the count of bytes written so far: the modelling
// library's binary shape writer notes where each shape starts by it.
class CRecordOutputBuffer : public std::streambuf
{
public:
    // Takes framed bytes; false when they cannot go.
    using Sink = std::function<bool(const char *, size_t)>;

    explicit CRecordOutputBuffer(Sink p_sink, size_t p_recordBytes = DefaultRecordBytes);

    // Sends what is buffered and the end record.  False when the sink
    // refused bytes at any point.
    bool Finish();

    static constexpr size_t DefaultRecordBytes = size_t(64) << 10;

protected:
    int_type overflow(int_type p_byte) override;
    int sync() override;
    pos_type seekoff(off_type p_offset, std::ios_base::seekdir p_direction, std::ios_base::openmode p_mode) override;

private:
    bool SendBuffered();

    Sink m_sink;
    // A record header, then room for the record's bytes.
    std::string m_frame;
    size_t m_sent = 0;
    bool m_failed = false;
};
