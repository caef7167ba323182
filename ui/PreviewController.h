#pragma once

#include "import/ITubePreviewer.h"
#include "ui/PreveiwPara.h"

#include <QMutex>
#include <QObject>
#include <QSharedPointer>

#include <set>

class PreviewTask;

// Makes part previews on background threads, at most four at a time, and
// delivers the previewer of the latest request only, once.  Requests are not
// queued: a request made while four tasks run is remembered and started when
// one of them ends, and keys requested in between may never get a task.
// There is one controller for the program's run; it lives on the GUI thread.
class PreviewController : public QObject
{
    Q_OBJECT

public:
    static PreviewController &Instance();

    PreviewController();
    // Tasks still running end first: their threads are waited for, so none
    // outlives the controller.
    ~PreviewController() override;

    // Makes the key the current request and starts a task for it, unless one
    // runs for it already or four run.  GUI thread.
    void Request(PreveiwPara p_key);
    // No signal follows for the current request.  GUI thread.
    void Cancel();
    // Tasks started and not yet removed.
    int TaskCount() const;

signals:
    // The previewer of the current request (null: the file gave none).
    void SignalLoaded(QSharedPointer<ITubePreviewer> p_previewer, PreveiwPara p_key);

private slots:
    // Reached from a task's finished signal, queued, on the GUI thread.
    void EndTask();

private:
    void StartTask();
    bool HasTaskFor(const PreveiwPara &p_key) const;

    mutable QMutex m_mutex{QMutex::Recursive};
    bool m_delivered = false;
    PreveiwPara m_current;
    std::set<PreviewTask *> m_tasks;
};

Q_DECLARE_METATYPE(QSharedPointer<ITubePreviewer>)
