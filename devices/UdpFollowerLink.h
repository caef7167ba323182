#pragma once

#include "devices/CDeviceSettings.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <netinet/in.h>

#include <atomic>
#include <cstdint>

// The link to the follower inside the card: each card frame travels in one
// UDP datagram to the follower's address and port, and only datagrams from
// that address and port count as replies.  Exchanges are serialised under
// the link's mutex; the sequence number advances once per exchange.
//
// The traffic can be written to the system log ("Hvt_RT", "Hvt_TX",
// "Hvt_RX" lines) while the machine parameter "Software.Enable Message log"
// is on.
class CUdpFollowerLink
{
public:
    CUdpFollowerLink() = default;
    ~CUdpFollowerLink();
    CUdpFollowerLink(const CUdpFollowerLink &) = delete;
    CUdpFollowerLink &operator=(const CUdpFollowerLink &) = delete;

    // Copies the settings, replaces the socket and associates it with the
    // follower: up to ConnRetries tries; 1/0, also kept as the last result.
    int Open(const CDeviceSettings &p_settings);
    // 1 when there was a socket to close, 0 otherwise.
    int Close();
    // 1 while associated and the last exchange or Open succeeded; without a
    // socket -1 after a success, else 0.
    int IsConnected();

    // One request and its reply with the exchange codes of the card frames
    // (1, 0, -1, -2, -1001/-1002, 1000 + e, 2000, decoder codes - 2000).
    int cardTransaction(const QList<int> &p_request, QList<int> &p_reply, int p_wait = 0);

    uint16_t sequence() const;

private:
    enum class Reply { None, Accepted, Other };

    int tryExchange(const QByteArray &p_frame, const QList<int> &p_request, QList<int> &p_reply, int p_wait,
                    int p_triesLeft);
    // Reads every pending datagram; Accepted when one answers the request.
    Reply readPending(const QList<int> &p_request, QList<int> &p_reply, int &p_result, bool &p_anyPending);
    bool fromFollower(const sockaddr_in &p_sender) const;
    void closeSocket();

    mutable QMutex m_mutex;
    CDeviceSettings m_settings;
    int m_fd = -1;
    bool m_associated = false;
    sockaddr_in m_peer{};
    uint16_t m_sequence = 0;
    std::atomic<int> m_lastResult{1};
};
