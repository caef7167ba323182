#pragma once

#include "devices/CDeviceSettings.h"
#include "devices/TcpStream.h"

#include <QMutex>

#include <atomic>
#include <memory>

// Connects to the settings' address and port: up to ConnRetries tries, each
// waiting ConnTimeout ms, RetryInterval ms apart.  1 connected, 0 when every
// try failed (also when ConnRetries is 0 or less).
int connectWithRetries(TcpStream &p_stream, const CDeviceSettings &p_settings);

// What every TCP device link has, whatever frames it carries: the settings,
// the connection and the mutex under which a whole exchange runs.
class CTcpDeviceLink
{
public:
    CTcpDeviceLink(const CTcpDeviceLink &) = delete;
    CTcpDeviceLink &operator=(const CTcpDeviceLink &) = delete;

    // Copies the settings and opens a new connection in place of any old one; 1/0.
    int Open(const CDeviceSettings &p_settings);
    // 1 when there was a connection to close, 0 otherwise.
    int Close();
    // -1 without a connection object, 1 connected, 0 lost.  Never waits for
    // an exchange in progress (which may wait for a silent device): while one
    // runs, the state the link last knew.
    int IsConnected();

protected:
    CTcpDeviceLink() = default;
    ~CTcpDeviceLink() = default;

    // The connection state as IsConnected gives it; under the mutex.
    int connectionState();
    void setKnownState(int p_state) { m_knownState.store(p_state); }

    mutable QMutex m_mutex;
    CDeviceSettings m_settings;
    std::unique_ptr<TcpStream> m_stream;

private:
    std::atomic<int> m_knownState{-1};
};
