#pragma once

#include <QString>

class QAction;
class QMenu;
class QObject;
class QToolButton;
class QWidget;

// Widget makers shared by the PLC dialogs.

// A tool button that pops its menu up at once, 140 wide.
QToolButton *MakeMenuToolButton(const QString &p_objectName, const QString &p_text, QWidget *p_parent,
                                QMenu *p_menu);
// A tool button of fixed width 100.
QToolButton *MakeFixedToolButton(const QString &p_objectName, const QString &p_text, QWidget *p_parent);
// A menu action whose object name is the key its handler reads from the sender.
QAction *MakeNamedAction(const QString &p_objectName, const QString &p_text, QObject *p_parent);
