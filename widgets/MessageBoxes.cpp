/*
 * Builds a box on the stack and blocks the caller until it is answered; the helpers reduce the
 * answer to a bool or drop it.
 */
#include "MessageBoxes.h"

#include "widgets/TestHooks.h"

QMessageBox::StandardButton RunFramelessBox(QMessageBox::Icon p_icon, const QString &p_text,
                                            QMessageBox::StandardButtons p_buttons)
{
    QMessageBox box(p_icon, QString(), p_text, p_buttons, nullptr,
                    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    return QMessageBox::StandardButton(ExecModalBox(box));
}

void ShowWarningBox(const QString &p_text)
{
    RunFramelessBox(QMessageBox::Warning, p_text, QMessageBox::Ok);
}

bool AnswerIsYes(const QString &p_question)
{
    return RunFramelessBox(QMessageBox::Question, p_question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool AnswerIsNotNo(const QString &p_question)
{
    // Any result but No counts as consent, NoButton included, where AnswerIsYes would return
    // false.
    return RunFramelessBox(QMessageBox::Question, p_question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::No;
}
