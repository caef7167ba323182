#include "ui/PreviewController.h"

#include "import/ITubePreviewer.h"
#include "ui/PreviewTask.h"

#include <algorithm>

namespace {
constexpr size_t MaxRunningTasks = 4;

// Built before main, like every static object, and so owned by the main
// (GUI) thread, where the tasks' queued ends arrive.
PreviewController theController;
} // namespace

PreviewController &PreviewController::Instance()
{
    return theController;
}

PreviewController::PreviewController()
{
    qRegisterMetaType<PreveiwPara>("PreveiwPara");
    qRegisterMetaType<QSharedPointer<ITubePreviewer>>("QSharedPointer<ITubePreviewer>");
}

PreviewController::~PreviewController()
{
    std::set<PreviewTask *> tasks;
    {
        QMutexLocker lock(&m_mutex);
        m_delivered = true;
        tasks.swap(m_tasks);
    }
    // Waited for outside the lock: no thread waits for another while it holds one.
    for (PreviewTask *task : tasks) {
        task->disconnect(this);
        task->requestInterruption();
        task->wait();
        delete task;
    }
}

void PreviewController::Request(PreveiwPara p_key)
{
    QMutexLocker lock(&m_mutex);
    m_delivered = false;
    m_current = std::move(p_key);
    if (!HasTaskFor(m_current) && m_tasks.size() < MaxRunningTasks)
        StartTask();
}

void PreviewController::Cancel()
{
    QMutexLocker lock(&m_mutex);
    m_delivered = true;
}

int PreviewController::TaskCount() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_tasks.size());
}

bool PreviewController::HasTaskFor(const PreveiwPara &p_key) const
{
    return std::any_of(m_tasks.begin(), m_tasks.end(),
                       [&](const PreviewTask *p_task) { return p_task->Key() == p_key; });
}

void PreviewController::StartTask()
{
    QMutexLocker lock(&m_mutex);
    auto *task = new PreviewTask(m_current);
    connect(task, &QThread::finished, this, &PreviewController::EndTask, Qt::QueuedConnection);
    m_tasks.insert(task);
    task->start(QThread::InheritPriority);
}

void PreviewController::EndTask()
{
    auto *task = qobject_cast<PreviewTask *>(sender());
    if (task == nullptr)
        return;
    bool deliver = false;
    {
        QMutexLocker lock(&m_mutex);
        if (m_tasks.erase(task) == 0)
            return;
        if (task->Key() == m_current) {
            deliver = !m_delivered;
            m_delivered = true;
        } else if (!m_delivered && !HasTaskFor(m_current)) {
            StartTask();
        }
    }
    // The task has said it finished: its thread's end is near, and is waited
    // for outside the lock.
    task->wait();
    const QSharedPointer<ITubePreviewer> previewer = task->Result();
    const PreveiwPara key = task->Key();
    delete task;
    if (deliver)
        emit SignalLoaded(previewer, key);
}
