#pragma once

#include "Tools/MsgInfo.h"
#include "Tools/SysMessenger.h"

#include <QObject>

#include <vector>

// Adds the user messages said while it lives to its owner's list, on the
// thread that made it: a message of another thread arrives queued, once that
// thread's events are handled.
//
// A message still queued when the collector goes is dropped with it.  The
// calls are queued to a receiver of the collector's own, and Qt drops what is
// queued to an object as the object goes; a disconnect alone leaves a queued
// call behind, and it would then run on the list of a case that has ended.
//
// The collector disconnects before its receiver goes all the same.  Left to
// the receiver's end, the connection loses its slot while another thread may
// be queuing a call to it, and Qt 5's queuing then never gives back its own
// hold on the slot: the slot leaks.  A disconnect leaves the slot with the
// connection until that call is queued or dropped.
//
//     std::vector<CMsgInfo> messages;
//     std::unique_ptr<MessageCollector> collector;  // gone before the list
class MessageCollector
{
public:
    explicit MessageCollector(std::vector<CMsgInfo> &p_messages)
        : m_connection(QObject::connect(
              CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg, &m_receiver,
              [&p_messages](const CMsgInfo &p_message) { p_messages.push_back(p_message); }))
    {}

    ~MessageCollector() { QObject::disconnect(m_connection); }

    MessageCollector(const MessageCollector &) = delete;
    MessageCollector &operator=(const MessageCollector &) = delete;

private:
    QObject m_receiver;
    QMetaObject::Connection m_connection;
};
