#pragma once

#include <functional>
#include <streambuf>
#include <string>

// Reads the stream a CRecordOutputBuffer writes, record by record as the
// records come.  A stream that breaks off (the source fails, or its end
// record comes before the reader has what it asks for) throws
// std::runtime_error out of the read; with badbit among the istream's
// exceptions, the reader of binary data on it never sees the stream end in
// the middle of its data, so a stream cut short is refused, never read on as
// zeros.  The stream's position (tellg) is the count of bytes read so far;
// it cannot be moved.
class CRecordInputBuffer : public std::streambuf
{
public:
    // Gives the next record (empty: the end of the stream); false when the
    // stream broke off.
    using Source = std::function<bool(std::string &)>;

    explicit CRecordInputBuffer(Source p_source);

    // True when the end record follows the bytes read so far; false when
    // more bytes follow or the stream broke off.
    bool AtEnd();

protected:
    int_type underflow() override;
    pos_type seekoff(off_type p_offset, std::ios_base::seekdir p_direction, std::ios_base::openmode p_mode) override;
    pos_type seekpos(pos_type p_position, std::ios_base::openmode p_mode) override;

private:
    // False at the end of the stream or when it broke off.
    bool TakeRecord();
    size_t Position() const;

    Source m_source;
    std::string m_record;
    // The bytes of the records before the current one.
    size_t m_before = 0;
    bool m_ended = false;
    bool m_broken = false;
};
