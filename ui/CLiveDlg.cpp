/*
 * Ties a repeating refresh to the time the dialog is visible: showEvent starts the timer, done()
 * stops it before the derived class ends its own work.
 */
#include "CLiveDlg.h"

#include <QKeyEvent>
#include <QLayout>
#include <QTimer>

CLiveDlg::CLiveDlg(QWidget *p_parent, Qt::WindowFlags p_flags)
    : QDialog(p_parent, p_flags), m_refreshTimer(new QTimer(this))
{
    m_refreshTimer->setObjectName("RefreshTimer");
}

CLiveDlg::~CLiveDlg() = default;

void CLiveDlg::RefreshWhileShown(int p_intervalMs, const std::function<void()> &p_refresh)
{
    m_refreshIntervalMs = p_intervalMs;
    // Meant to be called once: a second call would replace the interval but add its refresh to the
    // first.
    connect(m_refreshTimer, &QTimer::timeout, this, [p_refresh] { p_refresh(); });
}

void CLiveDlg::done(int p_result)
{
    m_refreshTimer->stop();
    EndLiveWork();
    QDialog::done(p_result);
}

void CLiveDlg::KeepLayoutWhole()
{
    // Takes the larger value per direction: 400 x 300 with a layout needing 500 x 200 becomes 500
    // x 300.
    if (layout())
        setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
}

void CLiveDlg::showEvent(QShowEvent *p_event)
{
    if (m_refreshIntervalMs > 0)
        m_refreshTimer->start(m_refreshIntervalMs);
    QDialog::showEvent(p_event);
}

// A focused button still takes Return in its own handler, before it gets
// here.
void CLiveDlg::keyPressEvent(QKeyEvent *p_event)
{
    if (p_event->key() == Qt::Key_Return || p_event->key() == Qt::Key_Enter) {
        p_event->accept();
        return;
    }
    QDialog::keyPressEvent(p_event);
}
