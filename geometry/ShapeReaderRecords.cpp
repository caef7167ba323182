/*
 * Packs byte strings into length-prefixed records and numbers into four bytes, and takes them
 * apart again, for streams and for buffers in memory. Headers and numbers are built and read by
 * shifts, least significant byte first, so the result does not depend on the machine's byte order.
 * ReadRecord and SplitRecords check each announced length against the bytes really there and
 * return false when they run out.
 */
#include "geometry/ShapeReaderRecords.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int LengthBytes = int(RecordHeaderBytes);

// A length of 300 (0x12C) becomes the bytes 2C 01 followed by six zeros.
std::array<char, LengthBytes> RecordHeader(uint64_t p_length)
{
    std::array<char, LengthBytes> header;
    for (char &byte : header) {
        byte = char(p_length & 0xFF);
        p_length >>= 8;
    }
    return header;
}

uint32_t NumberAt(const char *p_bytes)
{
    uint32_t value = 0;
    // Goes from the highest byte down. The test comes before the decrement because an unsigned
    // index never falls below zero; the cast to uint8_t keeps a byte of 0x80 or more from being
    // sign-extended over the others.
    for (size_t i = NumberBytes; i-- > 0;)
        value = (value << 8) | uint8_t(p_bytes[i]);
    return value;
}

} // namespace

uint64_t RecordLength(const char *p_header)
{
    uint64_t length = 0;
    for (int i = LengthBytes - 1; i >= 0; --i)
        length = (length << 8) | uint8_t(p_header[i]);
    return length;
}

void WriteRecord(std::ostream &p_stream, const std::string &p_record)
{
    p_stream.write(RecordHeader(p_record.size()).data(), LengthBytes);
    p_stream.write(p_record.data(), std::streamsize(p_record.size()));
}

void AppendRecord(std::string &p_bytes, const std::string &p_record)
{
    AppendRecordHeader(p_bytes, p_record.size());
    p_bytes.append(p_record);
}

void AppendRecordHeader(std::string &p_bytes, uint64_t p_length)
{
    p_bytes.append(RecordHeader(p_length).data(), LengthBytes);
}

bool ReadRecord(std::istream &p_stream, std::string &p_record)
{
    char header[LengthBytes];
    if (!p_stream.read(header, LengthBytes))
        return false;
    uint64_t length = RecordLength(header);
    // Grown as the bytes arrive, so a damaged length cannot claim memory the
    // stream does not hold.
    p_record.clear();
    char buffer[1 << 16];
    while (length > 0) {
        // A record of 150000 bytes arrives as 65536, 65536 and 18928. If the stream ends in
        // between, p_record keeps the chunks read so far.
        const std::streamsize chunk = std::streamsize(std::min<uint64_t>(length, sizeof buffer));
        if (!p_stream.read(buffer, chunk))
            return false;
        p_record.append(buffer, size_t(chunk));
        length -= uint64_t(chunk);
    }
    return true;
}

bool SplitRecords(const std::string &p_bytes, std::vector<std::string> &p_records)
{
    return SplitRecords(p_bytes.data(), p_bytes.size(), p_records);
}

bool SplitRecords(const char *p_bytes, size_t p_size, std::vector<std::string> &p_records)
{
    p_records.clear();
    size_t offset = 0;
    while (offset < p_size) {
        if (p_size - offset < LengthBytes)
            return false;
        const uint64_t length = RecordLength(p_bytes + offset);
        offset += LengthBytes;
        // Compared with the bytes left, because offset + length could wrap around for a damaged
        // length. On failure p_records keeps the records before the cut.
        if (length > p_size - offset)
            return false;
        p_records.emplace_back(p_bytes + offset, size_t(length));
        offset += size_t(length);
    }
    return true;
}

void WriteNumber(std::ostream &p_stream, uint32_t p_number)
{
    p_stream.write(NumbersToBytes({int(p_number)}).data(), NumberBytes);
}

uint32_t ReadNumber(std::istream &p_stream)
{
    char bytes[NumberBytes];
    // A stored zero looks the same as a missing number; only the stream's state tells them apart.
    if (!p_stream.read(bytes, NumberBytes))
        return 0;
    return NumberAt(bytes);
}

std::string NumbersToBytes(const std::vector<int> &p_numbers)
{
    std::string bytes;
    bytes.reserve(p_numbers.size() * NumberBytes);
    // Shifted as unsigned, so negative numbers keep their bit pattern: -1 becomes four FF bytes,
    // and BytesToNumbers gives -1 back.
    for (int number : p_numbers)
        for (size_t i = 0; i < NumberBytes; ++i)
            bytes.push_back(char((uint32_t(number) >> (8 * i)) & 0xFF));
    return bytes;
}

bool BytesToNumbers(const std::string &p_bytes, std::vector<int> &p_numbers)
{
    // Checked before the resize, so a refused input leaves p_numbers as it was.
    if (p_bytes.size() % NumberBytes != 0)
        return false;
    p_numbers.resize(p_bytes.size() / NumberBytes);
    for (size_t n = 0; n < p_numbers.size(); ++n)
        p_numbers[n] = int(NumberAt(p_bytes.data() + n * NumberBytes));
    return true;
}
