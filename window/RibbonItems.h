#pragma once

#include <QIcon>
#include <QString>
#include <QToolButton>

class CTQMainService;
class QAction;
class QObject;
class QToolBar;
class QWidget;

// Makers of the ribbon's items, shared with the window's other bars; each sets
// the object name, texts and icon at once.  The registering helpers enter the
// item with the hub under its registry name and connect it to the hub's
// command of that name (see HubCommand.h); a null command connects nothing.

QAction *MakeAction(QString p_objectName, QString p_text, QString p_toolTip, const QIcon &p_icon,
                    QObject *p_parent);

QToolButton *MakeCheckToolButton(QString p_objectName, QString p_text, QString p_toolTip,
                                 const QIcon &p_icon, QWidget *p_parent, bool p_checked);

// Text under icon, with a menu of its own (no Qt parent, deleted with the
// button) in the given popup mode.
QToolButton *MakeMenuToolButton(QString p_objectName, QString p_text, QString p_toolTip,
                                const QIcon &p_icon, QWidget *p_parent,
                                QToolButton::ToolButtonPopupMode p_popupMode);

// A menu button that opens its menu at once draws the menu's arrow inside its
// own frame, at the bottom right, where a text under the icon ends: the
// button is widened by the arrow's room on both sides of its centred text.
// Called once the text is set.
void KeepTextClearOfMenuArrow(QToolButton &p_button);

// Adds the widget to the bar; the widget is registered as a button with its
// command (when it is one) and the bar's action for it without one, so that
// the hub can hide the item through its action.  Returns the bar's action.
QAction *AddRegisteredToolBarWidget(QToolBar *p_toolBar, CTQMainService *p_service,
                                    const QString &p_registryName, QWidget *p_widget,
                                    const char *p_command);

// Adds the action to the widget (a menu button's menu) and registers it.
void AddRegisteredAction(QWidget *p_widget, CTQMainService *p_service, const QString &p_registryName,
                         QAction *p_action, const char *p_command);

// The ribbon's and the window's pictures: "Resources/Images/<file>"; an empty
// name is no picture.
QIcon ImageIcon(const QString &p_file);
