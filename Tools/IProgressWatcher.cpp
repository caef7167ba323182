/*
 * Takes the same mutex for each read and change of the progress; values are not clamped, so steps
 * may add up past 100.
 */
#include "Tools/IProgressWatcher.h"

#include <QMutexLocker>

IProgressWatcher::~IProgressWatcher() = default;

void IProgressWatcher::SetProgress(double p_progress)
{
    const QMutexLocker lock(&m_mutex);
    m_progress = p_progress;
}

void IProgressWatcher::AddProgress(double p_step)
{
    const QMutexLocker lock(&m_mutex);
    m_progress += p_step;
}

double IProgressWatcher::Progress() const
{
    const QMutexLocker lock(&m_mutex);
    return m_progress;
}
