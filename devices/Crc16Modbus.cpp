/*
 * Folds each byte into a running 16-bit value through a table built at compile time; the
 * byte-array form passes its data and size to the pointer form.
 */
#include "devices/Crc16Modbus.h"

#include <array>

namespace {

// One table lookup per byte instead of eight shifts.
constexpr std::array<uint16_t, 256> makeCrcTable()
{
    std::array<uint16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        uint16_t crc = uint16_t(byte);
        // Byte 1 goes 0xA001, 0xF001, 0xD801 and so on, ending as 0xC0C1 after eight steps.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
        table[size_t(byte)] = crc;
    }
    return table;
}

constexpr std::array<uint16_t, 256> s_crcTable = makeCrcTable();

} // namespace

uint16_t crc16Modbus(const char *p_data, int p_size)
{
    uint16_t crc = 0xFFFF;
    // A size of zero or less skips the loop and gives 0xFFFF.
    for (int i = 0; i < p_size; ++i)
        crc = uint16_t((crc >> 8) ^ s_crcTable[(crc ^ uint8_t(p_data[i])) & 0xFF]);
    return crc;
}

uint16_t crc16Modbus(const QByteArray &p_data)
{
    return crc16Modbus(p_data.constData(), p_data.size());
}
