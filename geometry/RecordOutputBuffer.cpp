/*
 * Collects written bytes behind a space kept for the header, and hands header and bytes to the
 * sink as one block. A full buffer (overflow), a flush (sync) and Finish all go through
 * SendBuffered, which stops sending once the sink has refused.
 */
#include "geometry/RecordOutputBuffer.h"

#include "geometry/ShapeReaderRecords.h"

#include <utility>

// Room for at least one byte is kept, since overflow stores its byte right after the buffer is
// emptied.
CRecordOutputBuffer::CRecordOutputBuffer(Sink p_sink, size_t p_recordBytes)
    : m_sink(std::move(p_sink)), m_frame(RecordHeaderBytes + (p_recordBytes > 0 ? p_recordBytes : 1), '\0')
{
    setp(&m_frame[RecordHeaderBytes], &m_frame[0] + m_frame.size());
}

bool CRecordOutputBuffer::Finish()
{
    if (!SendBuffered())
        return false;
    std::string end;
    AppendRecordHeader(end, 0);
    m_failed = !m_sink(end.data(), end.size());
    return !m_failed;
}

CRecordOutputBuffer::int_type CRecordOutputBuffer::overflow(int_type p_byte)
{
    if (!SendBuffered())
        return traits_type::eof();
    if (traits_type::eq_int_type(p_byte, traits_type::eof()))
        return traits_type::not_eof(p_byte);
    *pptr() = traits_type::to_char_type(p_byte);
    pbump(1);
    return p_byte;
}

int CRecordOutputBuffer::sync()
{
    return SendBuffered() ? 0 : -1;
}

CRecordOutputBuffer::pos_type CRecordOutputBuffer::seekoff(off_type p_offset, std::ios_base::seekdir p_direction,
                                                           std::ios_base::openmode p_mode)
{
    // Only the position is told; a stream that goes out cannot move back.
    if (p_offset != 0 || p_direction != std::ios_base::cur || (p_mode & std::ios_base::out) == 0)
        return pos_type(off_type(-1));
    return pos_type(off_type(m_sent + size_t(pptr() - pbase())));
}

bool CRecordOutputBuffer::SendBuffered()
{
    if (m_failed)
        return false;
    const size_t count = size_t(pptr() - pbase());
    // Nothing is sent for an empty buffer: a record of length 0 would end the stream for the
    // receiver.
    if (count == 0)
        return true;
    std::string header;
    AppendRecordHeader(header, count);
    m_frame.replace(0, RecordHeaderBytes, header);
    m_failed = !m_sink(m_frame.data(), RecordHeaderBytes + count);
    if (m_failed)
        return false;
    // Counts the data alone, so tellp leaves out the headers.
    m_sent += count;
    setp(&m_frame[RecordHeaderBytes], &m_frame[0] + m_frame.size());
    return true;
}
