// The steps that open, check, configure and close the machine's devices, run
// on the kernel thread so that no device call of a connection meets the
// kernel cycle half way.

#include "vm/CVirtualMachine.h"

#include "devices/CardRegisterMap.h"
#include "devices/FollowerCodes.h"
#include "devices/IAFDevice.h"
#include "devices/IECDevice.h"
#include "devices/ILaserDevice.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/FlatConfig.h"
#include "params/ParaLiveValues.h"
#include "vm/CVMKernelThread.h"
#include "vm/CardPulses.h"
#include "vm/MachineSettingCodes.h"
#include "vm/StepWait.h"
#include "vm/VMColors.h"

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

// The default device endpoints: the card, the follower inside it and the
// auto-focus head share one address; the follower on its own controller and
// the extension card have theirs.
const char *const CardAddress = "192.168.0.10";
const char *const FollowerAddress = "192.168.0.11";
const char *const ExtensionCardAddress = "192.168.0.12";

// The values are compared with m_zfModel from the hardware parameters, so they must not be
// renumbered.
enum FollowerModel { FollowerOnCard = 0, FollowerLuma = 1, FollowerLumaP = 2 };
// Each connect type that opens its device.
constexpr int FollowerLinked = 1;
constexpr int LaserOnSerialPort = 4;
constexpr int ExtensionCardLinked = 1;
constexpr int MachineWithDualDriverReset = 4;

// Card configuration values.
constexpr int CardRunsFollower = 3;
constexpr int FollowerStartMs = 500;
constexpr int StartOutputPulseMs = 200;
// 15 is 0b1111, one bit for each of the four card axes.
constexpr int AllServosEnabled = 15;
constexpr int EnableFlag2Default = 0x60F3;
// Differs from the default word in bit 2 alone: 0x60F3 | 0x4 is 0x60F7.
constexpr int EnableFlag2Encoder4 = 0x60F7;
// 0x8000 is the alarm bit of dualDriverWord(), 0x20 and 0x40 are its bits for axes 1 and 2. The
// three must change together with that method.
constexpr int DualDriverResetBits = 0x8060;
constexpr int AxisIndexBits = 0xF;

// Follower registers of a connection.
constexpr int FollowerUpdateTimeoutRegister = 2066;
constexpr int FollowerCommandRegister = 100;
constexpr int FollowerRunCommand = 2;

// The auto-focus axis on the extension card: axis i's block at 2000 + 20 i,
// its ramp at 1941, the card's setup command at 100.
constexpr int ExtensionAxisBlock = 2000;
constexpr int ExtensionAxisStride = 20;
constexpr int ExtensionRampRegister = 1941;
constexpr int ExtensionCommandRegister = 100;
constexpr int ExtensionBlockWait = 10;
// Bit 19 of an axis's control word: set for the axes left out, cleared for the focus axis.
constexpr uint32_t ExtensionAxisUnselected = 1u << 19;

int ConfigInt(const QString &p_key, int p_default)
{
    return ReadSysConfig(p_key, p_default).toInt();
}

// A device's link settings under its prefix in "SysConfig.ini".
CDeviceSettings LinkSettings(const QString &p_prefix, const QString &p_address, const QString &p_portKey, int p_port,
                             int p_connTimeout, int p_sendRecvTimeout)
{
    // Each key is the prefix plus a fixed ending, as in "PRX_ConnTimeout". The port key comes
    // separately because the auto-focus has two ports under one prefix. The defaults passed in
    // count only where the configuration has no entry; retries and the retry interval have the
    // same defaults for every device.
    CDeviceSettings settings;
    settings.address = ReadSysConfig(p_prefix + "_IP", p_address).toString();
    settings.port = ConfigInt(p_portKey, p_port);
    settings.ConnTimeout = ConfigInt(p_prefix + "_ConnTimeout", p_connTimeout);
    settings.ConnRetries = ConfigInt(p_prefix + "_ConnRetries", 2);
    settings.SendRecvTimeout = ConfigInt(p_prefix + "_SendRecvTimeout", p_sendRecvTimeout);
    settings.SendRecvRetries = ConfigInt(p_prefix + "_SendRecvRetries", 3);
    settings.RetryInterval = ConfigInt(p_prefix + "_RetryInterval", 100);
    return settings;
}

// The two numbers of a pulse-equivalent text ("pulses, distance"), times 1000.
void PulseEquivalentThousandths(const QString &p_text, int &p_first, int &p_second)
{
    // For "10000, 5" the results are 10000000 and 5000. A missing part or one that is no number
    // gives 0, and digits beyond the third decimal are cut off, not rounded.
    const QStringList parts = p_text.split(',');
    p_first = parts.size() > 0 ? int(parts[0].trimmed().toDouble() * 1000.0) : 0;
    p_second = parts.size() > 1 ? int(parts[1].trimmed().toDouble() * 1000.0) : 0;
}

uint32_t WithBit(uint32_t p_word, int p_bit, bool p_on)
{
    // The other bits of the word are kept: WithBit(0x5, 1, true) is 0x7 and WithBit(0x5, 0, false)
    // is 0x4. The bit must lie in 0 to 31, as a wider shift of an unsigned 32-bit value is
    // undefined.
    return p_on ? p_word | (1u << p_bit) : p_word & ~(1u << p_bit);
}

} // namespace

// The settings are read anew at each call, so a changed configuration takes effect with the next
// opening. The follower's address and port depend on its model, because one model shares the
// motion card's address and the Luma models have a controller of their own.
CDeviceSettings CVirtualMachine::LinkSettingsOf(LinkedDevice p_device)
{
    const CHardPara &hard = *GetHardPara();
    switch (p_device) {
    case LinkCard:
        return LinkSettings("PRX", CardAddress, "PRX_Port", 502, 1000, 500);
    case LinkFollower:
        if (hard.m_zfModel == FollowerOnCard)
            return LinkSettings("ZF", CardAddress, "ZF_Port", 999, 1000, 800);
        if (hard.m_zfModel == FollowerLuma || hard.m_zfModel == FollowerLumaP)
            return LinkSettings("ZF", FollowerAddress, "ZF_Port", 502, 1000, 500);
        {
            // Any other follower model gets only its retry settings; address, port and timeouts
            // keep the defaults of CDeviceSettings.
            CDeviceSettings settings;
            settings.ConnRetries = ConfigInt("ZF_ConnRetries", 2);
            settings.RetryInterval = ConfigInt("ZF_RetryInterval", 100);
            return settings;
        }
    case LinkAutoFocus:
        return hard.m_enableAdvancedAfSerialPort ? LinkSettings("AF", CardAddress, "AF_AdvPort", 666, 500, 500)
                                                 : LinkSettings("AF", CardAddress, "AF_Port", 888, 500, 500);
    case LinkExtensionCard:
        return LinkSettings("EC", ExtensionCardAddress, "EC_Port", 502, 500, 500);
    case LinkLaser: {
        CDeviceSettings settings = LinkSettings("Laser", QString(), QString(), 0, 1000, 200);
        // The shared helper is used for the timeouts and retries only. A serial link has no
        // network address, so the address is emptied and the port field carries the serial port
        // number instead.
        settings.address.clear();
        settings.port = hard.m_serialPort;
        settings.BaudRate = ConfigInt("Laser_BaudRate", 9600);
        return settings;
    }
    }
    return CDeviceSettings();
}

CVirtualMachine::CDeviceVersions CVirtualMachine::DeviceVersions() const
{
    // The kernel thread fills these fields in groups under the same mutex. The copy is taken
    // inside the lock, so a caller never sees the major number of one connection beside the
    // firmware of another.
    std::lock_guard<std::mutex> lock(m_versionMutex);
    return m_versions;
}

// Only posts the step and returns: the devices are opened later, on the kernel thread. The caller
// can't take the return as a sign that anything is connected.
void CVirtualMachine::ConnectDevices()
{
    PostImmediateStep(CVMStep{&CVirtualMachine::stepConnectDevices, {}, QString()});
}

void CVirtualMachine::ReconnectPeripherals()
{
    PostImmediateStep(CVMStep{&CVirtualMachine::stepReconnectPeripherals, {}, QString()});
}

void CVirtualMachine::DisconnectDevices()
{
    {
        std::lock_guard<std::mutex> lock(m_disconnectMutex);
        // Counted before the step is posted, so that a wait begun after this call covers this very
        // request.
        ++m_disconnectsPosted;
    }
    PostImmediateStep(CVMStep{&CVirtualMachine::stepDisconnectDevices, {}, QString()});
}

bool CVirtualMachine::WaitDevicesDisconnected(int p_timeoutMs)
{
    // Without a running kernel thread nobody would carry out the step, so the answer is false at
    // once instead of after the whole timeout.
    if (!m_kernel || !m_kernel->isRunning())
        return false;
    std::unique_lock<std::mutex> lock(m_disconnectMutex);
    // The target is fixed at entry. With 3 requests posted and 2 run, the wait ends when the third
    // has run; a fourth posted meanwhile does not prolong it. If all have run already, it returns
    // true immediately. True means that the steps ran, even if one of them was refused because the
    // machine was busy.
    const qint64 posted = m_disconnectsPosted;
    return m_disconnectRun.wait_for(lock, std::chrono::milliseconds(p_timeoutMs),
                                    [&] { return m_disconnectsRun >= posted; });
}

bool CVirtualMachine::StopKernelThread(int p_timeoutMs)
{
    m_stop.store(true);
    // The timeout is raised to 0 before the cast, because a negative number turned into ulong
    // would become a very long wait. False means the thread was still running when the time was
    // up, so what it uses must not be destroyed yet.
    return !m_kernel || m_kernel->wait(ulong(std::max(0, p_timeoutMs)));
}

// A connection closes the card, which clears its FIFO: never under a run.
bool CVirtualMachine::refuseWhileBusy(const QString &p_what)
{
    const int state = State();
    // The states are compared by order: everything below VMStateActionList counts as idle, and
    // that value and all above it as busy. A new state must be placed on the right side of it.
    if (state < VMStateActionList)
        return false;
    ReportLine(tr("The devices can not be %1 while the machine is busy (state %2), please stop process first")
                   .arg(p_what)
                   .arg(state),
               VMAlarmColor());
    return true;
}

int CVirtualMachine::stepDisconnectDevices(std::vector<QVariant> &)
{
    if (!refuseWhileBusy(tr("disconnected"))) {
        // The card goes back to the frames it takes without a program.
        if (m_card && m_card->IsConnected() == 1)
            m_card->WriteRegister(CardRegister::FifoProtocolVersionFlag, 0, 0);
        // The laser source is left open, as a connection leaves it.
        closeConnectedDevices();
    }
    {
        std::lock_guard<std::mutex> lock(m_disconnectMutex);
        // Counted even when the disconnection was refused; otherwise WaitDevicesDisconnected()
        // would sit out its full timeout for a step that has already ended.
        ++m_disconnectsRun;
    }
    // Notified after the lock is released, so a woken waiter can take the mutex straight away.
    m_disconnectRun.notify_all();
    return StepDone;
}

// Each device may not exist yet or may be closed already, so both are checked and the call can be
// repeated. The laser is not among them.
void CVirtualMachine::closeConnectedDevices()
{
    if (m_card && m_card->IsConnected() == 1)
        m_card->Close();
    if (m_follower && m_follower->IsConnected() == 1)
        m_follower->Close();
    if (m_autoFocus && m_autoFocus->IsConnected() == 1)
        m_autoFocus->Close();
    if (m_extensionCard && m_extensionCard->IsConnected() == 1)
        m_extensionCard->Close();
}

// Old links are closed first, then the card and the follower are opened in that order, and the
// others only if neither firmware was turned down. The configuration comes last, because it needs
// the open links. The step ends as done in every case; failures show in the devices' own state and
// in the stored versions.
int CVirtualMachine::stepConnectDevices(std::vector<QVariant> &)
{
    if (refuseWhileBusy(tr("connected")))
        return StepDone;
    closeConnectedDevices();
    const CHardPara &hard = *GetHardPara();
    // The short circuit matters: a card with too old a firmware keeps the follower from being
    // opened at all.
    if (connectCard() && connectFollower()) {
        if (hard.m_laserConnectType == LaserOnSerialPort)
            CreateLaser()->Open(LinkSettingsOf(LinkLaser));
        if (hard.m_afConnectType == FocusOnHead)
            CreateAutoFocus()->Open(LinkSettingsOf(LinkAutoFocus));
        if (hard.m_extendCardConnectType == ExtensionCardLinked)
            CreateExtensionCard()->Open(LinkSettingsOf(LinkExtensionCard));
        // Asked again because connectCard() also returns true for a card that could not be
        // reached.
        if (m_card && m_card->IsConnected() == 1)
            configureCard();
        // Requires only that the extension card object exists, not that it is connected: the
        // switching off at the end of the setup is wanted either way.
        if (hard.m_afConnectType == FocusOnExtensionCard && m_extensionCard)
            setUpFocusAxisOnExtensionCard();
    }
    return StepDone;
}

void CVirtualMachine::noteCardLost()
{
    // Acts only on a card that reports itself unconnected and has been read before. The reading is
    // dropped after it has been noted, so the same loss is not noted twice.
    if (!m_card || m_card->IsConnected() != 0 || !m_lastCardReading)
        return;
    m_cardPlace.NoteLost(cardPlaceOf(*m_lastCardReading));
    m_lastCardReading.reset();
}

CCardPlace CVirtualMachine::cardPlaceOf(const CardReading &p_reading) const
{
    // Readings are kept in pulses and become axis coordinates only here. Both sides of the
    // comparison, the place at the loss and the place after it, pass through this one conversion.
    CCardPlace place;
    place.position = GetAxisCoord(p_reading.progress.pulses);
    place.contour = p_reading.progress.contour;
    place.item = p_reading.progress.item;
    place.homedAxes = p_reading.homedAxes;
    place.frameIndex = p_reading.frameIndex;
    return place;
}

// Each status read is the card's last known place; the first after a loss,
// by the kernel's own reopening or by a connection, tells whether the card
// kept the place it had when it was lost.
void CVirtualMachine::watchCardPlace()
{
    if (!m_card || !IsStatusFresh(PolledCard))
        return;
    CardReading reading;
    reading.progress = m_card->GetProgress();
    reading.homedAxes = m_card->GetStatusValue(0, CardStatus::AxisGoOriginState);
    reading.frameIndex = m_card->GetFifoFrameIndex(false);
    // Stored before the check, so the next loss is measured from the newest place. The place of
    // the earlier loss is kept separately in m_cardPlace and is not overwritten by this.
    m_lastCardReading = reading;
    if (!m_cardPlace.AwaitsCheck())
        return;
    // An empty list means the card kept its place and nothing is reported.
    const QStringList differences = m_cardPlace.NoteStatusRead(cardPlaceOf(reading));
    if (differences.isEmpty())
        return;
    ReportLine(tr("The motion card was reached again after it was lost, but it did not keep its place (%1): the "
                  "machine's position is not known. Home the axes before the run goes on.")
                   .arg(differences.join(QStringLiteral("; "))),
               VMAlarmColor());
}

// False when the card's firmware is older than the minimum: then nothing
// else is opened or configured.
bool CVirtualMachine::connectCard()
{
    // In virtual mode the minimum is 0, so any version that is not negative passes.
    const bool virtualMode = GetHardPara()->m_enableVirtualMode;
    const int minimum = virtualMode ? 0 : ReadSoftConfig("PRX_MinHardVer", 0).toInt();
    // A card lost since the last cycle is lost all the same.
    noteCardLost();
    // An unreachable card is no refusal: the connection goes on to the follower. The stored
    // versions and m_cardVersionAccepted then keep the values of the last card that answered.
    if (!m_card || m_card->Open(LinkSettingsOf(LinkCard)) != 1 || m_card->IsConnected() != 1)
        return true;
    // A card lost under a run may still be running its FIFO: it halts before
    // it is asked or given anything else.
    m_card->StopFifo();
    m_card->ClearFifo();
    // The major number and the firmware share one integer: 20105 is major 2 with firmware 105.
    // Only the firmware part is compared, so with a minimum of 105 it is accepted and 30104 is
    // not, despite its higher major number.
    const int version = m_card->GetHardwareVersion();
    const bool accepted = version % 10000 >= minimum;
    {
        std::lock_guard<std::mutex> lock(m_versionMutex);
        m_versions.cardRead = true;
        m_versions.cardMajor = version / 10000;
        m_versions.cardFirmware = version % 10000;
        m_versions.cardAccepted = accepted;
        m_versions.cardMinimum = minimum;
    }
    // The verdict is also kept in an atomic, which can be read without the version mutex.
    m_cardVersionAccepted.store(accepted);
    return accepted;
}

// False when the follower's firmware is older than its minimum: the laser,
// the auto-focus head, the extension card and the card's configuration wait.
bool CVirtualMachine::connectFollower()
{
    const CHardPara &hard = *GetHardPara();
    if (hard.m_zfConnectType == FollowerLinked && m_follower) {
        const bool onCard = hard.m_zfModel == FollowerOnCard;
        // The follower inside the card and the one on its own controller have separate minimum
        // versions, each under its own key.
        const int minimum = hard.m_enableVirtualMode ? 0
                            : onCard ? ReadSoftConfig("PRXAtlasH_ZF_MinHardVer", 105).toInt()
                                     : ReadSoftConfig("Luma_MinHardVer", 395).toInt();
        m_follower->Open(LinkSettingsOf(LinkFollower));
        if (m_follower->IsConnected() == 1) {
            if (onCard && m_card) {
                // The card has to be told to run the follower and be given 500 ms to start it
                // before the version is asked for. The wait holds up the kernel thread for that
                // time.
                m_card->WriteRegister(CardRegister::FollowerMode, CardRunsFollower, 0);
                StepWait(FollowerStartMs);
            }
            // Here the split is at 1000, not at 10000 as for the card: 3395 is major 3 with
            // firmware 395.
            const int version = m_follower->GetHardwareVersion();
            const bool accepted = version % 1000 >= minimum;
            {
                std::lock_guard<std::mutex> lock(m_versionMutex);
                m_versions.followerRead = true;
                m_versions.followerMajor = version / 1000;
                m_versions.followerFirmware = version % 1000;
                m_versions.followerAccepted = accepted;
                m_versions.followerMinimum = minimum;
            }
            m_followerVersionAccepted.store(accepted);
            if (!accepted)
                return false;
        }
    }
    // Outside the block above on purpose of order: the settings are written only after the version
    // was accepted. An unconnected follower skips them and still returns true, so the other
    // devices are opened.
    if (m_follower && m_follower->IsConnected() == 1) {
        writeFollowerUpdateTimeout();
        if (hard.m_zfModel == FollowerLumaP)
            m_follower->WriteRegisters(FollowerCommandRegister, {ReadFollowerCodes().commandGuard, FollowerRunCommand}, 0);
        // The follower on the Luma P model takes 50 curve items by default, the other models 300;
        // "ZF_MaxItem" overrides both.
        SetFollowerCurveBatchLimit(ConfigInt("ZF_MaxItem", hard.m_zfModel == FollowerLumaP ? 50 : 300));
    }
    return true;
}

// The machine parameters the card works with; the results of the writes
// are not looked at.
void CVirtualMachine::configureCard()
{
    IMCDevice &card = *m_card;
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    PollMCStatus(true);
    // A copy, so that the 200 ms pulse time applies to this one activation and does not alter the
    // hardware parameters.
    CIOInfo startOutput = hard.m_systemStartAutoOpenOutput;
    startOutput.pulseTime = StartOutputPulseMs;
    ActivateOutput(startOutput, true);
    card.WriteRegister(CardRegister::EmergencyStopInput, 0, 0);
    card.WriteRegister(CardRegister::ServoEnabledOutput, AllServosEnabled, 0);
    writeAxisConfiguration();
    const int enableFlag2 = hard.m_enableEncoder4Multiplier ? EnableFlag2Encoder4 : EnableFlag2Default;
    card.WriteRegister(CardRegister::EnableFlag2, enableFlag2, 0);
    card.WriteRegisters(CardRegister::DualDriverPara,
                        {dualDriverWord(), dualDriverTolerance(), hard.m_doubleDriverToleranceTime}, 0);
    card.WriteRegister(CardRegister::AxisLimitType, limitTypeWord(), 0);
    card.ClearWarning();
    // The flags as the card holds them now, with the word of above in them.
    int flags = enableFlag2;
    card.ReadRegister(CardRegister::EnableFlag2, flags);
    card.WriteRegister(CardRegister::EnableFlag2, SoftLimitFlags(flags, sys.m_enableSoftLimit), 0);
    // Step methods take their arguments as a changeable vector, so a named one is needed to call
    // the step directly instead of queuing it.
    std::vector<QVariant> bothLinearAxes{3};
    stepSetSoftLimits(bothLinearAxes);
    const int mappings[] = {hard.m_aPositiveLimitMapping, hard.m_aNegativeLimitMapping, hard.m_zPositiveLimitMapping,
                            hard.m_zNegativeLimitMapping, hard.m_zOriginMapping};
    // The registers lie 4 apart in the order of the array: the Z positive limit, i = 2, goes to
    // LimitMappingInputs + 8. A mapping of 0 or less writes nothing, so the card keeps what that
    // register held.
    for (int i = 0; i < 5; ++i)
        if (mappings[i] > 0)
            card.WriteRegister(CardRegister::LimitMappingInputs + 4 * i, mappings[i], 0);
    int dualDriver = 0;
    // For this machine type the alarm bit and the bits of axes 1 and 2 are taken out again, while
    // axes 0 and 3 keep theirs: 0x80F0 becomes 0x0090. If the read fails nothing is written, since
    // the word to be changed is not known.
    if (hard.m_machineType == MachineWithDualDriverReset && card.ReadRegister(CardRegister::DualDriverPara, dualDriver) == 1)
        card.WriteRegister(CardRegister::DualDriverPara, dualDriver & ~DualDriverResetBits, 0);
    if (hard.m_zfModel == FollowerOnCard || hard.m_zfModel == FollowerLumaP)
        card.WriteRegister(CardRegister::TubeCurveOutput, hard.m_motionCardCurveOutput.port, 0);
    card.WriteRegister(CardRegister::NetworkTimeout, ConfigInt("PRX_OfflineTimeout", 150000), 0);
    card.WriteRegister(CardRegister::FifoAlarmNumber, ConfigInt("PRX_FifoAlarmNum", hard.m_fifoWarnThresholdNum), 0);
    // A configured "PRX_DA1Output" takes precedence; without it the voltage is worked out from the
    // manual laser current.
    if (hard.m_daDefaultEnable)
        card.SetDA(hard.m_daIndex,
                   ReadSysConfig("PRX_DA1Output", AnalogVoltageFromPercent(sys.m_manualLaserCurrent)).toDouble());
    // Set as the last write, after all other parameters; stepDisconnectDevices() puts it back to
    // 0.
    card.WriteRegister(CardRegister::FifoProtocolVersionFlag, 1, 0);
}

// The four card axes: X, Y1, the third axis and B1, four bits of drive index
// each, and a bit each for the axes in use.  An index beyond four bits would
// land in the next axis's field: the word is not written then.
void CVirtualMachine::writeAxisConfiguration()
{
    // Axis 0 has the lowest four bits and the in-use bits begin at bit 16. Drive indices 0, 1, 2
    // and 3 with all four axes in use give 0xF3210. An axis whose type is not 0 still fills its
    // index field but gets no in-use bit.
    const CHardPara &hard = *GetHardPara();
    uint32_t word = 0;
    for (int axis = 0; axis < 4; ++axis) {
        const CAxisPara &record = hard.m_axes[axis];
        if (record.axisIndex < 0 || record.axisIndex > AxisIndexBits) {
            ReportLine(tr("The axis index %1 of axis %2 is outside 0 to 15; the card's axis configuration was not written")
                           .arg(record.axisIndex)
                           .arg(axis),
                       VMAlarmColor());
            return;
        }
        word |= uint32_t(record.axisIndex) << (4 * axis);
        if (record.axisType == 0)
            word |= 0x10000u << axis;
    }
    m_card->WriteRegister(CardRegister::AxisConfig, int(word), 0);
}

int CVirtualMachine::limitTypeWord() const
{
    // Three bits for each axis, set together if the axis is in use and its limit type is 1. With
    // axes 0 and 2 chosen the word is 0x7 | 0x1C0 = 0x1C7; the others stay 0.
    const CAxisPara *axes = GetHardPara()->m_axes;
    int word = 0;
    for (int axis = 0; axis < 4; ++axis)
        if (axes[axis].axisType == 0 && axes[axis].limitType == 1)
            word |= 7 << (3 * axis);
    return word;
}

int CVirtualMachine::dualDriverWord() const
{
    const CHardPara &hard = *GetHardPara();
    // The alarm is bit 15 and the axes begin at bit 4: the alarm with a second drive on axis 1
    // gives 0x8020.
    int word = hard.m_enableDoubleDriverAlarm ? 0x8000 : 0;
    for (int axis = 0; axis < 4; ++axis)
        if (hard.m_axes[axis].doubleDriver)
            word |= 0x10 << axis;
    return word;
}

int CVirtualMachine::dualDriverTolerance() const
{
    const CHardPara &hard = *GetHardPara();
    // The tolerance is set in axis units and sent in pulses of the active B axis: 0.5 units at 100
    // pulses per unit are 50. It never falls below one pulse, and a value that can't be converted
    // to card pulses becomes the largest int.
    const double pulses = hard.m_axes[GetActiveBAxis()].pulsesPerUnit * hard.m_doubleDriverTolerance;
    int tolerance = 1;
    return ToCardPulses(std::max(1.0, pulses), tolerance) ? tolerance : std::numeric_limits<int>::max();
}

// With the focus axis on the extension card: its block of settings, the
// other axes unselected, its ramp and the card's setup command; then, as
// the focus drives nothing until homed, every list is cleared and the laser
// and the gases are switched off, whether the card answered or not.
void CVirtualMachine::setUpFocusAxisOnExtensionCard()
{
    IECDevice &card = *m_extensionCard;
    const CHardPara &hard = *GetHardPara();
    const CAxisPara &focus = hard.m_axes[AxisSlotAutoFocus];
    const int axis = focus.axisIndex;
    // The index is checked before it is used to compute register addresses, because a wrong one
    // would write into registers outside the axis blocks. After the report the method still goes
    // on to the switching off below.
    if (card.IsConnected() == 1 && (axis < 0 || axis >= ExtensionAxisCount)) {
        ReportLine(tr("The auto-focus axis index %1 is not an axis of the extension card (0 to 3)").arg(axis),
                   VMAlarmColor());
    } else if (card.IsConnected() == 1) {
        int read = 0;
        // The present word is read so that bits not named below survive. For axis 2 the block
        // starts at 2000 + 20 * 2 = 2040.
        card.ReadRegister(ExtensionAxisBlock + ExtensionAxisStride * axis, read);
        uint32_t control = uint32_t(read);
        // The limit type drives two bits at once, 0 and 1.
        control = WithBit(control, 0, focus.limitType == 1);
        control = WithBit(control, 1, focus.limitType == 1);
        control = WithBit(control, 2, focus.homeType == 1);
        control = WithBit(control, 4, focus.goOriginSampleSignal == 1);
        control = WithBit(control, 5, focus.goOriginDirection == 1);
        control = WithBit(control, 6, false);
        control = WithBit(control, 7, focus.goOriginUseZSignal);
        control = WithBit(control, 8, hard.m_afReverseDirection);
        control = WithBit(control, 10, false);
        control &= ~ExtensionAxisUnselected;
        for (int other = 0; other < ExtensionAxisCount; ++other) {
            if (other == axis)
                continue;
            int word = 0;
            // Only bit 19 is added to the other axes' words; reading first keeps the rest of their
            // settings.
            card.ReadRegister(ExtensionAxisBlock + ExtensionAxisStride * other, word);
            card.WriteRegister(ExtensionAxisBlock + ExtensionAxisStride * other, int(uint32_t(word) | ExtensionAxisUnselected), 0);
        }
        int pulses = 0;
        int distance = 0;
        PulseEquivalentThousandths(focus.pulseEquivalentText, pulses, distance);
        // The eight values fill consecutive registers, so their order is fixed. Distance comes
        // before pulses here, the reverse of the order in the text. Speeds, offset and positions
        // are sent in thousandths as whole numbers.
        card.WriteRegisters(ExtensionAxisBlock + ExtensionAxisStride * axis,
                            {int(control), distance, pulses, int(focus.goOriginFastSpeed * 1000.0),
                             int(focus.goOriginSlowSpeed * 1000.0), int(focus.goOriginOffset * 1000.0),
                             int(hard.m_afMinPosition * 1000.0), int(hard.m_afMaxPosition * 1000.0)},
                            ExtensionBlockWait);
        const int ramp = int(hard.m_afMoveAcc);
        card.WriteRegisters(ExtensionRampRegister, {ramp, int(hard.m_afMoveAcc * 10.0)}, ExtensionBlockWait);
        // Sent after the axis block and the ramp have been written, so the command finds the
        // complete settings.
        card.WriteRegister(ExtensionCommandRegister, ReadExtensionCardSetupCommand(), 0);
    }
    // The lists are emptied before anything is switched off, so that no step left in them can
    // switch the laser or a gas on again later. The off steps are called directly and thus take
    // effect within this step.
    ClearAllSteps();
    std::vector<QVariant> explicitStage{4};
    std::vector<QVariant> none;
    stepLaserOff(explicitStage);
    stepAllGasOff(none);
    stepSideProtectGasOff(none);
}

void CVirtualMachine::writeFollowerUpdateTimeout()
{
    m_follower->WriteRegister(FollowerUpdateTimeoutRegister, ConfigInt("ZF_UpdateTimeout", 100000), 0);
}

// Closes the follower, laser and auto-focus without asking whether they are open; the motion card
// and the extension card are not touched.
int CVirtualMachine::stepCloseDeviceLinks(std::vector<QVariant> &)
{
    if (m_follower)
        m_follower->Close();
    if (m_laser)
        m_laser->Close();
    if (m_autoFocus)
        m_autoFocus->Close();
    return StepDone;
}

// The motion card stays open, so its FIFO is not cleared and no configuration is written to it.
// The follower gets its update timeout again, but its version is not read: the verdict of the last
// full connection stands.
int CVirtualMachine::stepReconnectPeripherals(std::vector<QVariant> &)
{
    const CHardPara &hard = *GetHardPara();
    if (m_follower && m_follower->IsConnected() == 1)
        m_follower->Close();
    if (m_laser && m_laser->IsOpen() == 1)
        m_laser->Close();
    if (m_autoFocus && m_autoFocus->IsConnected() == 1)
        m_autoFocus->Close();
    if (hard.m_zfConnectType == FollowerLinked && m_follower) {
        m_follower->Open(LinkSettingsOf(LinkFollower));
        if (m_follower->IsConnected() == 1)
            writeFollowerUpdateTimeout();
    }
    if (hard.m_laserConnectType == LaserOnSerialPort)
        CreateLaser()->Open(LinkSettingsOf(LinkLaser));
    if (hard.m_afConnectType == FocusOnHead)
        CreateAutoFocus()->Open(LinkSettingsOf(LinkAutoFocus));
    return StepDone;
}
