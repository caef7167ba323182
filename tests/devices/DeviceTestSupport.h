#pragma once

#include "devices/CDeviceSettings.h"

#include <cstddef>
#include <cstdint>

// Connection settings for a peer on the loopback interface.  The time-outs
// are generous for a loaded machine; tests that count tries set their own.
inline CDeviceSettings loopbackSettings(int p_port, int p_sendRecvRetries = 3, int p_sendRecvTimeout = 1000)
{
    CDeviceSettings settings;
    settings.address = "127.0.0.1";
    settings.port = p_port;
    settings.ConnTimeout = 2000;
    settings.ConnRetries = 2;
    settings.SendRecvTimeout = p_sendRecvTimeout;
    settings.SendRecvRetries = p_sendRecvRetries;
    settings.RetryInterval = 20;
    settings.BaudRate = 9600;
    return settings;
}

// CRC-16/MODBUS bit by bit, for the device peers: independent of the
// drivers' table-driven CRC.
inline uint16_t peerCrc(const uint8_t *p_data, size_t p_size)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < p_size; ++i) {
        crc ^= p_data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}
