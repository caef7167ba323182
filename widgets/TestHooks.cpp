#include "TestHooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <memory>

static QString hookFolder()
{
    return qEnvironmentVariable("PELMORA_TEST_HOOKS");
}

static void appendLine(const QString &p_fileName, const QString &p_line)
{
    QFile file(QDir(hookFolder()).filePath(p_fileName));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write((p_line + '\n').toUtf8());
}

// The first line of "answers.txt", taken out of the file: the name of the
// button ("Yes", "No", "Ok") that answers the next box; empty when none is left.
static QString takeAnswer()
{
    QFile file(QDir(hookFolder()).filePath("answers.txt"));
    if (!file.open(QIODevice::ReadWrite))
        return QString();
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return QString();
    const QString answer = lines.takeFirst().trimmed();
    file.resize(0);
    file.write(lines.join('\n').toUtf8());
    return answer;
}

static QAbstractButton *buttonNamed(QMessageBox &p_box, const QString &p_name)
{
    for (QAbstractButton *button : p_box.buttons())
        if (button->text().remove('&').compare(p_name, Qt::CaseInsensitive) == 0)
            return button;
    return nullptr;
}

QString InstanceCheckFolder()
{
    return hookFolder().isEmpty() ? QString() : QCoreApplication::applicationDirPath();
}

int ExecModalBox(QMessageBox &p_box)
{
    if (hookFolder().isEmpty())
        return p_box.exec();
    // Answered without showing: a box clicked while it opens would leave its
    // event loop running.
    appendLine("boxes.txt", p_box.windowTitle() + '\t' + p_box.text());
    if (QAbstractButton *named = buttonNamed(p_box, takeAnswer()))
        return int(p_box.standardButton(named));
    QAbstractButton *answer = p_box.defaultButton();
    if (!answer && !p_box.buttons().isEmpty())
        answer = p_box.buttons().constFirst();
    return answer ? int(p_box.standardButton(answer)) : 0;
}

void WatchMainWindow(QWidget *p_window)
{
    if (hookFolder().isEmpty())
        return;
    QTimer::singleShot(0, p_window, [] { appendLine("shown", QString()); });
    auto *closePoll = new QTimer(p_window);
    QObject::connect(closePoll, &QTimer::timeout, p_window, [p_window] {
        if (QFile::exists(QDir(hookFolder()).filePath("close")))
            p_window->close();
    });
    closePoll->start(50);
}

void WatchQuickDrawRequest(QWidget *p_window, const std::function<void()> &p_quickDraw)
{
    if (hookFolder().isEmpty())
        return;
    auto *requestPoll = new QTimer(p_window);
    QObject::connect(requestPoll, &QTimer::timeout, p_window, [p_quickDraw] {
        // Removed first: the window runs modally while this timer goes on.
        if (QFile::remove(QDir(hookFolder()).filePath("quickdraw")))
            p_quickDraw();
    });
    requestPoll->start(50);
}

void WatchFirstStatusTick(QTimer *p_statusTimer)
{
    if (hookFolder().isEmpty() || !p_statusTimer)
        return;
    // Queued: the labels the tick set are repainted before the line is written.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        p_statusTimer, &QTimer::timeout, p_statusTimer,
        [connection] {
            QObject::disconnect(*connection);
            appendLine("ticked", QString());
        },
        Qt::QueuedConnection);
}

void ReportDumpToolWaits()
{
    if (!hookFolder().isEmpty())
        appendLine("watched", QString());
}

void FaultAtExitOnRequest()
{
    if (hookFolder().isEmpty() || !QFile::exists(QDir(hookFolder()).filePath("faultatexit")))
        return;
    // Registered last, run first by exit(): after main, before the
    // destructors of the objects made before it.
    std::atexit([] { std::raise(SIGSEGV); });
}
