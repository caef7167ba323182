#pragma once

#include <QIcon>
#include <QRect>
#include <QSize>
#include <QString>

class CTQMainService;
class QDockWidget;
class QLabel;
class QMainWindow;
class QScrollArea;
class QToolBar;
class QToolButton;
class QWidget;

// Makers of the main window's pieces.

// Icon only; p_normalImage for the normal mode, p_disabledImage for the
// disabled one.
QToolButton *MakeStatusToolButton(QString p_objectName, QString p_text, QString p_toolTip,
                                  const QString &p_normalImage, const QString &p_disabledImage,
                                  QWidget *p_parent);

// A button at a fixed place, icon only, with no background role.
QToolButton *MakePlacedToolButton(QString p_objectName, QString p_text, QString p_toolTip, const QIcon &p_icon,
                                  QSize p_iconSize, QWidget *p_parent, const QRect &p_geometry, bool p_checkable);

// A dock that shows no title and that the operator can neither close, move
// nor float, added to the window in p_area.
QDockWidget *MakeDock(Qt::DockWidgetArea p_area, QMainWindow *p_window, QWidget *p_widget);

QScrollArea *MakeScrollArea(QString p_objectName, QWidget *p_widget, const QSize &p_minimumSize,
                            QWidget *p_parent);

// Adds the label to the bar and enters it into the hub's widget registry.
void RegisterLabel(QToolBar *p_toolBar, CTQMainService *p_service, const QString &p_registryName,
                   QLabel *p_label);
