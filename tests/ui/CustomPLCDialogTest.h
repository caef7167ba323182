#pragma once

#include "ui/CCustomPLCDlg.h"
#include "ui/CellFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

// Driving the custom PLC dialog as the operator does: its insert menus, its
// tool buttons and the group list's context menu; and what the PLC dialogs'
// step table shows.

// The action of that text in the menu and its submenus, found along the
// path of menu titles.
inline QAction *MenuEntry(QMenu *p_menu, const QStringList &p_path)
{
    QMenu *menu = p_menu;
    for (int i = 0; menu && i < p_path.size(); ++i) {
        QAction *found = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == p_path.at(i))
                found = action;
        }
        if (!found)
            return nullptr;
        if (i == p_path.size() - 1)
            return found;
        menu = found->menu();
    }
    return nullptr;
}

inline QToolButton *ToolButton(const QDialog &p_dialog, const QString &p_text)
{
    for (QToolButton *button : p_dialog.findChildren<QToolButton *>("MenuToolBtn")) {
        if (button->text() == p_text)
            return button;
    }
    return nullptr;
}

// Inserts through "Insert After" or "Insert Before" along the menu path.
inline bool InsertThroughMenu(const QDialog &p_dialog, const QString &p_button, const QStringList &p_path)
{
    QToolButton *button = ToolButton(p_dialog, p_button);
    QAction *entry = button ? MenuEntry(button->menu(), p_path) : nullptr;
    if (!entry)
        return false;
    entry->trigger();
    return true;
}

// Opens the group list's context menu at p_position and picks the entry of
// that text once the menu is open (a checkable entry toggles).
inline void PickFromGroupMenu(QWidget *p_list, const QPoint &p_position, const QString &p_entry)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, p_entry] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll->stop();
        poll->deleteLater();
        for (QAction *action : menu->actions()) {
            if (action->text() == p_entry)
                action->trigger();
        }
        menu->close();
    });
    poll->start();
    QMetaObject::invokeMethod(p_list, "customContextMenuRequested", Q_ARG(QPoint, p_position));
}

inline QString CellValue(const QTableWidget &p_table, int p_row, int p_column)
{
    auto *editor = qobject_cast<CellFrame *>(p_table.cellWidget(p_row, p_column));
    return editor ? editor->ValueText() : QStringLiteral("<none>");
}

inline QString CmdOf(const QTableWidget &p_table, int p_row)
{
    const QTableWidgetItem *item = p_table.item(p_row, 0);
    return item ? item->text() : QStringLiteral("<none>");
}

// Every editor of the shown table fits its cell: its label and inner widget
// get their size hints, and a list's current option the field the style
// leaves for its text.  The number of editors looked at.
inline int ExpectEditorsFitTheirCells(const QTableWidget &p_table)
{
    int editors = 0;
    for (int row = 0; row < p_table.rowCount(); ++row) {
        for (int column = 2; column < p_table.columnCount(); ++column) {
            QWidget *editor = p_table.cellWidget(row, column);
            if (!editor)
                continue;
            ++editors;
            const std::string where = QString("row %1 column %2").arg(row).arg(column).toStdString();
            EXPECT_LE(editor->sizeHint().width(), p_table.columnWidth(column)) << where;
            for (QWidget *part : editor->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                EXPECT_GE(part->width(), part->sizeHint().width()) << where << " " << part->metaObject()->className();
            if (auto *list = editor->findChild<QComboBox *>()) {
                QStyleOptionComboBox frame;
                frame.initFrom(list);
                frame.currentText = list->currentText();
                const QRect field =
                    list->style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, list);
                EXPECT_GE(field.width(), list->fontMetrics().horizontalAdvance(list->currentText()))
                    << where << " " << list->currentText().toStdString();
            }
        }
    }
    return editors;
}
