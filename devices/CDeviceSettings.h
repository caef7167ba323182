#pragma once

#include <QString>

// The connection record handed to every device's Open; a driver keeps its own
// copy.  The values come from "SysConfig.ini" under a device prefix and the
// field name (for example "ZF_ConnRetries").  A record nobody has filled
// (a driver's copy before its first Open) waits a second for a connection,
// tries twice, 100 ms apart, and sends nothing.
struct CDeviceSettings
{
    QString address;         // IPv4 address of the device (not used by the laser)
    int port = 0;            // TCP or UDP port; for the laser the n of serial port "COM%1"
    int ConnTimeout = 1000;  // ms to wait for a TCP connection
    int ConnRetries = 2;     // connection (or port-opening) tries
    int SendRecvTimeout = 0; // ms to wait for a frame to be written and for a reply
    int SendRecvRetries = 0; // tries per request; for the laser, writes of each command
    int RetryInterval = 100; // ms between connection tries
    int BaudRate = 9600;     // serial baud rate (laser)
};
