#pragma once

#include <QByteArray>
#include <QList>

// Modbus RTU frames of the auto-focus head, unit address 1.  A request list is
// {function, address, count, values...}:
//   3 (also 0x30)  read holding registers: address and register count, 16-bit big-endian;
//   16             write registers: address, register count, byte count, then
//                  count registers (the low 16 bits of each value), big-endian;
//   0x26           write a block of bytes: address 32-bit and count 16-bit
//                  little-endian, then count bytes.
// The CRC-16/MODBUS follows, low byte first.
//
// A reply list starts with the function: for 3 the byte count and the
// registers; for 16 and 0x26 the address and count; for any other function
// (an exception carries the request's function + 0x80) the exception code,
// the third byte.

namespace ModbusRtu {

constexpr int UnitAddress = 1;
constexpr int ReadRegisters = 3;
constexpr int WriteRegisters = 16;
constexpr int WriteBlock = 0x26;
constexpr int ReadRegistersAlt = 0x30;
constexpr int ExceptionFlag = 0x80;

} // namespace ModbusRtu

// 1; -1 for a list shorter than three entries or a function without a
// frame; -2 when a write's count differs from the number of values.
int buildRtuFrame(const QList<int> &p_request, QByteArray &p_frame);

// 1; -1 for two bytes or fewer or a CRC that does not match; -3 for another
// unit address; -2 for a reply shorter or longer than its function's fields.
int parseRtuFrame(const QByteArray &p_bytes, QList<int> &p_reply);

// The size of the whole reply whose first bytes are p_bytes, from its own
// function: the byte count of 3, the fixed sizes of 16, 0x26 and an
// exception; for any other function (a device answering with another one, a
// reply to 0x30) the frame ends where its bytes close with their CRC.  0 while
// too few bytes have come to tell.
int rtuReplySize(const QByteArray &p_bytes);
