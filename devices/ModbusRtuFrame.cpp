#include "ModbusRtuFrame.h"

#include "devices/Crc16Modbus.h"

using namespace ModbusRtu;

namespace {

constexpr int CrcSize = 2;
constexpr int ReadReplyHeader = 3;   // unit, function, byte count
constexpr int WriteReplySize = 8;    // unit, function, address, count, CRC
constexpr int BlockReplySize = 10;   // unit, function, address (4), count (2), CRC
constexpr int ExceptionReplySize = 5; // unit, function, code, CRC
constexpr int ShortestOtherReply = 5; // unit, function, at least one byte, CRC

void appendBigEndian16(QByteArray &p_bytes, int p_value)
{
    p_bytes.append(char((p_value >> 8) & 0xFF));
    p_bytes.append(char(p_value & 0xFF));
}

void appendRtuLittleEndian(QByteArray &p_bytes, uint32_t p_value, int p_width)
{
    for (int i = 0; i < p_width; ++i)
        p_bytes.append(char((p_value >> (8 * i)) & 0xFF));
}

int byteAt(const QByteArray &p_bytes, int p_offset)
{
    return uint8_t(p_bytes[p_offset]);
}

int bigEndian16(const QByteArray &p_bytes, int p_offset)
{
    return (byteAt(p_bytes, p_offset) << 8) | byteAt(p_bytes, p_offset + 1);
}

int littleEndian(const QByteArray &p_bytes, int p_offset, int p_width)
{
    uint32_t value = 0;
    for (int i = p_width - 1; i >= 0; --i)
        value = (value << 8) | uint32_t(byteAt(p_bytes, p_offset + i));
    return int(value);
}

void appendCrc(QByteArray &p_frame)
{
    const uint16_t crc = crc16Modbus(p_frame);
    p_frame.append(char(crc & 0xFF));
    p_frame.append(char(crc >> 8));
}

bool crcEndsAt(const QByteArray &p_bytes, int p_size)
{
    const uint16_t crc = crc16Modbus(p_bytes.constData(), p_size - CrcSize);
    return byteAt(p_bytes, p_size - 2) == (crc & 0xFF) && byteAt(p_bytes, p_size - 1) == (crc >> 8);
}

// A function whose reply layout is not known here (a device answering a
// request with another function, or a reply to 0x30): RTU marks a frame's
// end only by silence, which a network gateway does not pass on, so the
// frame ends where the bytes so far close with their own CRC.
int crcEndedSize(const QByteArray &p_bytes)
{
    for (int size = ShortestOtherReply; size <= p_bytes.size(); ++size)
        if (crcEndsAt(p_bytes, size))
            return size;
    return 0;
}

} // namespace

int buildRtuFrame(const QList<int> &p_request, QByteArray &p_frame)
{
    p_frame.clear();
    if (p_request.size() < 3)
        return -1;
    const int function = p_request[0];
    const int address = p_request[1];
    const int count = p_request[2];
    const QList<int> values = p_request.mid(3);
    p_frame.append(char(UnitAddress));
    p_frame.append(char(function));
    switch (function) {
    case ReadRegisters:
    case ReadRegistersAlt:
        appendBigEndian16(p_frame, address);
        appendBigEndian16(p_frame, count);
        break;
    case WriteRegisters:
        if (count != values.size())
            return -2;
        appendBigEndian16(p_frame, address);
        appendBigEndian16(p_frame, count);
        p_frame.append(char(2 * count));
        for (int value : values)
            appendBigEndian16(p_frame, value & 0xFFFF);
        break;
    case WriteBlock:
        if (count != values.size())
            return -2;
        appendRtuLittleEndian(p_frame, uint32_t(address), 4);
        appendRtuLittleEndian(p_frame, uint32_t(count), 2);
        for (int value : values)
            p_frame.append(char(value & 0xFF));
        break;
    default:
        p_frame.clear();
        return -1;
    }
    appendCrc(p_frame);
    return 1;
}

int rtuReplySize(const QByteArray &p_bytes)
{
    if (p_bytes.size() < 2)
        return 0;
    const int function = byteAt(p_bytes, 1);
    switch (function) {
    case ReadRegisters:
        return p_bytes.size() < ReadReplyHeader ? 0 : ReadReplyHeader + byteAt(p_bytes, 2) + CrcSize;
    case WriteRegisters:
        return WriteReplySize;
    case WriteBlock:
        return BlockReplySize;
    default:
        if (function & ExceptionFlag)
            return ExceptionReplySize;
        return crcEndedSize(p_bytes);
    }
}

int parseRtuFrame(const QByteArray &p_bytes, QList<int> &p_reply)
{
    p_reply.clear();
    const int size = p_bytes.size();
    if (size <= CrcSize)
        return -1;
    if (!crcEndsAt(p_bytes, size))
        return -1;
    if (byteAt(p_bytes, 0) != UnitAddress)
        return -3;
    // From here every field read lies inside the reply: its size is that of
    // its function's fields.
    if (size != rtuReplySize(p_bytes))
        return -2;

    const int function = byteAt(p_bytes, 1);
    p_reply << function;
    switch (function) {
    case ReadRegisters: {
        const int byteCount = byteAt(p_bytes, 2);
        p_reply << byteCount;
        for (int i = 0; i < byteCount / 2; ++i)
            p_reply << bigEndian16(p_bytes, ReadReplyHeader + 2 * i);
        break;
    }
    case WriteRegisters:
        p_reply << bigEndian16(p_bytes, 2) << bigEndian16(p_bytes, 4);
        break;
    case WriteBlock:
        p_reply << littleEndian(p_bytes, 2, 4) << littleEndian(p_bytes, 6, 2);
        break;
    default:
        p_reply << byteAt(p_bytes, 2);
        break;
    }
    return 1;
}
