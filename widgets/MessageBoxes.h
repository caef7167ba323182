#pragma once

#include <QMessageBox>
#include <QString>

// The program's message box: no parent, no title, a frameless tool window on
// top of the others, run modally (through the test hook, widgets/TestHooks.h).
// Returns the button pressed.
QMessageBox::StandardButton RunFramelessBox(QMessageBox::Icon p_icon, const QString &p_text,
                                            QMessageBox::StandardButtons p_buttons);

// A warning with one OK button.
void ShowWarningBox(const QString &p_text);

// A question with Yes and No; true on Yes.
bool AnswerIsYes(const QString &p_question);

// A question with Yes and No; true unless the answer was No (a box closed
// otherwise goes ahead).
bool AnswerIsNotNo(const QString &p_question);
