#pragma once

#include "WaitFor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The program's file dialogs driven as the operator drives them: the file
// dialog embedded in their frame, the names typed into its field.

inline QFileDialog *Embedded(QDialog &p_dialog)
{
    return p_dialog.findChild<QFileDialog *>();
}

// Types the text into the file name field and presses the dialog's OK, as the
// operator does.
inline void TypeAndAccept(QDialog &p_dialog, const QString &p_fileNames)
{
    QFileDialog *files = Embedded(p_dialog);
    // The dialog's file model reads the folder on a thread of its own; names
    // typed before it knows them are not checked again.
    auto *list = files->findChild<QListView *>("listView");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(
        WaitFor([list] { return list->model()->rowCount(list->rootIndex()) > 0; }, 30000));
    auto *nameEdit = files->findChild<QLineEdit *>("fileNameEdit");
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->clear();
    QTest::keyClicks(nameEdit, p_fileNames);
    QPushButton *ok = files->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
    if (!ok)
        ok = files->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}
