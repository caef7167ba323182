#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

class CToolCheckBtn;
class QAction;
class QObject;
class QToolBar;
class QWidget;

// Makers of the ribbon's and the view tool bars' controls; each sets the
// object name, texts, icon and style at once and connects nothing.

QAction *MakeCheckableAction(QString p_objectName, QString p_text, QString p_toolTip,
                             const QIcon &p_icon, bool p_checkable, QObject *p_parent);

CToolCheckBtn *MakeToolCheckBtn(QString p_objectName, QString p_text, QString p_toolTip,
                                const QIcon &p_icon, QWidget *p_parent,
                                Qt::ToolButtonStyle p_style);

// A check button with a menu: the arrow opens the menu, the button itself
// clicks.  The menu has no Qt parent (a parent would make it a child widget of
// the bar); it is deleted with the button.
CToolCheckBtn *MakeMenuToolCheckBtn(QString p_objectName, QString p_text, QString p_toolTip,
                                    const QIcon &p_icon, QWidget *p_parent);

QToolBar *MakeIconToolBar(QString p_objectName, const QSize &p_iconSize, QWidget *p_parent);
