#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

class CTubeDocument;
class IProgressWatcher;

// The drawing wrap that the hub runs on a worker thread: wraps a DXF drawing
// onto the tube of a part and builds the wrapped part into a new document.
//
// It is made on the GUI thread from the part shown in the 3D view, and it
// works on a copy of that part that no view shows: whatever the wrap builds
// or hides then stays off the view, which the GUI thread keeps drawing
// meanwhile.  Copies of a task share its result and its failure: the thread
// runs a copy, the maker reads them once the thread has ended.
class CoatTask
{
    Q_DECLARE_TR_FUNCTIONS(CoatTask)

public:
    struct Settings
    {
        QString drawing;
        // Where the drawing's lower left corner goes: unrolled round the
        // section, and along the tube.
        double aroundOffset = 0.0;
        double alongOffset = 0.0;
    };

    CoatTask(const std::shared_ptr<CTubeDocument> &p_part, Settings p_settings,
             std::shared_ptr<IProgressWatcher> p_watcher);

    // Runs the wrap once.  Nothing leaves it: a fault of the wrap becomes
    // the task's failure.
    void operator()() const;

    // The wrapped part, filled by a wrap that succeeded.
    std::shared_ptr<CTubeDocument> Result() const { return m_result; }
    // Why the wrap built nothing; empty after a wrap that built or stopped
    // on request.
    QString Failure() const { return *m_failure; }

private:
    void Wrap() const;

    std::shared_ptr<CTubeDocument> m_part;
    Settings m_settings;
    std::shared_ptr<IProgressWatcher> m_watcher;
    std::shared_ptr<CTubeDocument> m_result;
    std::shared_ptr<QString> m_failure;
};
