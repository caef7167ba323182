#pragma once

#include "WaitFor.h"

#include <QApplication>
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

// The names of a typed file name field: one name, or several in quotes.
inline QStringList TypedNames(const QString &p_fileNames)
{
    if (!p_fileNames.startsWith('"'))
        return {p_fileNames};
    QStringList names;
    for (const QString &part : p_fileNames.split('"', Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            names << part;
    }
    return names;
}

// Whether the dialog's list shows every typed name that exists in its folder.
inline bool ListShowsExistingNames(const QFileDialog &p_files, const QListView &p_list,
                                   const QStringList &p_names)
{
    const QAbstractItemModel *model = p_list.model();
    const QModelIndex folder = p_list.rootIndex();
    if (model->rowCount(folder) == 0)
        return false;
    QStringList shown;
    for (int row = 0; row < model->rowCount(folder); ++row)
        shown << model->index(row, 0, folder).data().toString();
    for (const QString &name : p_names) {
        if (p_files.directory().exists(name) && !shown.contains(name))
            return false;
    }
    return true;
}

// Types the text into the file name field and presses the dialog's OK, as the
// operator does.
inline void TypeAndAccept(QDialog &p_dialog, const QString &p_fileNames)
{
    QFileDialog *files = Embedded(p_dialog);
    // The dialog's file model reads the folder on a thread of its own, in
    // batches; names typed before it knows them are not checked again, and
    // the dialog then stays open.
    auto *list = files->findChild<QListView *>("listView");
    ASSERT_NE(list, nullptr);
    const QStringList names = TypedNames(p_fileNames);
    ASSERT_TRUE(WaitFor([files, list, &names] { return ListShowsExistingNames(*files, *list, names); }, 30000));
    auto *nameEdit = files->findChild<QLineEdit *>("fileNameEdit");
    ASSERT_NE(nameEdit, nullptr);
    // The operator types into the field of the active dialog.  The window
    // system activates a shown dialog when it gets to it, on a loaded
    // machine after its list has filled; and while the field lacks the
    // focus, the dialog writes every name the typing selects in its list back
    // into it, so that of several quoted names the quotes are lost and OK
    // opens the folder instead of accepting.
    QApplication::setActiveWindow(nameEdit->window());
    nameEdit->setFocus();
    ASSERT_TRUE(nameEdit->hasFocus());
    nameEdit->clear();
    QTest::keyClicks(nameEdit, p_fileNames);
    ASSERT_EQ(nameEdit->text().toStdString(), p_fileNames.toStdString());
    QPushButton *ok = files->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
    if (!ok)
        ok = files->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    // The dialog ends within the click; one left open would keep a modal
    // run waiting for ever, so it is a failure of the case instead.
    ASSERT_FALSE(p_dialog.isVisible()) << "OK left the dialog open, its field reading "
                                       << nameEdit->text().toStdString();
}
