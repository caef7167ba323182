#pragma once

#include "Server/RepServerThread.h"

#include <QStringList>

#include <optional>
#include <vector>

class CTQMainService;

// The accepted names of the text command server, matched exactly.
extern const QStringList ZMQCommandNames;

// The text command server of a peer program that drives the axes and the
// digital ports directly: requests "<name>" or "<name>,<parameters>" (fields
// separated by "|"), short text replies ("ok", "true", numbers ...).  Its run
// loop (RepServerThread) checks the name and queues the command onto the GUI
// thread, where it replies.  Started only when "Web_Server_Mode" is "text".
//
// A peer's values never reach the machine unchecked: a field that is not a
// finite number answers "para is error" and nothing moves; while a modal
// dialog of the window runs only "Stop" acts, the others are answered
// "refused".
class TQKelmZMQServer : public RepServerThread
{
    Q_OBJECT

public:
    TQKelmZMQServer();
    ~TQKelmZMQServer() override;

    static TQKelmZMQServer *instance();
    void SetHub(CTQMainService *p_hub) { m_hub = p_hub; }

    Q_INVOKABLE void AxisGetPos(QString p_axisIDStr);
    Q_INVOKABLE void AxisGetCoord();
    Q_INVOKABLE void AxisMoveTo(QString p_paraStr);
    Q_INVOKABLE void AxisGetRunState();
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void MarkCross(QString p_paraStr);
    Q_INVOKABLE void SetRotateCenterAxisBPos(QString p_paraStr);
    Q_INVOKABLE void SetDO(QString p_paraStr);
    Q_INVOKABLE void GetDO(QString p_paraStr);
    Q_INVOKABLE void GetDI(QString p_paraStr);

protected:
    void LoadConfig() override;
    void HandleRequest(const QString &p_text) override;

private:
    // The fields of a parameter text, each a finite number, when there are
    // exactly p_count of them; else none.
    static std::optional<std::vector<double>> numbers(const QString &p_paraStr, int p_count);
    static std::optional<int> wholeNumber(const QString &p_paraStr);
    // False, with "refused" or "para is error" sent, when the command may not act.
    bool mayAct(const char *p_command);

    CTQMainService *m_hub = nullptr;
};
