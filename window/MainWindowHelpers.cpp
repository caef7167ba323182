/*
 * Makes plain building blocks for the main window: icon buttons, fixed docks, scroll areas and
 * registered labels. The functions keep no state of their own, and what a button does on a click
 * is connected by the caller. Qt's parent tree owns the results: the given parent, or the dock,
 * area or bar that takes a widget in.
 */
#include "MainWindowHelpers.h"

#include "service/CTQMainService.h"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

QToolButton *MakeStatusToolButton(QString p_objectName, QString p_text, QString p_toolTip,
                                  const QString &p_normalImage, const QString &p_disabledImage,
                                  QWidget *p_parent)
{
    QIcon icon;
    icon.addFile(p_normalImage, QSize(), QIcon::Normal, QIcon::Off);
    // Qt would derive a greyed picture from the normal one if this mode had none.
    icon.addFile(p_disabledImage, QSize(), QIcon::Disabled, QIcon::Off);
    auto *button = new QToolButton(p_parent);
    button->setObjectName(p_objectName);
    button->setText(p_text);
    button->setToolTip(p_toolTip);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

QToolButton *MakePlacedToolButton(QString p_objectName, QString p_text, QString p_toolTip, const QIcon &p_icon,
                                  QSize p_iconSize, QWidget *p_parent, const QRect &p_geometry, bool p_checkable)
{
    auto *button = new QToolButton(p_parent);
    button->setObjectName(p_objectName);
    button->setText(p_text);
    button->setToolTip(p_toolTip);
    button->setIcon(p_icon);
    button->setIconSize(p_iconSize);
    // The rectangle is in the parent's coordinates.
    button->setGeometry(p_geometry);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setCheckable(p_checkable);
    button->setBackgroundRole(QPalette::NoRole);
    return button;
}

QDockWidget *MakeDock(Qt::DockWidgetArea p_area, QMainWindow *p_window, QWidget *p_widget)
{
    auto *dock = new QDockWidget(p_window);
    dock->setWidget(p_widget);
    dock->setAllowedAreas(p_area);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // Qt draws its own title bar unless a title widget is set, so an empty one replaces it.
    dock->setTitleBarWidget(new QWidget(dock));
    p_window->addDockWidget(p_area, dock);
    return dock;
}

QScrollArea *MakeScrollArea(QString p_objectName, QWidget *p_widget, const QSize &p_minimumSize, QWidget *p_parent)
{
    auto *area = new QScrollArea(p_parent);
    area->setObjectName(p_objectName);
    // The widget follows the viewport but never below its minimum: at 540 minimum and 400 visible,
    // 140 pixels scroll.
    area->setWidgetResizable(true);
    area->setWidget(p_widget);
    p_widget->setMinimumSize(p_minimumSize);
    return area;
}

void RegisterLabel(QToolBar *p_toolBar, CTQMainService *p_service, const QString &p_registryName, QLabel *p_label)
{
    p_toolBar->addWidget(p_label);
    p_service->RegisterWidget(p_registryName, p_label);
}
