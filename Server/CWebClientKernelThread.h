#pragma once

#include <QThread>

class CVorlanWebClient;

// The JSON client's own thread: it drains the client's call queue until the
// client stops it.
class CWebClientKernelThread : public QThread
{
public:
    explicit CWebClientKernelThread(CVorlanWebClient &p_client);

protected:
    void run() override;

private:
    CVorlanWebClient &m_client;
};
