#include "geometry/ShapeReaderRecords.h"

#include <cstdint>
#include <algorithm>

namespace {

constexpr int LengthBytes = 8;

} // namespace

void WriteRecord(std::ostream &p_stream, const std::string &p_record)
{
    uint64_t length = p_record.size();
    char header[LengthBytes];
    for (char &byte : header) {
        byte = char(length & 0xFF);
        length >>= 8;
    }
    p_stream.write(header, LengthBytes);
    p_stream.write(p_record.data(), std::streamsize(p_record.size()));
}

bool ReadRecord(std::istream &p_stream, std::string &p_record)
{
    unsigned char header[LengthBytes];
    if (!p_stream.read(reinterpret_cast<char *>(header), LengthBytes))
        return false;
    uint64_t length = 0;
    for (int i = LengthBytes - 1; i >= 0; --i)
        length = (length << 8) | header[i];
    // Grown as the bytes arrive, so a damaged length cannot claim memory the
    // stream does not hold.
    p_record.clear();
    char buffer[1 << 16];
    while (length > 0) {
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
    p_records.clear();
    size_t offset = 0;
    while (offset < p_bytes.size()) {
        if (p_bytes.size() - offset < LengthBytes)
            return false;
        uint64_t length = 0;
        for (int i = LengthBytes - 1; i >= 0; --i)
            length = (length << 8) | uint8_t(p_bytes[offset + size_t(i)]);
        offset += LengthBytes;
        if (length > p_bytes.size() - offset)
            return false;
        p_records.push_back(p_bytes.substr(offset, size_t(length)));
        offset += size_t(length);
    }
    return true;
}
