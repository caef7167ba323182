/*
 * Makes the ribbon's buttons, menus and actions and ties them to the command hub. An item is first
 * made with its texts and icon, then handed to a registering helper, which places it, enters it in
 * the hub's registry and connects its command by name. The helpers hold no state, so registry name
 * and command travel as arguments.
 */
#include "RibbonItems.h"

#include "HubCommand.h"
#include "service/CTQMainService.h"
#include "widgets/UiHelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolBar>

QAction *MakeAction(QString p_objectName, QString p_text, QString p_toolTip, const QIcon &p_icon,
                    QObject *p_parent)
{
    auto *action = new QAction(p_text, p_parent);
    action->setObjectName(p_objectName);
    action->setToolTip(p_toolTip);
    action->setIcon(p_icon);
    return action;
}

QToolButton *MakeCheckToolButton(QString p_objectName, QString p_text, QString p_toolTip,
                                 const QIcon &p_icon, QWidget *p_parent, bool p_checked)
{
    QToolButton *button = MakeToolButton(p_objectName, p_text, p_toolTip, p_icon, p_parent, true,
                                         Qt::ToolButtonTextUnderIcon);
    // Setting the state in code runs no command, because ConnectHubCommand listens to clicked,
    // which setChecked() does not emit.
    button->setChecked(p_checked);
    return button;
}

QToolButton *MakeMenuToolButton(QString p_objectName, QString p_text, QString p_toolTip,
                                const QIcon &p_icon, QWidget *p_parent,
                                QToolButton::ToolButtonPopupMode p_popupMode)
{
    QToolButton *button = MakeToolButton(p_objectName, p_text, p_toolTip, p_icon, p_parent, false,
                                         Qt::ToolButtonTextUnderIcon);
    auto *menu = new QMenu;
    // QToolButton::setMenu() does not take ownership, so without this connection the menu would
    // outlive its button.
    QObject::connect(button, &QObject::destroyed, menu, &QObject::deleteLater);
    button->setMenu(menu);
    button->setPopupMode(p_popupMode);
    return button;
}

void KeepTextClearOfMenuArrow(QToolButton &p_button)
{
    if (!p_button.menu() || p_button.popupMode() == QToolButton::MenuButtonPopup)
        return;
    // The style's own room for the arrow: under a style sheet the button's
    // metric counts only a separate arrow part, and is 0 here.
    const int arrow = p_button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator);
    // The width only grows. With a hint of 60 and an arrow of 12 the minimum becomes 84, unless it
    // was already larger.
    p_button.setMinimumWidth(qMax(p_button.minimumWidth(), p_button.sizeHint().width() + 2 * arrow));
}

QAction *AddRegisteredToolBarWidget(QToolBar *p_toolBar, CTQMainService *p_service,
                                    const QString &p_registryName, QWidget *p_widget,
                                    const char *p_command)
{
    QAction *barAction = p_toolBar->addWidget(p_widget);
    // A widget that is no button gets only its bar action registered, and p_command is then
    // ignored.
    if (auto *button = qobject_cast<QAbstractButton *>(p_widget)) {
        p_service->RegisterButton(p_registryName, button, nullptr);
        ConnectHubCommand(button, p_service, p_command);
    }
    p_service->RegisterAction(p_registryName, barAction, nullptr);
    return barAction;
}

void AddRegisteredAction(QWidget *p_widget, CTQMainService *p_service, const QString &p_registryName,
                         QAction *p_action, const char *p_command)
{
    // addAction() does not take ownership; the action stays with the parent given to MakeAction.
    p_widget->addAction(p_action);
    p_service->RegisterAction(p_registryName, p_action, nullptr);
    ConnectHubCommand(p_action, p_service, p_command);
}

QIcon ImageIcon(const QString &p_file)
{
    // The path is relative, so it is looked up from the program's working directory.
    return p_file.isEmpty() ? QIcon() : QIcon("Resources/Images/" + p_file);
}
