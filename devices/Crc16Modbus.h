#pragma once

#include <QByteArray>

#include <cstdint>

// CRC-16/MODBUS: reflected polynomial 0xA001, initial value 0xFFFF, no final
// XOR (0x4B37 for the nine digits "123456789").  Where the two bytes go in a
// frame is the caller's business: the card frames put the high byte first,
// Modbus RTU the low byte.
uint16_t crc16Modbus(const char *p_data, int p_size);
uint16_t crc16Modbus(const QByteArray &p_data);
