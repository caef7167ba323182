#pragma once

#include <QObject>

class QSocketNotifier;

// The signals by which Linux asks a program to quit (SIGTERM from `kill` or
// the session's end, SIGINT from Ctrl+C in the terminal, SIGHUP when the
// terminal or the login session goes away), delivered to the event loop as a
// Qt signal instead of ending the process on the spot.
//
// The signal handler only writes the signal's number into a pipe (all it may
// safely do); the event loop reads the pipe and emits SignalQuitRequested.
// A signal that arrives before the event loop runs waits in the pipe;
// IsQuitRequested reads it without the event loop.  One watcher at a time; its
// destruction gives the signals their default action back.
class CQuitSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CQuitSignalWatcher(QObject *p_parent = nullptr);
    ~CQuitSignalWatcher() override;

    // True once a quit signal has arrived; a signal still in the pipe is read
    // (and signalled) now.
    bool IsQuitRequested();

signals:
    void SignalQuitRequested(int p_signal);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
    bool m_quitRequested = false;
};
