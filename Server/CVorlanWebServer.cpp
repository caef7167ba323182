/*
 * Turns JSON requests from a reply socket into calls of this object's command methods.
 * HandleRequest looks the name up in a fixed list and invokes the method of that name with the
 * parameters as text. The begin helpers are the common entrance of those methods and send the
 * reply, so an unlisted name is answered in HandleRequest and a listed one by its command. SetHub
 * has to supply the hub first: until then commands are refused. Device faults found after the
 * reply go out as signals.
 */
#include "Server/CVorlanWebServer.h"

#include "Server/PeerText.h"
#include "Server/RemoteCommandGate.h"
#include "Server/RemoteValues.h"
#include "Server/ServerHelper.h"
#include "Tools/SysLogger.h"
#include "devices/IAFDevice.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "service/CTQMainService.h"
#include "ui/RemotePreviewRequests.h"
#include "vm/CVirtualMachine.h"

#include <QJsonDocument>

namespace {

CVorlanWebServer g_webServer;
CVorlanWebServer g_webServer2;


} // namespace

CVorlanWebServer::CVorlanWebServer() = default;

// Never terminated: the loop sees its stop flag within one bounded receive.
CVorlanWebServer::~CVorlanWebServer()
{
    // Joined here and not left to the base class: once this destructor is done, a virtual call
    // from the loop would no longer reach this class's HandleRequest.
    StopAndJoin();
}

// The open dialog, below the hub, hears this server's preview requests
// through the relay it listens to.
CVorlanWebServer *CVorlanWebServer::instance()
{
    // A function-local static runs its initialiser once, so repeated calls of instance() leave one
    // connection and a preview request is relayed once.
    static const bool relayed = [] {
        QObject::connect(&g_webServer, &CVorlanWebServer::SignalPrj4UIPreview, &RemotePreviewRequests::Instance(),
                         &RemotePreviewRequests::SignalPreview);
        return true;
    }();
    Q_UNUSED(relayed);
    return &g_webServer;
}

CVorlanWebServer *CVorlanWebServer::instance2()
{
    return &g_webServer2;
}

const QStringList &CVorlanWebServer::CommandNames()
{
    // Each entry is also the exact name of a Q_INVOKABLE method taking one QString; a new command
    // needs both. The match is case-sensitive: "Undo" is found, "undo" is not.
    static const QStringList names = {
        "createPrj4Stadard", "createPrj4Wrap", "openPrjUI", "createPrj4OpenIges", "savePrj", "openPrj4UIPreview",
        "openPrjFinish", "showSelectDxfDialog", "Undo", "Redo", "select_mode_select", "select_mode_advance_select",
        "select_mode_translation", "filter_select_all_contour", "filter_deselect_all_contour",
        "filter_select_closed_contour", "view_contour_start", "view_contour_start_cancel", "view_contour_direct",
        "view_contour_direct_cancel", "view_contour_order", "view_contour_order_cancel", "view_blank_jump_track",
        "view_blank_jump_track_cancel", "view_tube_section", "view_tube_section_cancel", "view_center",
        "lead_create", "direct_reverse", "inside_outside", "gap", "connect", "cold_point", "start_point",
        "clear_technology", "mergeSide", "breakIn", "compensation_slot", "compensation_weld", "order", "array",
        "cutOff", "runThrough", "replaceCircleToPoint", "measure", "selectLayerChange", "updateLayerNameAndColor",
        "setLayerSetVoEx", "levelling", "levelResClear", "bAxis", "centerSeek", "centerSeekFinishResClear",
        "autoCenterSeek", "manualCenterSeek", "backPivot", "backZero", "fifoStartOrContinue", "fifoPause",
        "fifoStop", "fifoEmpty", "fifoBorder", "fifoSim", "fifoForward", "fifoBackward", "fifoDebug",
        "allDevOrigin", "onSaveConfigInFW", "onReconnectInFW", "openPLC", "recoverProcess", "selectSignPoint",
        "saveSignPoint", "returnSignPoint"};
    return names;
}

void CVorlanWebServer::SetHub(CTQMainService *p_hub)
{
    // Drops every connection to the former hub. Without it, setting the same hub again would
    // deliver each signal twice.
    if (m_hub)
        QObject::disconnect(this, nullptr, m_hub, nullptr);
    m_hub = p_hub;
    if (!m_hub)
        return;
    QObject::connect(this, &CVorlanWebServer::SignalPRXIsNotConnected, m_hub, &CTQMainService::OnPRXNotConnected);
    QObject::connect(this, &CVorlanWebServer::SignalZFIsNotConnected, m_hub, &CTQMainService::OnZFNotConnected);
    QObject::connect(this, &CVorlanWebServer::SignalAFIsNotConnected, m_hub, &CTQMainService::OnAFNotConnected);
    QObject::connect(this, &CVorlanWebServer::SignalManualCenterSeek, m_hub, &CTQMainService::manualCenterSeek);
}

void CVorlanWebServer::LoadConfig()
{
    Defaults defaults;
    defaults.port = 9002;
    defaults.sendRecvTimeoutMs = 1000;
    defaults.sendRecvRetries = 1000;
    ServerHelper::SetRepAllowedPeers(ReadAllowedPeers());
    ServerHelper::CreateRepSocket(ReadConfig(defaults));
}

void CVorlanWebServer::HandleRequest(const QString &p_text)
{
    const QJsonObject request = ParseJsonObject(p_text);
    if (request.isEmpty()) {
        ServerHelper::SendReply(QLatin1String(RemoteReply::NameError));
        return;
    }
    // A missing or non-string "cmd" gives an empty text, which is not in the list and ends in the
    // NameError reply below.
    const QString command = request.value(QStringLiteral("cmd")).toString();
    const QString para = QString::fromUtf8(
        QJsonDocument(request.value(QStringLiteral("para")).toObject()).toJson(QJsonDocument::Indented));
    CSysLogger::Write(QStringLiteral("recv cmd: %1 - para: %2").arg(PeerTextForLog(command), PeerTextForLog(para)));
    const int index = CommandNames().indexOf(command);
    if (index < 0) {
        ServerHelper::SendReply(QLatin1String(RemoteReply::NameError));
        return;
    }
    // The table's own name is invoked, never the peer's text.
    const QByteArray name = CommandNames().at(index).toLatin1();
    // Called from another thread than the object's, this queues the call with a copy of para and
    // returns at once; from the same thread it runs directly. The reply is left to the command.
    QMetaObject::invokeMethod(this, name.constData(), Qt::AutoConnection, Q_ARG(QString, para));
}

// Needs a hub, so the commands go through begin first. A device that does not exist passes, and
// the check stops at the first one that reads -1, so one call raises at most one signal.
bool CVorlanWebServer::CheckDevicesConnected()
{
    CVirtualMachine &machine = m_hub->Machine();
    const CHardPara &hard = *GetHardPara();
    machine.PollMCStatus(true);
    if (IMCDevice *card = machine.Card(); card && card->GetWarningState() == -1) {
        emit SignalPRXIsNotConnected();
        return false;
    }
    machine.PollZFStatus(true);
    if (IZFDevice *follower = machine.Follower();
        follower && hard.m_zfConnectType != 0 && follower->GetStatusValue(0, 4) == -1) {
        emit SignalZFIsNotConnected();
        return false;
    }
    machine.PollAFStatus(true);
    if (IAFDevice *head = machine.AutoFocus(); head && hard.m_afConnectType != 0 && head->GetStateCode() == -1) {
        emit SignalAFIsNotConnected();
        return false;
    }
    return true;
}

bool CVorlanWebServer::begin(const char *p_command, bool p_reply, bool p_always)
{
    if (!m_hub || (!p_always && !RemoteCommandGate::AllowsCommand(QStringLiteral("JSON command server"),
                                                                   QLatin1String(p_command)))) {
        ServerHelper::SendReply(QLatin1String(RemoteReply::Refused));
        return false;
    }
    if (p_reply)
        ServerHelper::SendReply(QString());
    return true;
}

bool CVorlanWebServer::beginWithValues(const char *p_command, const QJsonObject &p_object,
                                       const std::vector<RemoteValue> &p_values)
{
    // The reply is held back, because it depends on the value check that follows.
    if (!begin(p_command, false))
        return false;
    const bool valid = p_object.isEmpty() || RemoteValues::Valid(QLatin1String(p_command), p_object, p_values);
    ServerHelper::SendReply(valid ? QString() : QLatin1String(RemoteReply::Refused));
    return valid;
}

bool CVorlanWebServer::storeValues(const char *p_command, const QJsonObject &p_object,
                                   const std::vector<RemoteValue> &p_values)
{
    // An empty object has been answered with the empty text but still gives false here, so the
    // caller does nothing.
    if (!beginWithValues(p_command, p_object, p_values) || p_object.isEmpty())
        return false;
    RemoteValues::Store(p_object, p_values);
    return true;
}

bool CVorlanWebServer::beginMotion(const char *p_command, bool p_always)
{
    // The empty reply is out before the devices are polled: a disconnected device shows as a
    // signal, not as a refusal.
    return begin(p_command, true, p_always) && CheckDevicesConnected();
}

bool CVorlanWebServer::isIdle() const
{
    // The cast makes a negative state a huge number, -1 becoming 4294967295 with a 32-bit int, so
    // states below 0 are not idle. Idle runs from 0 up to, but not including, VMStateActionList.
    return unsigned(m_hub->Machine().State()) < VMStateActionList;
}

bool CVorlanWebServer::isIdleOrPaused() const
{
    const int state = m_hub->Machine().State();
    return isIdle() || state == VMStatePaused;
}
