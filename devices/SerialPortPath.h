#pragma once

#include <QString>

// The device path of the serial port the settings call "COM<n>".  Linux has no
// COM names: the key "COM<n>" of the group "SerialPorts" in "SysConfig.ini"
// gives the path (for example "/dev/ttyUSB0"); without it COM<n> is the n-th
// on-board port, "/dev/ttyS<n-1>".  Port numbers below 1 name no port (empty).
QString SerialPortPath(int p_comNumber);
