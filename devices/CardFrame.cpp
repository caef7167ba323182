/*
 * Builds request frames for the card protocol, decodes replies and sorts exchange results by what
 * they say about the device. Building puts the body together first, because the length field and
 * then the CRC depend on it. On the receiving side, cardFrameSize tells how many bytes a frame
 * needs, isIntactCardFrame checks length and CRC, and parseCardFrame checks the sequence number
 * and the sizes its fields require. The functions share no state; the caller supplies the sequence
 * number and matches replies with it.
 */
#include "devices/CardFrame.h"

#include "devices/Crc16Modbus.h"

namespace {

constexpr int MaxFrameLength = 0xFFFF;
// Eight body bytes come before the values of a read reply: the zero, the function, four of address
// and two of count. That leaves (65535 - 8) / 4 = 16381 registers.
constexpr int MaxReadRegisters = (MaxFrameLength - 8) / 4; // what one reply can carry

void appendLittleEndian(QByteArray &p_bytes, uint32_t p_value, int p_width)
{
    for (int i = 0; i < p_width; ++i)
        p_bytes.append(char((p_value >> (8 * i)) & 0xFF));
}

uint32_t readLittleEndian(const QByteArray &p_bytes, int p_offset, int p_width)
{
    uint32_t value = 0;
    for (int i = 0; i < p_width; ++i)
        value |= uint32_t(uint8_t(p_bytes[p_offset + i])) << (8 * i);
    // Each byte went through uint8_t first, since a plain char may be signed and would spread its
    // sign over the higher bits.
    return value;
}

int readBigEndian16(const QByteArray &p_bytes, int p_offset)
{
    return (uint8_t(p_bytes[p_offset]) << 8) | uint8_t(p_bytes[p_offset + 1]);
}

bool carriesValues(int p_function)
{
    return p_function == CardFunctionWrite || p_function == CardFunctionWriteBlock
        || p_function == CardFunctionSendBytes;
}

bool isKnownFunction(int p_function)
{
    return carriesValues(p_function) || p_function == CardFunctionRead;
}

// A send-bytes request has no address, so its entry in the list is ignored. Values take four bytes
// for a register write and otherwise one, of which only the low eight bits travel. The request
// 0x40, 100, 1, 7 adds 64 00 00 00, 01 00 and 07 00 00 00.
void appendBody(QByteArray &p_frame, const QList<int> &p_request)
{
    const int function = p_request[0];
    const int count = p_request[2];
    if (function != CardFunctionSendBytes)
        appendLittleEndian(p_frame, uint32_t(p_request[1]), 4);
    appendLittleEndian(p_frame, uint32_t(count), 2);
    if (function == CardFunctionRead)
        return;
    const int valueWidth = function == CardFunctionWrite ? 4 : 1;
    for (int i = 3; i < p_request.size(); ++i)
        appendLittleEndian(p_frame, uint32_t(p_request[i]), valueWidth);
}

// The bytes a reply of this function needs before its fields can be read.
int fixedReplySize(int p_function)
{
    switch (p_function) {
    case CardFunctionRead:
    case CardFunctionWrite:
    case CardFunctionWriteBlock:
        return 14;
    case CardFunctionSendBytes:
        return 10;
    default:
        return 9;
    }
}

} // namespace

// Each failure returns before anything is appended, so p_frame is empty unless the result is 1.
int buildCardFrame(const QList<int> &p_request, QByteArray &p_frame, uint16_t p_sequence)
{
    p_frame.clear();
    if (p_request.size() < 3 || !isKnownFunction(p_request[0]))
        return -1;
    const int function = p_request[0];
    // For the byte functions the count is in bytes, for a register write in registers; either way
    // it is the number of list entries after the first three.
    if (carriesValues(function) && p_request[2] != p_request.size() - 3)
        return -2;
    if (function == CardFunctionRead && (p_request[2] < 0 || p_request[2] > MaxReadRegisters))
        return -1;

    QByteArray body;
    body.append('\0');
    body.append(char(function));
    appendBody(body, p_request);
    if (body.size() > MaxFrameLength)
        return -1;

    p_frame.reserve(CardFrameHeaderSize + body.size());
    p_frame.append(char(p_sequence >> 8));
    p_frame.append(char(p_sequence & 0xFF));
    p_frame.append(2, '\0'); // the CRC, written once the rest is complete
    p_frame.append(char(body.size() >> 8));
    p_frame.append(char(body.size() & 0xFF));
    p_frame.append(body);
    // Covers the length field and the body, so it can only be taken once both are in place; the
    // sequence number and the CRC itself stay outside.
    const uint16_t crc = crc16Modbus(p_frame.constData() + 4, p_frame.size() - 4);
    p_frame[2] = char(crc >> 8);
    p_frame[3] = char(crc & 0xFF);
    return 1;
}

// Does not look at the length field or the CRC; isIntactCardFrame does that.
int parseCardFrame(const QByteArray &p_bytes, QList<int> &p_reply, uint16_t p_sequence)
{
    p_reply.clear();
    if (p_bytes.size() < 8)
        return -1;
    if (readBigEndian16(p_bytes, 0) != p_sequence)
        return -4;
    const int function = uint8_t(p_bytes[7]);
    // Guards the fixed offsets read below, so a truncated reply gives -1 before any field is
    // touched.
    if (p_bytes.size() < fixedReplySize(function))
        return -1;

    switch (function) {
    case CardFunctionRead: {
        const int count = int(readLittleEndian(p_bytes, 12, 2));
        // A count of 2 requires exactly 22 bytes, which also keeps the loop below inside the data.
        if (p_bytes.size() != 14 + 4 * count)
            return -2;
        p_reply << function << int(readLittleEndian(p_bytes, 8, 4)) << count;
        for (int i = 0; i < count; ++i)
            p_reply << int(readLittleEndian(p_bytes, 14 + 4 * i, 4));
        return 1;
    }
    case CardFunctionWrite:
    case CardFunctionWriteBlock:
        p_reply << function << int(readLittleEndian(p_bytes, 8, 4)) << int(readLittleEndian(p_bytes, 12, 2));
        return 1;
    case CardFunctionSendBytes: {
        const int count = int(readLittleEndian(p_bytes, 8, 2));
        if (p_bytes.size() != 10 + count)
            return -6;
        // This reply carries no address; the 0 holds its place so that the count stays the third
        // entry.
        p_reply << function << 0 << count;
        return 1;
    }
    default:
        // Any other function code is decoded as an exception reply, with byte 8 as its code.
        p_reply << function << int(uint8_t(p_bytes[8])) << 0;
        return 1;
    }
}

int cardFrameSize(const QByteArray &p_bytes)
{
    if (p_bytes.size() < CardFrameHeaderSize)
        return 0;
    // A length field of 12 gives 18 bytes in all.
    return CardFrameHeaderSize + readBigEndian16(p_bytes, 4);
}

bool isIntactCardFrame(const QByteArray &p_bytes)
{
    if (p_bytes.size() < CardFrameHeaderSize || cardFrameSize(p_bytes) != p_bytes.size())
        return false;
    const uint16_t crc = crc16Modbus(p_bytes.constData() + 4, p_bytes.size() - 4);
    return readBigEndian16(p_bytes, 2) == crc;
}

bool isDeviceRefusal(int p_result)
{
    // The range spans 256 results, as many as a one-byte exception code has values.
    constexpr int FirstException = 1000, LastException = 1255;
    return p_result >= FirstException && p_result <= LastException;
}

bool isSurelyUntaken(int p_result)
{
    constexpr int NoTry = 0;
    constexpr int FirstUnencodable = -1002, LastUnencodable = -1001;
    // A result such as -4 falls in none of these cases and gives false, so the request must be
    // treated as possibly taken.
    return p_result == NoTry || (p_result >= FirstUnencodable && p_result <= LastUnencodable) ||
           isDeviceRefusal(p_result);
}
