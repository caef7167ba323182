#pragma once

#include "devices/CDeviceSettings.h"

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
