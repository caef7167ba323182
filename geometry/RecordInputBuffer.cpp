/*
 * Serves an istream from records pulled one at a time out of a source callback. The get area spans
 * the current record; once it is used up, AtEnd or underflow has TakeRecord fetch the next. The
 * ended and broken flags set there are not cleared again, so no record is asked for after either.
 */
#include "geometry/RecordInputBuffer.h"

#include <stdexcept>
#include <utility>

CRecordInputBuffer::CRecordInputBuffer(Source p_source) : m_source(std::move(p_source)) {}

bool CRecordInputBuffer::AtEnd()
{
    if (gptr() != egptr())
        return false;
    if (!m_ended && !m_broken)
        TakeRecord();
    return m_ended && !m_broken;
}

CRecordInputBuffer::int_type CRecordInputBuffer::underflow()
{
    if (gptr() != egptr())
        return traits_type::to_int_type(*gptr());
    if (!m_ended && !m_broken && TakeRecord())
        return traits_type::to_int_type(*gptr());
    throw std::runtime_error(m_broken ? "the stream broke off" : "the stream ends in the middle of its data");
}

CRecordInputBuffer::pos_type CRecordInputBuffer::seekoff(off_type p_offset, std::ios_base::seekdir p_direction,
                                                         std::ios_base::openmode p_mode)
{
    if (p_offset != 0 || p_direction != std::ios_base::cur || (p_mode & std::ios_base::in) == 0)
        return pos_type(off_type(-1));
    return pos_type(off_type(Position()));
}

CRecordInputBuffer::pos_type CRecordInputBuffer::seekpos(pos_type p_position, std::ios_base::openmode p_mode)
{
    // A move to where the stream stands is no move; any other is refused.
    if ((p_mode & std::ios_base::in) == 0 || off_type(p_position) != off_type(Position()))
        return pos_type(off_type(-1));
    return p_position;
}

bool CRecordInputBuffer::TakeRecord()
{
    // Taken before the source overwrites m_record, while the get area still measures the old one:
    // after records of 10 and 4 bytes it goes from 10 to 14.
    m_before = Position();
    if (!m_source(m_record)) {
        m_broken = true;
        m_record.clear();
    } else if (m_record.empty()) {
        m_ended = true;
    }
    // An empty record leaves gptr equal to egptr, so no byte is read from it.
    char *begin = &m_record[0];
    setg(begin, begin, begin + m_record.size());
    return !m_record.empty();
}

size_t CRecordInputBuffer::Position() const
{
    return m_before + size_t(gptr() - eback());
}
