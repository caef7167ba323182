/*
 * Creates actions, check buttons and tool bars and hands them back ready to be placed, as raw
 * pointers whose lifetime follows the Qt parent given. The menu button builds on the plain check
 * button and adds a drop-down menu that has to be released separately. Reacting to clicks is left
 * to the caller.
 */
#include "ToolBarHelpers.h"

#include "CToolCheckBtn.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

QAction *MakeCheckableAction(QString p_objectName, QString p_text, QString p_toolTip,
                             const QIcon &p_icon, bool p_checkable, QObject *p_parent)
{
    auto *action = new QAction(p_text, p_parent);
    action->setObjectName(p_objectName);
    action->setToolTip(p_toolTip);
    action->setIcon(p_icon);
    action->setCheckable(p_checkable);
    return action;
}

CToolCheckBtn *MakeToolCheckBtn(QString p_objectName, QString p_text, QString p_toolTip,
                                const QIcon &p_icon, QWidget *p_parent,
                                Qt::ToolButtonStyle p_style)
{
    auto *button = new CToolCheckBtn(p_parent);
    button->setText(p_text);
    button->setToolTip(p_toolTip);
    button->setIcon(p_icon);
    button->setObjectName(p_objectName);
    button->setToolButtonStyle(p_style);
    button->setCheckable(true);
    return button;
}

CToolCheckBtn *MakeMenuToolCheckBtn(QString p_objectName, QString p_text, QString p_toolTip,
                                    const QIcon &p_icon, QWidget *p_parent)
{
    CToolCheckBtn *button = MakeToolCheckBtn(p_objectName, p_text, p_toolTip, p_icon, p_parent,
                                             Qt::ToolButtonTextUnderIcon);
    auto *menu = new QMenu;
    // QToolButton::setMenu takes no ownership, so without this link the parentless menu would
    // outlive its button. deleteLater puts the deletion off until the event loop runs, after the
    // button is gone.
    QObject::connect(button, &QObject::destroyed, menu, &QObject::deleteLater);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return button;
}

QToolBar *MakeIconToolBar(QString p_objectName, const QSize &p_iconSize, QWidget *p_parent)
{
    auto *bar = new QToolBar(p_parent);
    bar->setObjectName(p_objectName);
    bar->setMovable(false);
    bar->setIconSize(p_iconSize);
    return bar;
}
