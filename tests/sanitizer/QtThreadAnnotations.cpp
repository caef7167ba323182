// Makes Qt's thread synchronisation visible to ThreadSanitizer (`make tsan`).
//
// Qt is not built with the sanitizer: its QMutex and QReadWriteLock are
// futexes and atomics the sanitizer never sees, and a queued call passes
// through Qt's own event queue.  Without help every access guarded by a Qt
// lock, and every value handed to another thread through a queued call, is
// reported as a race, and such a run proves nothing.
//
// Linked into every executable of the sanitizer build (and exported from it),
// this file defines the Qt functions our code calls; the dynamic linker binds
// our code's calls to these definitions, which tell the sanitizer what
// happens and then call Qt's own.  Qt's calls inside its own library stay
// bound to Qt and unseen, which is why the waits below describe the unlock
// and relock that Qt does internally.
//
// - QMutex, QReadWriteLock: annotated as mutexes (lock order and held locks
//   appear in the reports).
// - QWaitCondition: the wait releases and retakes its lock; a wake happens
//   before the wait returns.
// - QSemaphore: a release happens before the acquire that takes it.
// - QThread: the thread's end happens before a wait() that returns true.
//   Qt tells wait() through a wait condition of its own, after the finished
//   signal and after it has torn down the thread's event dispatcher and data,
//   none of which the sanitizer sees: the threads our code starts run their
//   start routine through RunThread below, which marks the real end (the
//   routine returned or was unwound), and a wait that returns true waits for
//   that mark too.  (A connection to the finished signal would not do: it
//   comes before Qt's last work on the thread, and owners disconnect their
//   threads' signals before they wait.)
// - QThreadPool: a task handed to start() happens after what its starter did
//   before, and before a waitForDone() that returns true.
// - Queued calls and posted events: every signal emission, invokeMethod,
//   posted event and single-shot timer from our code happens before every
//   event our objects receive and every return from an event loop our code
//   runs.  Coarser than Qt's real ordering (one order for all queues), so it
//   can hide a race that only a queued call orders, never report a false one.
//   A functor handed to invokeMethod is freed by its caller only after the
//   receiver's run of it, when the receiver's reference went first.

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QMutex>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVariant>
#include <QWaitCondition>
#include <QWidget>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>
#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

// The sanitizer's own annotations (not in its public header): the record of
// running threads, its lock and its condition must add no order of their own.
extern "C" void AnnotateIgnoreSyncBegin(const char *p_file, int p_line);
extern "C" void AnnotateIgnoreSyncEnd(const char *p_file, int p_line);
extern "C" void AnnotateIgnoreReadsBegin(const char *p_file, int p_line);
extern "C" void AnnotateIgnoreReadsEnd(const char *p_file, int p_line);
extern "C" void AnnotateIgnoreWritesBegin(const char *p_file, int p_line);
extern "C" void AnnotateIgnoreWritesEnd(const char *p_file, int p_line);

namespace {

// Qt's definition of a function defined here as well, found by its mangled name.
template <typename Function>
Function QtOwn(const char *p_mangledName)
{
    void *symbol = ::dlvsym(RTLD_NEXT, p_mangledName, "Qt_5");
    if (!symbol)
        symbol = ::dlsym(RTLD_NEXT, p_mangledName);
    if (!symbol) {
        std::fprintf(stderr, "QtThreadAnnotations: Qt lacks %s\n", p_mangledName);
        std::abort();
    }
    return reinterpret_cast<Function>(symbol);
}

#define QT_OWN(type, name) static const auto own = QtOwn<type>(name)

// The one order of all queued calls and posted events.
char g_queuedCalls;

void QueuedCallPosted() { __tsan_release(&g_queuedCalls); }
void QueuedCallsDelivered() { __tsan_acquire(&g_queuedCalls); }

// The end of each queued functor call's run on its receiver, so that the
// caller who frees the functor afterwards is seen doing so after that run.
char g_functorCallsRun;

void FunctorCallRun() { __tsan_release(&g_functorCallsRun); }
void FunctorCallsRunSoFar() { __tsan_acquire(&g_functorCallsRun); }

// A QMutex may be recursive; its default constructor is inline, so the kind
// is not known at creation.  Taking it again on the same thread is Qt's
// business, reported by Qt where it matters.
constexpr unsigned MutexKind = __tsan_mutex_write_reentrant;

// QReadWriteLock::unlock does not say whether a read or a write lock ends:
// each thread remembers the kind of each lock it holds.
thread_local std::vector<std::pair<const void *, bool>> t_heldReadWriteLocks;

void NoteReadWriteLock(const void *p_lock, bool p_read)
{
    t_heldReadWriteLocks.emplace_back(p_lock, p_read);
}

bool ForgetReadWriteLock(const void *p_lock)
{
    auto held = std::find_if(t_heldReadWriteLocks.rbegin(), t_heldReadWriteLocks.rend(),
                             [p_lock](const std::pair<const void *, bool> &p_entry) {
                                 return p_entry.first == p_lock;
                             });
    if (held == t_heldReadWriteLocks.rend())
        return false;
    const bool read = held->second;
    t_heldReadWriteLocks.erase(std::next(held).base());
    return read;
}

bool HeldForRead(const void *p_lock)
{
    for (auto held = t_heldReadWriteLocks.rbegin(); held != t_heldReadWriteLocks.rend(); ++held) {
        if (held->first == p_lock)
            return held->second;
    }
    return false;
}

unsigned ReadFlag(bool p_read) { return p_read ? __tsan_mutex_read_lock : 0u; }

unsigned TryResult(unsigned p_flags, bool p_taken)
{
    return p_taken ? p_flags : p_flags | __tsan_mutex_try_lock_failed;
}

// ---- Thread ends

// The QThreads our code has started whose start routine has not yet ended,
// counted per QThread (a thread object may be started again after a wait).
// Never destroyed: threads may end while the process exits.
struct RunningThreads
{
    std::mutex mutex;
    std::condition_variable ended;
    std::unordered_map<const void *, int> counts;
};

RunningThreads &Running()
{
    static auto *running = new RunningThreads;
    return *running;
}

// Runs a block on the record unseen: it adds no order between the threads
// that touch it (the order a thread's end gives is released and acquired on
// the thread object alone), so its own accesses are not checked either.
template <typename Block>
void OnRunningThreads(Block p_block)
{
    AnnotateIgnoreSyncBegin(__FILE__, __LINE__);
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
    p_block(Running());
    AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
    AnnotateIgnoreSyncEnd(__FILE__, __LINE__);
}

void NoteThreadStarting(const void *p_thread)
{
    OnRunningThreads([p_thread](RunningThreads &p_running) {
        std::lock_guard<std::mutex> lock(p_running.mutex);
        ++p_running.counts[p_thread];
    });
}

void NoteThreadEnded(const void *p_thread)
{
    OnRunningThreads([p_thread](RunningThreads &p_running) {
        {
            std::lock_guard<std::mutex> lock(p_running.mutex);
            if (--p_running.counts[p_thread] == 0)
                p_running.counts.erase(p_thread);
        }
        p_running.ended.notify_all();
    });
}

void WaitForThreadEnd(const void *p_thread)
{
    OnRunningThreads([p_thread](RunningThreads &p_running) {
        std::unique_lock<std::mutex> lock(p_running.mutex);
        p_running.ended.wait(lock, [&] { return p_running.counts.count(p_thread) == 0; });
    });
    __tsan_acquire(const_cast<void *>(p_thread));
}

// The QThread whose start() this thread is in: Qt passes the thread object
// to pthread_create as the start routine's argument.
thread_local const QThread *t_startingThread = nullptr;

struct ThreadStart
{
    void *(*routine)(void *);
    void *argument;
};

// The end mark is made on the way out, also when the thread is unwound.
struct ThreadEndMark
{
    void *thread;
    ~ThreadEndMark()
    {
        __tsan_release(thread);
        NoteThreadEnded(thread);
    }
};

void *RunThread(void *p_start)
{
    const std::unique_ptr<ThreadStart> start(static_cast<ThreadStart *>(p_start));
    const ThreadEndMark mark{start->argument};
    return start->routine(start->argument);
}

} // namespace

// Every pthread_create of the process comes here (the executable's
// definition comes first); only the start of a QThread our code starts is
// wrapped, the others go on unchanged.
extern "C" int pthread_create(pthread_t *p_thread, const pthread_attr_t *p_attributes,
                              void *(*p_routine)(void *), void *p_argument)
{
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const auto own = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    if (!t_startingThread || p_argument != t_startingThread)
        return own(p_thread, p_attributes, p_routine, p_argument);
    NoteThreadStarting(p_argument);
    auto *start = new ThreadStart{p_routine, p_argument};
    const int result = own(p_thread, p_attributes, RunThread, start);
    if (result != 0) {
        delete start;
        NoteThreadEnded(p_argument);
    }
    return result;
}

// ---- QMutex

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    QT_OWN(void (*)(QMutex *), "_ZN6QMutex4lockEv");
    __tsan_mutex_pre_lock(this, MutexKind);
    own(this);
    __tsan_mutex_post_lock(this, MutexKind, 0);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    QT_OWN(bool (*)(QMutex *, int), "_ZN6QMutex7tryLockEi");
    const unsigned flags = MutexKind | __tsan_mutex_try_lock;
    __tsan_mutex_pre_lock(this, flags);
    const bool taken = own(this, timeout);
    __tsan_mutex_post_lock(this, TryResult(flags, taken), 0);
    return taken;
}

void QMutex::unlock() noexcept
{
    QT_OWN(void (*)(QMutex *), "_ZN6QMutex6unlockEv");
    __tsan_mutex_pre_unlock(this, 0);
    own(this);
    __tsan_mutex_post_unlock(this, 0);
}

QMutex::~QMutex()
{
    QT_OWN(void (*)(QMutex *), "_ZN6QMutexD2Ev");
    __tsan_mutex_destroy(this, 0);
    own(this);
}

// ---- QReadWriteLock

void QReadWriteLock::lockForRead()
{
    QT_OWN(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock11lockForReadEv");
    __tsan_mutex_pre_lock(this, __tsan_mutex_read_lock);
    own(this);
    __tsan_mutex_post_lock(this, __tsan_mutex_read_lock, 0);
    NoteReadWriteLock(this, true);
}

void QReadWriteLock::lockForWrite()
{
    QT_OWN(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock12lockForWriteEv");
    __tsan_mutex_pre_lock(this, 0);
    own(this);
    __tsan_mutex_post_lock(this, 0, 0);
    NoteReadWriteLock(this, false);
}

namespace {

template <typename Attempt>
bool TryReadWriteLock(QReadWriteLock *p_lock, bool p_read, Attempt p_attempt)
{
    const unsigned flags = ReadFlag(p_read) | __tsan_mutex_try_lock;
    __tsan_mutex_pre_lock(p_lock, flags);
    const bool taken = p_attempt();
    __tsan_mutex_post_lock(p_lock, TryResult(flags, taken), 0);
    if (taken)
        NoteReadWriteLock(p_lock, p_read);
    return taken;
}

} // namespace

bool QReadWriteLock::tryLockForRead()
{
    QT_OWN(bool (*)(QReadWriteLock *), "_ZN14QReadWriteLock14tryLockForReadEv");
    return TryReadWriteLock(this, true, [this] { return own(this); });
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    QT_OWN(bool (*)(QReadWriteLock *, int), "_ZN14QReadWriteLock14tryLockForReadEi");
    return TryReadWriteLock(this, true, [this, timeout] { return own(this, timeout); });
}

bool QReadWriteLock::tryLockForWrite()
{
    QT_OWN(bool (*)(QReadWriteLock *), "_ZN14QReadWriteLock15tryLockForWriteEv");
    return TryReadWriteLock(this, false, [this] { return own(this); });
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    QT_OWN(bool (*)(QReadWriteLock *, int), "_ZN14QReadWriteLock15tryLockForWriteEi");
    return TryReadWriteLock(this, false, [this, timeout] { return own(this, timeout); });
}

void QReadWriteLock::unlock()
{
    QT_OWN(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock6unlockEv");
    const unsigned flags = ReadFlag(ForgetReadWriteLock(this));
    __tsan_mutex_pre_unlock(this, flags);
    own(this);
    __tsan_mutex_post_unlock(this, flags);
}

QReadWriteLock::~QReadWriteLock()
{
    QT_OWN(void (*)(QReadWriteLock *), "_ZN14QReadWriteLockD2Ev");
    __tsan_mutex_destroy(this, 0);
    own(this);
}

// ---- QWaitCondition

namespace {

// Qt unlocks and retakes the lock inside the wait, out of the sanitizer's
// sight: the annotations say so around it.
template <typename Wait>
bool WaitReleasing(QWaitCondition *p_condition, void *p_lock, unsigned p_flags, Wait p_wait)
{
    __tsan_mutex_pre_unlock(p_lock, p_flags);
    __tsan_mutex_post_unlock(p_lock, p_flags);
    const bool woken = p_wait();
    __tsan_mutex_pre_lock(p_lock, p_flags);
    __tsan_mutex_post_lock(p_lock, p_flags, 0);
    __tsan_acquire(p_condition);
    return woken;
}

} // namespace

bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer),
           "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    return WaitReleasing(this, lockedMutex, MutexKind,
                         [&] { return own(this, lockedMutex, deadline); });
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    QT_OWN(bool (*)(QWaitCondition *, QMutex *, unsigned long),
           "_ZN14QWaitCondition4waitEP6QMutexm");
    return WaitReleasing(this, lockedMutex, MutexKind,
                         [&] { return own(this, lockedMutex, time); });
}

bool QWaitCondition::wait(QReadWriteLock *lockedReadWriteLock, QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QWaitCondition *, QReadWriteLock *, QDeadlineTimer),
           "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    return WaitReleasing(this, lockedReadWriteLock, ReadFlag(HeldForRead(lockedReadWriteLock)),
                         [&] { return own(this, lockedReadWriteLock, deadline); });
}

bool QWaitCondition::wait(QReadWriteLock *lockedReadWriteLock, unsigned long time)
{
    QT_OWN(bool (*)(QWaitCondition *, QReadWriteLock *, unsigned long),
           "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    return WaitReleasing(this, lockedReadWriteLock, ReadFlag(HeldForRead(lockedReadWriteLock)),
                         [&] { return own(this, lockedReadWriteLock, time); });
}

void QWaitCondition::wakeOne()
{
    QT_OWN(void (*)(QWaitCondition *), "_ZN14QWaitCondition7wakeOneEv");
    __tsan_release(this);
    own(this);
}

void QWaitCondition::wakeAll()
{
    QT_OWN(void (*)(QWaitCondition *), "_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(this);
    own(this);
}

// ---- QSemaphore

void QSemaphore::release(int n)
{
    QT_OWN(void (*)(QSemaphore *, int), "_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    own(this, n);
}

void QSemaphore::acquire(int n)
{
    QT_OWN(void (*)(QSemaphore *, int), "_ZN10QSemaphore7acquireEi");
    own(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    QT_OWN(bool (*)(QSemaphore *, int), "_ZN10QSemaphore10tryAcquireEi");
    const bool taken = own(this, n);
    if (taken)
        __tsan_acquire(this);
    return taken;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    QT_OWN(bool (*)(QSemaphore *, int, int), "_ZN10QSemaphore10tryAcquireEii");
    const bool taken = own(this, n, timeout);
    if (taken)
        __tsan_acquire(this);
    return taken;
}

// ---- QThread

void QThread::start(Priority priority)
{
    QT_OWN(void (*)(QThread *, Priority), "_ZN7QThread5startENS_8PriorityE");
    t_startingThread = this;
    own(this, priority);
    t_startingThread = nullptr;
}

bool QThread::wait(QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QThread *, QDeadlineTimer), "_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = own(this, deadline);
    if (ended)
        WaitForThreadEnd(this);
    return ended;
}

bool QThread::wait(unsigned long time)
{
    QT_OWN(bool (*)(QThread *, unsigned long), "_ZN7QThread4waitEm");
    const bool ended = own(this, time);
    if (ended)
        WaitForThreadEnd(this);
    return ended;
}

// ---- QThreadPool

char g_poolTasks;

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    QT_OWN(void (*)(QThreadPool *, std::function<void()>, int),
           "_ZN11QThreadPool5startESt8functionIFvvEEi");
    // The wrapper is made before the release: the pool's thread reads it, so
    // its making must come before the hand-over the release marks, and its
    // first read of it comes after the acquire (hence one order for all
    // pools, marked on an address the wrapper need not read).
    std::function<void()> wrapped = [task = std::move(functionToRun)] {
        __tsan_acquire(&g_poolTasks);
        task();
        __tsan_release(&g_poolTasks);
    };
    __tsan_release(&g_poolTasks);
    own(this, std::move(wrapped), priority);
}

bool QThreadPool::waitForDone(int msecs)
{
    QT_OWN(bool (*)(QThreadPool *, int), "_ZN11QThreadPool11waitForDoneEi");
    const bool done = own(this, msecs);
    if (done)
        __tsan_acquire(&g_poolTasks);
    return done;
}

// ---- Queued calls: the posting side

void QMetaObject::activate(QObject *sender, int signal_index, void **argv)
{
    QT_OWN(void (*)(QObject *, int, void **), "_ZN11QMetaObject8activateEP7QObjectiPPv");
    QueuedCallPosted();
    own(sender, signal_index, argv);
}

void QMetaObject::activate(QObject *sender, const QMetaObject *metaObject, int local_signal_index,
                           void **argv)
{
    QT_OWN(void (*)(QObject *, const QMetaObject *, int, void **),
           "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    QueuedCallPosted();
    own(sender, metaObject, local_signal_index, argv);
}

void QMetaObject::activate(QObject *sender, int signalOffset, int local_signal_index, void **argv)
{
    QT_OWN(void (*)(QObject *, int, int, void **), "_ZN11QMetaObject8activateEP7QObjectiiPPv");
    QueuedCallPosted();
    own(sender, signalOffset, local_signal_index, argv);
}

bool QMetaObject::invokeMethod(QObject *obj, const char *member, Qt::ConnectionType type,
                               QGenericReturnArgument ret, QGenericArgument val0,
                               QGenericArgument val1, QGenericArgument val2, QGenericArgument val3,
                               QGenericArgument val4, QGenericArgument val5, QGenericArgument val6,
                               QGenericArgument val7, QGenericArgument val8, QGenericArgument val9)
{
    QT_OWN(bool (*)(QObject *, const char *, Qt::ConnectionType, QGenericReturnArgument,
                    QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                    QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                    QGenericArgument, QGenericArgument),
           "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument"
           "16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    QueuedCallPosted();
    const bool invoked =
        own(obj, member, type, ret, val0, val1, val2, val3, val4, val5, val6, val7, val8, val9);
    QueuedCallsDelivered();
    return invoked;
}

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot,
                                   Qt::ConnectionType type, void *ret)
{
    QT_OWN(bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *),
           "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14"
           "ConnectionTypeEPv");
    QueuedCallPosted();
    // The functor has two references, the caller's and the queued event's;
    // whichever goes last frees it, ordered by Qt's atomic count, which the
    // sanitizer does not see.  A reference of our own keeps the caller's
    // free out of Qt, after the receivers' runs are marked.
    slot->ref();
    const bool invoked = own(object, slot, type, ret);
    QueuedCallsDelivered();
    FunctorCallsRunSoFar();
    slot->destroyIfLastRef();
    return invoked;
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    QT_OWN(void (*)(QObject *, QEvent *, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    QueuedCallPosted();
    own(receiver, event, priority);
}

void QTimer::singleShotImpl(int msec, Qt::TimerType timerType, const QObject *receiver,
                            QtPrivate::QSlotObjectBase *slotObj)
{
    QT_OWN(void (*)(int, Qt::TimerType, const QObject *, QtPrivate::QSlotObjectBase *),
           "_ZN6QTimer14singleShotImplEiN2Qt9TimerTypeEPK7QObjectPN9QtPrivate15QSlotObjectBaseE");
    QueuedCallPosted();
    own(msec, timerType, receiver, slotObj);
}

// ---- Queued calls: the receiving side

// Queued calls are delivered before an event, and the run of a queued
// functor is marked after it.  Qt's own receivers (the application object,
// threads) hand their events to QObject::event inside Qt, where this file
// does not reach, so each is wrapped too.
template <typename Own, typename Receiver>
bool DeliverEvent(Own p_own, Receiver *p_receiver, QEvent *p_event)
{
    QueuedCallsDelivered();
    const bool isCall = p_event->type() == QEvent::MetaCall;
    const bool handled = p_own(p_receiver, p_event);
    if (isCall)
        FunctorCallRun();
    return handled;
}

bool QObject::event(QEvent *event)
{
    QT_OWN(bool (*)(QObject *, QEvent *), "_ZN7QObject5eventEP6QEvent");
    return DeliverEvent(own, this, event);
}

bool QCoreApplication::event(QEvent *event)
{
    QT_OWN(bool (*)(QCoreApplication *, QEvent *), "_ZN16QCoreApplication5eventEP6QEvent");
    return DeliverEvent(own, this, event);
}

bool QThread::event(QEvent *event)
{
    QT_OWN(bool (*)(QThread *, QEvent *), "_ZN7QThread5eventEP6QEvent");
    return DeliverEvent(own, this, event);
}

bool QWidget::event(QEvent *event)
{
    QT_OWN(bool (*)(QWidget *, QEvent *), "_ZN7QWidget5eventEP6QEvent");
    return DeliverEvent(own, this, event);
}

int QEventLoop::exec(ProcessEventsFlags flags)
{
    QT_OWN(int (*)(QEventLoop *, ProcessEventsFlags),
           "_ZN10QEventLoop4execE6QFlagsINS_17ProcessEventsFlagEE");
    const int result = own(this, flags);
    QueuedCallsDelivered();
    return result;
}

bool QEventLoop::processEvents(ProcessEventsFlags flags)
{
    QT_OWN(bool (*)(QEventLoop *, ProcessEventsFlags),
           "_ZN10QEventLoop13processEventsE6QFlagsINS_17ProcessEventsFlagEE");
    const bool processed = own(this, flags);
    QueuedCallsDelivered();
    return processed;
}

void QCoreApplication::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    QT_OWN(void (*)(QEventLoop::ProcessEventsFlags),
           "_ZN16QCoreApplication13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEE");
    own(flags);
    QueuedCallsDelivered();
}

void QCoreApplication::processEvents(QEventLoop::ProcessEventsFlags flags, int maxtime)
{
    QT_OWN(void (*)(QEventLoop::ProcessEventsFlags, int),
           "_ZN16QCoreApplication13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEEi");
    own(flags, maxtime);
    QueuedCallsDelivered();
}

void QCoreApplication::sendPostedEvents(QObject *receiver, int event_type)
{
    QT_OWN(void (*)(QObject *, int), "_ZN16QCoreApplication16sendPostedEventsEP7QObjecti");
    own(receiver, event_type);
    QueuedCallsDelivered();
}

int QCoreApplication::exec()
{
    QT_OWN(int (*)(), "_ZN16QCoreApplication4execEv");
    const int result = own();
    QueuedCallsDelivered();
    return result;
}

int QApplication::exec()
{
    QT_OWN(int (*)(), "_ZN12QApplication4execEv");
    const int result = own();
    QueuedCallsDelivered();
    return result;
}
