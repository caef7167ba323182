#pragma once

#include "ui/PreveiwPara.h"

#include <QSharedPointer>
#include <QThread>

#include <functional>
#include <mutex>

class ITubePreviewer;

// One preview made on a thread of its own: the previewer of one key's file.
// The result is handed over under the task's own lock: the thread's end that
// Qt reports orders nothing the sanitizer can see, so the lock is what makes
// the previewer and everything it holds the reader's.
class PreviewTask : public QThread
{
    Q_OBJECT

public:
    explicit PreviewTask(PreveiwPara p_key);
    ~PreviewTask() override;

    const PreveiwPara &Key() const { return m_key; }
    // Null until the task has made its previewer, and for a file without one.
    QSharedPointer<ITubePreviewer> Result() const;

    // Called on the task's thread with its key before the file is read; the
    // tests hold tasks in it to decide when each one ends.  Set it while no
    // task runs.
    using StartHook = std::function<void(const PreveiwPara &)>;
    static void SetStartHook(StartHook p_hook);

protected:
    void run() override;

private:
    QSharedPointer<ITubePreviewer> makePreviewer() const;

    PreveiwPara m_key;
    mutable std::mutex m_resultMutex;
    QSharedPointer<ITubePreviewer> m_result;
};

// The previewer of a tube graph file: an empty document's when the file
// cannot be parsed, null only when reading it threw.
QSharedPointer<ITubePreviewer> MakeTbfPreviewer(QString p_path);
