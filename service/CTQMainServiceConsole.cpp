// The console writer, the start-up question, the lubrication pulse, the
// network test and the JSON text of the remote interfaces.

#include "service/CTQMainService.h"

#include "Tools/SysMessenger.h"
#include "params/HardPara.h"
#include "params/ParaLiveValues.h"
#include "view/ViewConstants.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QTextEdit>
#include <QTimer>

void CTQMainService::OnOutputMsg(const CMsgInfo &p_message)
{
    if (!m_console)
        return;
    m_console->setTextColor(p_message.color);
    if (p_message.color == HighlightColour)
        emit SignalWarningStateChanged({1}, p_message.text);
    m_console->setFontWeight(p_message.bold ? 75 : 50);
    m_console->append(p_message.withTime ? p_message.time + "  " + p_message.text : p_message.text);
    if (p_message.showMsgBox)
        RunFramelessBox(QMessageBox::Information, p_message.text, QMessageBox::Ok);
    m_console->moveCursor(QTextCursor::End);
}

// A device too old for this program is offered its update first; the update
// replaces the homing question of this start.
void CTQMainService::OnSystemStart()
{
    const CVirtualMachine::CDeviceVersions versions = m_machine.DeviceVersions();
    if (versions.cardRead && !versions.cardAccepted) {
        CheckPRXFirmware();
        return;
    }
    if (versions.followerRead && !versions.followerAccepted) {
        CheckHVTFirmware();
        return;
    }
    if (!GetHardPara()->m_askGoOriginAtStart || m_reconnecting)
        return;
    if (RunFramelessBox(QMessageBox::Question, tr("The system will go origin automatically, continue?"),
                        QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        QMetaObject::invokeMethod(this, "AllGoOrigin");
}

// An interval of 0 would fire at every pass of the event loop and start a
// new output pulse each time: 0 switches the self-lubrication off.
void CTQMainService::startLubricateTimer()
{
    const int seconds = GetHardPara()->m_selfLubricateInterval;
    if (seconds <= 0)
        return;
    m_lubricateTimer = new QTimer(this);
    connect(m_lubricateTimer, &QTimer::timeout, this, &CTQMainService::OnLubricateTimer);
    m_lubricateTimer->start(qint64(seconds) * 1000 > INT_MAX ? INT_MAX : seconds * 1000);
}

void CTQMainService::OnLubricateTimer()
{
    const CIOInfo &output = GetHardPara()->m_selfLubricateOutput;
    if (output.port <= 0)
        return;
    m_machine.ActivateOutput(output, false);
}

// The machine network's three devices, consecutive in their last number.
QStringList CTQMainService::NetTestAddresses()
{
    return {"192.168.1.10", "192.168.1.11", "192.168.1.12"};
}

// Each address is one argument of its own ping: nothing in it can become a
// command.  1000-byte packets, as the devices' link test expects.
bool CTQMainService::PingAddresses(const QStringList &p_addresses)
{
    CSysMessenger &messenger = *CSysMessenger::GetInstance();
    for (const QString &address : p_addresses) {
        QProcess ping;
        ping.setProcessChannelMode(QProcess::MergedChannels);
        ping.start("ping", {"-c", "4", "-i", "0.2", "-s", "1000", "-W", "2", "--", address});
        const bool finished = ping.waitForFinished(30000);
        const QString output = QString::fromLocal8Bit(ping.readAll()).trimmed();
        if (!output.isEmpty())
            messenger.OutputMsg(output, CommandLogColour, 0, 0, false, true);
        if (!finished || ping.exitStatus() != QProcess::NormalExit || ping.exitCode() != 0) {
            if (!finished)
                ping.kill();
            messenger.OutputMsg(tr("Ping %1 failed: %2")
                                    .arg(address, ping.error() == QProcess::FailedToStart
                                                      ? tr("the ping program cannot be started")
                                                      : tr("no answer")),
                                WarningColour, 0, 0, false, true);
            return false;
        }
        messenger.OutputMsg(tr("Ping %1 succeeded").arg(address), ResultColour, 0, 0, false, true);
    }
    return true;
}

void CTQMainService::NetTest()
{
    if (!IsIdle())
        return;
    PingAddresses(NetTestAddresses());
}

QString CTQMainService::JsonObjectToText(const QJsonObject &p_object)
{
    return QString::fromUtf8(QJsonDocument(p_object).toJson());
}
