#include "ui/PLCDialogHelpers.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

QToolButton *MakeMenuToolButton(const QString &p_objectName, const QString &p_text, QWidget *p_parent,
                                QMenu *p_menu)
{
    auto *button = new QToolButton(p_parent);
    button->setText(p_text);
    button->setObjectName(p_objectName);
    button->setMenu(p_menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setFixedWidth(140);
    return button;
}

QToolButton *MakeFixedToolButton(const QString &p_objectName, const QString &p_text, QWidget *p_parent)
{
    auto *button = new QToolButton(p_parent);
    button->setText(p_text);
    button->setObjectName(p_objectName);
    button->setFixedWidth(100);
    return button;
}

QAction *MakeNamedAction(const QString &p_objectName, const QString &p_text, QObject *p_parent)
{
    auto *action = new QAction(p_text, p_parent);
    action->setObjectName(p_objectName);
    return action;
}
