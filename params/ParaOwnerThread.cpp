/*
 * Runs a write at once or posts it to the application's thread, where it waits for the event loop.
 */
#include "ParaOwnerThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

void WriteBackOnParaOwner(std::function<void()> p_write)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        p_write();
        return;
    }
    QMetaObject::invokeMethod(application, std::move(p_write), Qt::QueuedConnection);
}
