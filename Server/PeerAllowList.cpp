/*
 * Turns a settings text into a list of addresses and answers whether a peer is on it. Listed and
 * asked addresses both pass through plain, so they are compared in one form. Admit builds on
 * Allows and remembers the refusals it has logged; one mutex guards the list and that memory.
 */
#include "Server/PeerAllowList.h"

#include "Server/PeerText.h"
#include "Tools/SysLogger.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QRegularExpression>

QString PeerAllowList::DefaultText()
{
    return QStringLiteral("127.0.0.1, ::1");
}

PeerAllowList::PeerAllowList(const QString &p_what, const QString &p_listText) : m_what(p_what)
{
    SetList(p_listText);
}

void PeerAllowList::SetList(const QString &p_listText)
{
    // Built without the lock and moved in under it, so a peer asking meanwhile meets the whole old
    // list, never a half-filled one.
    std::vector<QHostAddress> allowed;
    for (const QString &word : p_listText.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        QHostAddress address;
        if (address.setAddress(word))
            allowed.push_back(plain(address));
        else
            CSysLogger::Write(QCoreApplication::translate("PeerAllowList", "%1: \"%2\" is no address; it is not allowed")
                                  .arg(m_what, PeerTextForLog(word)));
    }
    QMutexLocker lock(&m_mutex);
    m_allowed = std::move(allowed);
    // Under a new list each refused address is logged once more.
    m_refusedLogged.clear();
}

bool PeerAllowList::Allows(const QHostAddress &p_address) const
{
    const QHostAddress address = plain(p_address);
    QMutexLocker lock(&m_mutex);
    for (const QHostAddress &allowed : m_allowed)
        if (allowed.isEqual(address, QHostAddress::StrictConversion))
            return true;
    // An empty list ends here for every peer.
    return false;
}

bool PeerAllowList::Admit(const QHostAddress &p_address)
{
    if (Allows(p_address))
        return true;
    const QString text = plain(p_address).toString();
    bool first = false;
    {
        // Allows has released the mutex by now; it is not recursive, so the two locks must not
        // nest.
        QMutexLocker lock(&m_mutex);
        if (!m_refusedLogged.contains(text)) {
            m_refusedLogged.insert(text);
            first = true;
        }
    }
    if (first)
        CSysLogger::Write(QCoreApplication::translate("PeerAllowList", "%1: peer %2 is not allowed; refused")
                              .arg(m_what, PeerTextForLog(text)));
    return false;
}

QHostAddress PeerAllowList::plain(const QHostAddress &p_address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = p_address.toIPv4Address(&isIPv4);
    QHostAddress address = isIPv4 ? QHostAddress(ipv4) : p_address;
    // Without its scope fe80::1%eth0 reads as fe80::1, so Admit logs it as one address whatever
    // the interface.
    address.setScopeId(QString());
    return address;
}
