#pragma once

// What the remote servers' tests share: their keys in "SysConfig.ini" for one
// case, a free port on 127.0.0.1, and the system log's lines.

#include "LoopbackSocket.h"
#include "Tools/SysLogger.h"
#include "params/ParaDirs.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <map>
#include <vector>

// Keys of "SysConfig.ini" set while it lives, removed after.
class SysConfigScope
{
public:
    explicit SysConfigScope(const std::map<QString, QVariant> &p_keys)
    {
        QSettings settings(configPath(), QSettings::IniFormat);
        for (const auto &key : p_keys) {
            settings.setValue(key.first, key.second);
            m_keys.push_back(key.first);
        }
        settings.sync();
    }
    ~SysConfigScope()
    {
        QSettings settings(configPath(), QSettings::IniFormat);
        for (const QString &key : m_keys)
            settings.remove(key);
        settings.sync();
    }
    SysConfigScope(const SysConfigScope &) = delete;
    SysConfigScope &operator=(const SysConfigScope &) = delete;

private:
    static QString configPath() { return GetAppConfigDir() + "/SysConfig.ini"; }

    std::vector<QString> m_keys;
};

// A port nothing listens on just now.
inline int FreeLoopbackPort()
{
    const int fd = bindLoopback(SOCK_STREAM);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// The system log's lines that hold the text.
inline QStringList SysLogLinesWith(const QString &p_text)
{
    QFile log(CSysLogger::GetLogFilePath());
    QStringList lines;
    if (log.open(QIODevice::ReadOnly))
        for (const QString &line : QString::fromLocal8Bit(log.readAll()).split("\r\n"))
            if (line.contains(p_text))
                lines << line;
    return lines;
}
