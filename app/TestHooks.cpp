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
    if (!hookFolder().isEmpty()) {
        appendLine("boxes.txt", p_box.windowTitle() + '\t' + p_box.text());
        QTimer::singleShot(0, &p_box, [&p_box] {
            QAbstractButton *button = p_box.defaultButton();
            if (!button && !p_box.buttons().isEmpty())
                button = p_box.buttons().constFirst();
            if (button)
                button->click();
        });
    }
    return p_box.exec();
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
