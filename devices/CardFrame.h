#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

// The request/reply frame of the motion card, the extension card and the
// height follower:
//   0  2  sequence number, big-endian
//   2  2  CRC-16/MODBUS of bytes 4 to the end, high byte first
//   4  2  length, big-endian: the number of bytes after this field
//   6  1  0
//   7  1  function code
//   8  .. body (little-endian fields): 0x30 read and 0x40 write registers,
//         0x26 a block of bytes at a byte offset, 0x20 send bytes.
// A request list is {function, address, count, values...}; a reply list is
// {function, address (exception code of an exception reply), count, values...}.

enum CardFunction
{
    CardFunctionSendBytes = 0x20,
    CardFunctionWriteBlock = 0x26,
    CardFunctionRead = 0x30,
    CardFunctionWrite = 0x40,
    CardFunctionExceptionFlag = 0x80,
};

constexpr int CardFrameHeaderSize = 6; // sequence, CRC and length: the bytes the length does not count

// Writes the frame of p_request into p_frame (cleared first).  1; -1 for a
// list shorter than three entries, an unknown function, a body longer than
// the length field can carry or a read whose reply could not carry its
// count (above 16381 or negative); -2 when the count of a 0x40, 0x26 or 0x20
// request differs from the number of values.
int buildCardFrame(const QList<int> &p_request, QByteArray &p_frame, uint16_t p_sequence);

// Decodes a reply into p_reply (cleared first).  1; -1 when the bytes are too
// few for the fields of the reply's function (fewer than 8 at all); -4 for
// another sequence number; -2 for a 0x30 reply whose size is not
// 14 + 4 x count; -6 for a 0x20 reply whose size is not 10 + count.
int parseCardFrame(const QByteArray &p_bytes, QList<int> &p_reply, uint16_t p_sequence);

// The whole size of the frame whose first bytes are p_bytes, read from its
// length field; 0 while fewer than the header's bytes are there.
int cardFrameSize(const QByteArray &p_bytes);

// True when the length field counts exactly the bytes that follow it and the
// CRC matches the bytes it covers.
bool isIntactCardFrame(const QByteArray &p_bytes);

// Whether an exchange that failed with p_result (an exchange code of these
// frames) was answered by the device with an exception: it refused the
// request.
bool isDeviceRefusal(int p_result);

// Whether an exchange that failed with p_result (an exchange code of these
// frames, as the links return them) surely left the device as it was: no try
// was made, the request could not be encoded, or the device answered with an
// exception, refusing it.  After any other failure the device may have taken
// the request with its reply lost.
bool isSurelyUntaken(int p_result);
