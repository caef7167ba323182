#pragma once

#include <QHostAddress>
#include <QMutex>
#include <QSet>
#include <QString>

#include <vector>

// The peers a remote interface serves: the addresses of a settings key
// ("Modbus_Allowed_Peers", "Web_Server_Allowed_Peers"), separated by commas
// or blanks, each matched exactly (127.0.0.2 is not 127.0.0.1).  Anyone who
// reaches these ports can move the machine, so the default is this computer
// alone.  A refused address is written to the system log once, however often
// it comes back.  Thread-safe: the ZeroMQ side asks from its handler's thread.
class PeerAllowList
{
public:
    // This computer only: 127.0.0.1 and ::1.
    static QString DefaultText();

    // From a settings value; words that are no address are ignored (and
    // logged), so a mistyped list admits fewer peers, never more.
    explicit PeerAllowList(const QString &p_what, const QString &p_listText = DefaultText());

    void SetList(const QString &p_listText);
    bool Allows(const QHostAddress &p_address) const;
    // Allows, and the first refusal of each address logged.
    bool Admit(const QHostAddress &p_address);

private:
    // An IPv4 peer reached through a dual-stack listener is the IPv4 address.
    static QHostAddress plain(const QHostAddress &p_address);

    const QString m_what;
    mutable QMutex m_mutex;
    std::vector<QHostAddress> m_allowed;
    QSet<QString> m_refusedLogged;
};
