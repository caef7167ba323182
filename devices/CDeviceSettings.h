#pragma once

#include <QString>

// The connection record handed to every device's Open; a driver keeps its own
// copy.  The values come from "SysConfig.ini" under a device prefix and the
// field name (for example "ZF_ConnRetries").
struct CDeviceSettings
{
    QString address;         // IPv4 address of the device (not used by the laser)
    int port = 0;            // TCP or UDP port; for the laser the n of serial port "COM%1"
    int ConnTimeout = 0;     // ms to wait for a TCP connection
    int ConnRetries = 0;     // connection (or port-opening) tries
    int SendRecvTimeout = 0; // ms to wait for a frame to be written and for a reply
    int SendRecvRetries = 0; // tries per request; for the laser, writes of each command
    int RetryInterval = 0;   // ms between connection tries
    int BaudRate = 0;        // serial baud rate (laser)
};
