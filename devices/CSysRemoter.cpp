/*
 * Reads reports from a remote on a thread of its own and turns changes of the key word into
 * signals. Open starts the thread, opens the device and wakes the reader, which otherwise sleeps
 * in waitForDevice. Each report goes from readReport to handleReport, which compares its identity
 * with the paired one or, in match mode, looks for the pairing combination. One mutex guards the
 * report source; the other ties the connected and exit flags to the wait condition.
 */
#include "CSysRemoter.h"

#include "devices/CRemoterRecvThread.h"
#include "devices/HidApiReportSource.h"
#include "devices/HidKeyTable.h"
#include "params/ParaLiveValues.h"
#include "params/ParaOwnerThread.h"
#include "params/ParaValueLock.h"
#include "Tools/SysMessenger.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

const QColor InfoColor(80, 127, 128);
// Without a remote the reader only waits to be woken by Open; the timed wait
// is a safety net, not a poll that matters.
const unsigned long IdleWaitMs = 200;

// Starts at the highest byte, so the bytes 01 02 00 with size 3 give 0x000201, which is 513.
uint32_t littleEndianWord(const uint8_t *p_bytes, int p_size)
{
    uint32_t value = 0;
    for (int i = p_size - 1; i >= 0; --i)
        value = (value << 8) | p_bytes[i];
    return value;
}

using JoystickIdentity = std::array<uint32_t, JoystickIdCount>;

// The paired identity is kept in int parameters, bit for bit; the owner may
// store them meanwhile.
bool isPairedIdentity(const JoystickIdentity &p_identity)
{
    QReadLocker lock(&ParaValueLock());
    const int *paired = GetSysPara()->m_joystickIds;
    return std::equal(p_identity.begin(), p_identity.end(), paired,
                      [](uint32_t p_word, int p_pairedWord) { return p_word == uint32_t(p_pairedWord); });
}

} // namespace

CSysRemoter g_sysRemoter(std::make_unique<CHidApiReportSource>());

CSysRemoter::CSysRemoter(std::unique_ptr<IHidReportSource> p_source)
    : m_source(std::move(p_source))
{
}

CSysRemoter::~CSysRemoter()
{
    Stop();
}

CSysRemoter *CSysRemoter::GetInstance()
{
    return &g_sysRemoter;
}

void CSysRemoter::Open()
{
    if (!m_reader) {
        // A previous Stop left this flag set; it must be cleared before the thread starts, or
        // readLoop would end at once.
        m_exit = false;
        m_reader = std::make_unique<CRemoterRecvThread>(this);
        m_reader->start(QThread::InheritPriority);
    }
    bool opened = false;
    {
        // The reader holds this mutex during a read, so opening may wait for about one read
        // timeout.
        QMutexLocker lock(&m_sourceMutex);
        opened = m_source->OpenFirst(VendorId, ProductId);
    }
    // Forgets the key word of the earlier connection, so the same key pressed on the new one
    // counts as a change.
    m_lastKeyWord = 0;
    if (!opened)
        return;
    {
        // The flag changes under the mutex that waitForDevice holds from its check to its wait, so
        // the wake cannot slip in between and be missed.
        QMutexLocker lock(&m_idleMutex);
        m_connected = true;
    }
    m_idleWake.wakeAll();
    CSysMessenger::GetInstance()->OutputMsg(tr("Remoter connected"), InfoColor, false, true);
}

void CSysRemoter::SetDisconnected()
{
    // The source stays as it is; readReport sees the cleared flag and returns before touching it.
    m_connected = false;
    CSysMessenger::GetInstance()->OutputMsg(tr("Remoter disconnected"), InfoColor, false, true);
}

bool CSysRemoter::IsConnected() const
{
    return m_connected;
}

void CSysRemoter::Stop()
{
    if (!m_reader)
        return;
    {
        QMutexLocker lock(&m_idleMutex);
        m_exit = true;
    }
    m_idleWake.wakeAll();
    // The thread must have ended before its object is destroyed; a read in progress is allowed to
    // finish first.
    m_reader->wait();
    m_reader.reset();
}

bool CSysRemoter::IsReading() const
{
    return m_reader != nullptr;
}

void CSysRemoter::readLoop()
{
    while (!m_exit) {
        uint8_t report[ReportSize];
        switch (readReport(report)) {
        case ReadReport:
            handleReport(report);
            break;
        case NoDevice:
            waitForDevice();
            break;
        case ReadFailed:
            // A pulled remote fails every read at once until it is reported
            // removed; a short pause keeps that from spinning.
            QThread::msleep(1);
            break;
        case ReadNothing:
            break;
        }
    }
}

CSysRemoter::ReadOutcome CSysRemoter::readReport(uint8_t *p_report)
{
    if (!m_connected)
        return NoDevice;
    QMutexLocker lock(&m_sourceMutex);
    // Checked again under the lock, since Open on another thread may have replaced the device or
    // found none.
    if (!m_source->IsOpen())
        return NoDevice;
    // Bytes that a short report does not fill then read as 0 rather than as stack contents.
    std::memset(p_report, 0, ReportSize);
    const int size = m_source->Read(p_report, ReportSize, ReadTimeoutMs);
    if (size < 0)
        return ReadFailed;
    return size == 0 ? ReadNothing : ReadReport;
}

void CSysRemoter::waitForDevice()
{
    QMutexLocker lock(&m_idleMutex);
    if (!m_exit && !m_connected)
        m_idleWake.wait(&m_idleMutex, IdleWaitMs);
}

void CSysRemoter::handleReport(const uint8_t *p_report)
{
    const int keyWord = int(littleEndianWord(p_report + 12, 4));
    // A held key repeats its word in each report; only a change goes further, so the identity is
    // not compared again for repeats.
    if (keyWord == m_lastKeyWord)
        return;

    const JoystickIdentity identity = {littleEndianWord(p_report + 8, 4), littleEndianWord(p_report + 4, 4),
                                       littleEndianWord(p_report + 0, 4), littleEndianWord(p_report + 28, 3),
                                       littleEndianWord(p_report + 24, 4)};
    // The current words are the parameters' owner's to write; the pairing
    // dialog that shows them hears of the press after the write.
    WriteBackOnParaOwner([identity] {
        std::copy(identity.begin(), identity.end(), GetSysPara()->CurrentJoystickIds);
    });

    if (!GetSysPara()->JoystickMatchActive) {
        if (isPairedIdentity(identity)) {
            emit SignalHidValChanged(keyWord);
            emit SignalHidValChanged(unsigned(keyWord));
        }
    } else if (keyWord == HidMatchKeyWord) {
        emit SignalPressJoystickMatchBtn();
    }
    // Remembered even when nothing was signalled, so a key held while match mode changes has to
    // change its word before it has an effect.
    m_lastKeyWord = keyWord;
}
