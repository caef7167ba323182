/*
 * Lets a test steer the program through files in the folder an environment variable names: boxes
 * are logged and answered unshown, and the main window reports its start and closes on request.
 * With the variable unset or empty, boxes run normally and no timer is created.
 */
#include "TestHooks.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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

int ExecModalBox(QMessageBox &p_box)
{
    if (hookFolder().isEmpty())
        return p_box.exec();
    // Answered without showing: a box clicked while it opens would leave its
    // event loop running.
    appendLine("boxes.txt", p_box.windowTitle() + '\t' + p_box.text());
    QAbstractButton *answer = p_box.defaultButton();
    if (!answer && !p_box.buttons().isEmpty())
        answer = p_box.buttons().constFirst();
    return answer ? int(p_box.standardButton(answer)) : 0;
}

void WatchMainWindow(QWidget *p_window)
{
    if (hookFolder().isEmpty())
        return;
    // Written on a later pass of the event loop, not during this call.
    QTimer::singleShot(0, p_window, [] { appendLine("shown", QString()); });
    auto *closePoll = new QTimer(p_window);
    QObject::connect(closePoll, &QTimer::timeout, p_window, [p_window] {
        if (QFile::exists(QDir(hookFolder()).filePath("close")))
            p_window->close();
    });
    // The "close" file is not removed here, so close() is repeated every 50 ms while both it and
    // the window exist.
    closePoll->start(50);
}
