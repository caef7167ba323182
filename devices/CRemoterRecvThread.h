#pragma once

#include <QThread>

class CSysRemoter;

// The reader thread of the hand-held remote: runs its reader loop.
class CRemoterRecvThread : public QThread
{
    Q_OBJECT
public:
    // At most 15 characters, the system's limit.
    static constexpr const char *ThreadName = "RemoteReader";

    explicit CRemoterRecvThread(CSysRemoter *p_remoter);

protected:
    void run() override;

private:
    CSysRemoter *m_remoter;
};
