#pragma once

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>
#include <memory>

class CRemoterRecvThread;
class IHidReportSource;

// The hand-held remote (USB HID, vendor 0x1000, product 0x2016): its reader
// thread runs from the first Open on (so that a process that only loads the
// library, such as the shape reader, runs none) until Stop, and signals each
// change of the pressed-key word of a paired remote.  A remote is obeyed only
// when the five identity words of its reports equal the parameters "Match
// Joystick ID 1" to "Match Joystick ID 5"; in match mode (pairing dialog
// open) it signals only the pairing combination instead.
class CSysRemoter : public QObject
{
    Q_OBJECT
public:
    static constexpr uint16_t VendorId = 0x1000;
    static constexpr uint16_t ProductId = 0x2016;
    static constexpr int ReportSize = 64;
    // How long one read waits for a report, so that the reader sees the exit
    // flag in time at process end.
    static constexpr int ReadTimeoutMs = 100;

    explicit CSysRemoter(std::unique_ptr<IHidReportSource> p_source);
    // Stops a reader that is still running (Stop).
    ~CSysRemoter() override;

    static CSysRemoter *GetInstance();

    // Starts the reader the first time, opens the first plugged-in remote
    // (replacing a device opened before) and reports "Remoter connected" to
    // the console.  Nothing is reported when no remote is plugged in.
    void Open();
    // The remote was pulled: reads stop until the next Open.
    void SetDisconnected();
    bool IsConnected() const;
    // Stops the reader and waits for it; the next Open starts a new one.  The
    // program's instance has static lifetime, and its reader is stopped by the
    // shutdown while the application lives: a lock and a join after main
    // returned can meet ThreadSanitizer's deadlock detector (docs/threads.md).
    void Stop();
    // Whether a reader thread runs (from Open to Stop).
    bool IsReading() const;

signals:
    // The key word, signed and unsigned alike (receivers connect either).
    void SignalHidValChanged(int p_hidVal);
    void SignalHidValChanged(unsigned p_hidVal);
    void SignalPressJoystickMatchBtn();

private:
    friend class CRemoterRecvThread;

    enum ReadOutcome { ReadReport, ReadNothing, ReadFailed, NoDevice };

    void readLoop();
    ReadOutcome readReport(uint8_t *p_report);
    void waitForDevice();
    void handleReport(const uint8_t *p_report);

    std::unique_ptr<IHidReportSource> m_source;
    QMutex m_sourceMutex; // Open on the GUI thread against the reads of the reader
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_exit{false};
    std::atomic<int> m_lastKeyWord{0};
    QMutex m_idleMutex;
    QWaitCondition m_idleWake;
    std::unique_ptr<CRemoterRecvThread> m_reader; // Open's and Stop's thread only
};

extern CSysRemoter g_sysRemoter;
