/*
 * Maps a COM number to a device path, the configured one or else the on-board default: COM1 gives
 * /dev/ttyS0.
 */
#include "SerialPortPath.h"

#include "params/FlatConfig.h"

QString SerialPortPath(int p_comNumber)
{
    if (p_comNumber < 1)
        return QString();
    const QString onBoardPort = QStringLiteral("/dev/ttyS%1").arg(p_comNumber - 1);
    return ReadSysConfig(QStringLiteral("SerialPorts/COM%1").arg(p_comNumber), onBoardPort).toString();
}
