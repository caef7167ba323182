#include "GraphLoadDlg.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// How long the box waits for the window system to expose its window.
constexpr int ExposeWaitMs = 1000;

} // namespace

GraphLoadDlg::GraphLoadDlg(QString p_text) : QDialog(nullptr)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout;
    auto *label = new QLabel(p_text);
    label->setObjectName("GraphLoadLabel");
    layout->addWidget(label);
    setLayout(layout);
    setFixedSize(600, 100);
    connect(this, &GraphLoadDlg::SignalCloseDlg, this, &QDialog::accept);
    // Every window's show passes here while the box lives: the box is made
    // for one operation only.
    QCoreApplication::instance()->installEventFilter(this);
}

bool GraphLoadDlg::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_event->type() == QEvent::Show && p_watched != this && p_watched->isWidgetType() && isVisible()) {
        const auto *shown = static_cast<QWidget *>(p_watched);
        if (shown->isWindow() && shown->isModal())
            hide();
    }
    return QDialog::eventFilter(p_watched, p_event);
}

// A window is exposed a moment after it is mapped, and a paint before that
// reaches nothing: one pass of the event loop left the box a blank frame.
void GraphLoadDlg::ShowPainted()
{
    setModal(true);
    show();
    raise();
    const QDeadlineTimer deadline(ExposeWaitMs);
    // Wakes the wait below at the deadline when no event comes before.
    QTimer::singleShot(ExposeWaitMs, this, [] {});
    while (windowHandle() && !windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
