#pragma once

#include <QMutex>

#include <atomic>

// Progress (0 to 100) and stop request of a long operation, shared between
// the GUI thread that shows it and the worker threads that do the work.  The
// progress is guarded by the watcher's own mutex; the stop flag is atomic, so
// it may be polled from any thread while the GUI thread sets it.
class IProgressWatcher
{
public:
    virtual ~IProgressWatcher();

    virtual void SetProgress(double p_progress);
    // Raises the progress by p_step in one step under the mutex, so that
    // threads finishing together do not lose each other's share.
    virtual void AddProgress(double p_step);
    double Progress() const;
    // The progress that means done.
    double MaxProgress() const { return 100.0; }

    // 1 asks the work to stop.
    void SetStop(int p_stop) { m_stop.store(p_stop); }
    bool IsStopped() const { return m_stop.load() != 0; }
    // The same request under the names the progress dialogs use: the
    // dialog's Cancel sets 1, the command reads it back after the work.
    void SetCanceled(int p_canceled) { SetStop(p_canceled); }
    int IsCanceled() const { return m_stop.load(); }

private:
    mutable QMutex m_mutex;
    double m_progress = 0.0;
    std::atomic<int> m_stop{0};
};
