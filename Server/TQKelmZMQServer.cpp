/*
 * Turns a peer's short text requests into calls on the hub and answers in plain text.
 * HandleRequest splits a request, finds its name in the table and invokes the method of that name;
 * the method asks mayAct, reads its fields, calls the hub and sends the reply. The reply socket
 * takes no further request until the last one is answered, so each path through a command must
 * call SendReply exactly once, errors included.
 */
#include "Server/TQKelmZMQServer.h"

#include "Server/RemoteCommandGate.h"
#include "Server/ServerHelper.h"
#include "geometry/AxisCoord.h"
#include "service/CTQMainService.h"

#include <cmath>

// Each entry is also the name of an invokable method, called by that text. A new entry needs such
// a method, taking one QString unless it is listed in CommandsWithoutParameters; otherwise the
// invocation fails, no reply goes out and the reply side keeps waiting for it.
const QStringList ZMQCommandNames = {"AxisGetPos", "AxisGetCoord", "AxisMoveTo", "AxisGetRunState",
                                     "Stop",       "MarkCross",    "SetRotateCenterAxisBPos",
                                     "SetDO",      "GetDO",        "GetDI"};

namespace {

// Built during static initialisation, so the object belongs to the thread that does this; that is
// where its invoked commands run.
TQKelmZMQServer g_textCommandServer;

// The commands that read no parameter text; the others need one.
const QStringList CommandsWithoutParameters = {"AxisGetCoord", "AxisGetRunState", "Stop"};

// Four coordinates, then one value that is handed to the hub beside them.
constexpr int MoveFields = 5;
// Four coordinates, two values, a whole-numbered power and three more values.
constexpr int MarkFields = 10;
constexpr int OutputFields = 2;

const char *const ParameterError = "para is error";
const char *const Done = "ok";

// Fixed notation with three decimals and a point in every locale: 12.5 gives "12.500". A decimal
// comma would break up the comma-separated reply of AxisGetCoord.
QString realText(double p_value)
{
    return QString::number(p_value, 'f', 3);
}

QString truthText(bool p_value)
{
    return p_value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

TQKelmZMQServer::TQKelmZMQServer() = default;

// Never terminated: the loop sees its stop flag within one bounded receive.
TQKelmZMQServer::~TQKelmZMQServer()
{
    // The loop calls this class's overrides, so it has to end while the derived part of the object
    // still exists.
    StopAndJoin();
}

TQKelmZMQServer *TQKelmZMQServer::instance()
{
    return &g_textCommandServer;
}

void TQKelmZMQServer::LoadConfig()
{
    // The allow-list is set before the socket is made, because it applies only to connections that
    // come after it. With a time-out of 0 the socket keeps the transport's own setting, and
    // receives are still cut into slices of ReceiveSliceMs.
    Defaults defaults;
    defaults.port = 4567;
    defaults.sendRecvTimeoutMs = 0;
    defaults.sendRecvRetries = 1;
    ServerHelper::SetRepAllowedPeers(ReadAllowedPeers());
    ServerHelper::CreateRepSocket(ReadConfig(defaults));
}

void TQKelmZMQServer::HandleRequest(const QString &p_text)
{
    // "SetDO, 3|true" gives the name "SetDO" and the parameter text "3|true"; anything after a
    // second comma is ignored. An empty request still gives one empty part, so first() is valid
    // and the answer is the name error.
    const QStringList parts = p_text.split(QLatin1Char(','));
    const int index = ZMQCommandNames.indexOf(parts.first().trimmed());
    if (index < 0) {
        ServerHelper::SendReply(QLatin1String(RemoteReply::NameError));
        return;
    }
    // The table's own name is invoked, never the peer's text.
    const QByteArray name = ZMQCommandNames.at(index).toLatin1();
    // Called from the server loop's thread, the invocation is only queued: this function returns
    // before the command has run, and the reply follows from there. Text after the name is
    // ignored, so "Stop,1" stops as well.
    if (CommandsWithoutParameters.contains(ZMQCommandNames.at(index))) {
        QMetaObject::invokeMethod(this, name.constData(), Qt::AutoConnection);
        return;
    }
    // Catches a name without a comma. "GetDO," passes with an empty parameter text, which the
    // command's own parsing then rejects.
    if (parts.size() < 2) {
        ServerHelper::SendReply(QLatin1String(ParameterError));
        return;
    }
    QMetaObject::invokeMethod(this, name.constData(), Qt::AutoConnection, Q_ARG(QString, parts.at(1).trimmed()));
}

std::optional<std::vector<double>> TQKelmZMQServer::numbers(const QString &p_paraStr, int p_count)
{
    // Empty fields are kept, so "1||3" counts as three fields and fails on the second instead of
    // shifting the later values forward.
    const QStringList fields = p_paraStr.split(QLatin1Char('|'));
    if (fields.size() != p_count)
        return std::nullopt;
    std::vector<double> values;
    for (const QString &field : fields) {
        bool ok = false;
        const double value = field.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        values.push_back(value);
    }
    return values;
}

std::optional<int> TQKelmZMQServer::wholeNumber(const QString &p_paraStr)
{
    // Fails on a fraction, on empty text and on a number beyond the range of int: "3" passes,
    // "3.0" does not.
    bool ok = false;
    const int value = p_paraStr.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Sends the refusal itself, so a caller that gets false must return without replying. A server
// without a hub refuses too, which lets the commands use m_hub unchecked afterwards.
bool TQKelmZMQServer::mayAct(const char *p_command)
{
    if (!m_hub || !RemoteCommandGate::AllowsCommand(QStringLiteral("Text command server"), QLatin1String(p_command))) {
        ServerHelper::SendReply(QLatin1String(RemoteReply::Refused));
        return false;
    }
    return true;
}

void TQKelmZMQServer::AxisGetPos(QString p_axisIDStr)
{
    if (!mayAct("AxisGetPos"))
        return;
    // Text that is no whole number is answered with the error, without a call on the hub.
    const std::optional<int> axis = wholeNumber(p_axisIDStr);
    ServerHelper::SendReply(axis ? realText(m_hub->AxisGetPos(*axis)) : QLatin1String(ParameterError));
}

void TQKelmZMQServer::AxisGetCoord()
{
    if (!mayAct("AxisGetCoord"))
        return;
    // Only the first four coordinates are reported, for example "1.000,2.000,3.000,0.000".
    const CAxisCoord coord = m_hub->AxisGetCoord();
    ServerHelper::SendReply(QStringLiteral("%1,%2,%3,%4")
                                .arg(realText(coord[0]), realText(coord[1]), realText(coord[2]), realText(coord[3])));
}

void TQKelmZMQServer::AxisMoveTo(QString p_paraStr)
{
    if (!mayAct("AxisMoveTo"))
        return;
    const std::optional<std::vector<double>> values = numbers(p_paraStr, MoveFields);
    if (!values) {
        ServerHelper::SendReply(QLatin1String(ParameterError));
        return;
    }
    // "1|2|3|4|5" gives the target 1, 2, 3, 4 with the last two coordinates at zero, and 5 as the
    // separate argument. The "ok" below says that the call returned, not that the target was
    // reached.
    CAxisCoord target;
    target.values = {(*values)[0], (*values)[1], (*values)[2], (*values)[3], 0.0, 0.0};
    // The hub moves only in the states its own jog allows, within the travel.
    m_hub->AxisMoveTo(target, (*values)[4]);
    ServerHelper::SendReply(QLatin1String(Done));
}

void TQKelmZMQServer::AxisGetRunState()
{
    if (!mayAct("AxisGetRunState"))
        return;
    ServerHelper::SendReply(QString::number(m_hub->AxisGetRunState()));
}

// Stops whatever runs, dialog or not: the window's stop is always in reach.
void TQKelmZMQServer::Stop()
{
    // Without a hub there is nothing to stop, but the request still needs its reply.
    if (m_hub)
        m_hub->Stop();
    ServerHelper::SendReply(QLatin1String(Done));
}

void TQKelmZMQServer::MarkCross(QString p_paraStr)
{
    if (!mayAct("MarkCross"))
        return;
    // The power passes through both parsers: as one of ten finite numbers, then as a whole number,
    // so 7.5 in that field rejects the request. Field 6 is only fetched once the count is known to
    // be right.
    const std::optional<std::vector<double>> v = numbers(p_paraStr, MarkFields);
    const std::optional<int> power = v ? wholeNumber(p_paraStr.split(QLatin1Char('|')).at(6)) : std::nullopt;
    if (!v || !power) {
        ServerHelper::SendReply(QLatin1String(ParameterError));
        return;
    }
    CAxisCoord centre;
    centre.values = {(*v)[0], (*v)[1], (*v)[2], (*v)[3], 0.0, 0.0};
    m_hub->MarkCross(centre, (*v)[4], (*v)[5], *power, (*v)[7], (*v)[8], (*v)[9]);
    ServerHelper::SendReply(QLatin1String(Done));
}

void TQKelmZMQServer::SetRotateCenterAxisBPos(QString p_paraStr)
{
    if (!mayAct("SetRotateCenterAxisBPos"))
        return;
    // Exactly one field: "90" is taken, "90|1" is an error.
    const std::optional<std::vector<double>> value = numbers(p_paraStr, 1);
    if (!value) {
        ServerHelper::SendReply(QLatin1String(ParameterError));
        return;
    }
    m_hub->SetRotateCenterAxisBPos(value->front());
    ServerHelper::SendReply(QLatin1String(Done));
}

void TQKelmZMQServer::SetDO(QString p_paraStr)
{
    if (!mayAct("SetDO"))
        return;
    // "3|true" switches port 3 on. The state is compared exactly after trimming, so any other
    // word, "1" and "TRUE" included, passes false to the hub.
    const QStringList fields = p_paraStr.split(QLatin1Char('|'));
    const std::optional<int> port = fields.size() == OutputFields ? wholeNumber(fields.at(0)) : std::nullopt;
    if (!port) {
        ServerHelper::SendReply(QLatin1String(ParameterError));
        return;
    }
    m_hub->SetDO(*port, fields.at(1).trimmed() == QLatin1String("true"));
    ServerHelper::SendReply(QLatin1String(Done));
}

void TQKelmZMQServer::GetDO(QString p_paraStr)
{
    if (!mayAct("GetDO"))
        return;
    // The reply is "true" or "false", the same words SetDO deals in.
    const std::optional<int> port = wholeNumber(p_paraStr);
    ServerHelper::SendReply(port ? truthText(m_hub->GetDO(*port)) : QLatin1String(ParameterError));
}

void TQKelmZMQServer::GetDI(QString p_paraStr)
{
    if (!mayAct("GetDI"))
        return;
    const std::optional<int> port = wholeNumber(p_paraStr);
    ServerHelper::SendReply(port ? truthText(m_hub->GetDI(*port)) : QLatin1String(ParameterError));
}
