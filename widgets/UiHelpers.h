#pragma once

#include <QIcon>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class CAxisMotionBtn;
class CCustomTitleBar;
class CManualCheckBtn;
class QDialog;
class QFontMetrics;
class QLabel;
class QScrollArea;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;

// Makers of the program's widgets: each creates the widget with its parent
// (which owns it), sets the object name the style sheets select and its other
// properties in one call, and connects nothing.

// A title bar, not movable, with that icon size.
CCustomTitleBar *MakeTitleBar(QString p_objectName, const QSize &p_iconSize, QWidget *p_parent);

// A tool button; text, tool tip, icon, object name, checkable and style set in
// that order.  No icon size: in a tool bar it takes the bar's.
QToolButton *MakeToolButton(QString p_objectName, QString p_text, QString p_toolTip,
                            const QIcon &p_icon, QWidget *p_parent, bool p_checkable,
                            Qt::ToolButtonStyle p_style);

// The text broken onto two lines at the blank nearest its middle when it runs
// wider than p_maxWidth, as under a tool button's icon, where a long
// (translated) text would otherwise widen the button or be elided; a text
// without a blank stays one line.
QString TwoLineText(const QString &p_text, const QFontMetrics &p_metrics, int p_maxWidth);

// A scroll area that scrolls its widget up and down only: as wide as the
// widget's least width beside the vertical scroll bar, so that a longer
// translation widens the area instead of hiding the widget's right side.
void ShowWholeWidth(QScrollArea &p_area);

// Fixes a window's size at p_size, or larger where its laid-out parts need
// more room (a translation's longer row of buttons or rows of a page),
// measured once every part is polished with the look's fonts and paddings;
// each scroll area of p_wholeWidth shows its widget's whole width first
// (ShowWholeWidth).  Called again once a part of the shown window grew (a
// chosen file's path), it measures the window anew.
void FixSizeAtLeast(QWidget &p_window, const QSize &p_size, const std::vector<QScrollArea *> &p_wholeWidth = {});

// Width in pixels of the desktop widget's geometry, which the windows read
// once, when they are built, to choose their layout.
int DesktopWidth();

// A button's text as written, without the line break (and the hyphen
// before it) that fitting the text to its button put in.
QString UnwrappedText(const QString &p_shown);

// A tool button with its own icon size, not checkable.
QToolButton *MakeSizedToolButton(QString p_objectName, QString p_text, QString p_toolTip,
                                 const QIcon &p_icon, QSize p_iconSize, QWidget *p_parent,
                                 Qt::ToolButtonStyle p_style);

// A push button at a fixed place.
QPushButton *MakePushButton(QString p_objectName, QString p_text, QString p_toolTip,
                            const QIcon &p_icon, QSize p_iconSize, QWidget *p_parent,
                            const QRect &p_geometry);

// A jog button with a caption.
CAxisMotionBtn *MakeAxisMotionButton(QString p_objectName, QString p_text, QString p_toolTip,
                                     QWidget *p_parent);
// A jog button with a picture at a fixed place (the manual panel's).
CAxisMotionBtn *MakeAxisMotionButton(QString p_objectName, const QIcon &p_icon, QSize p_iconSize,
                                     QWidget *p_parent, const QRect &p_geometry);

// A checkable toggle that shows p_offImage while unchecked and p_onImage
// while checked.
CManualCheckBtn *MakeManualCheckButton(QString p_objectName, QString p_text, QString p_toolTip,
                                       QString p_offImage, QString p_onImage, QSize p_iconSize,
                                       QWidget *p_parent);
// The same at a fixed place (the manual panel's).
CManualCheckBtn *MakeManualCheckButton(QString p_objectName, QString p_text, QString p_toolTip,
                                       QString p_offImage, QString p_onImage, QSize p_iconSize,
                                       QWidget *p_parent, const QRect &p_geometry);

// Appends an expanding widget: what is added after it sits at the bar's right end.
void AddToolBarSpacer(QToolBar *p_bar);

QLabel *MakeLabel(QString p_objectName, QString p_text, QWidget *p_parent);

// The frame every frameless dialog starts with: a title bar "CustomTitleBar"
// (icon size 16 x 16) whose exit button "ToolBarBtn" sits at its right end and
// calls p_onExit.  The caller puts the bar first in its layout.
CCustomTitleBar *MakeDialogTitleBar(QDialog *p_dialog, const std::function<void()> &p_onExit);
// Puts a dialog's title at the left end of its title bar, before the spacer.
void AddTitleBarLabel(CCustomTitleBar *p_bar, QLabel *p_title);

// Where a window of that size sits centred on the desktop: (desktop - size)
// / 2 in whole pixels, never at a negative position.
QPoint CentredTopLeft(const QRect &p_desktop, const QSize &p_size);
// Moves a window of fixed size to the centre of the application's desktop.
void MoveToDesktopCentre(QWidget *p_window);

// A push button's caption and what its click does.
using DialogButton = std::pair<QString, std::function<void()>>;
// Lays a prompt dialog out at 500 x 120: the prompt (25 high), its field, a
// stretch, and the buttons in a row at the right, in that order.
void LayOutPromptDialog(QDialog *p_dialog, QLabel *p_prompt, QWidget *p_field,
                        const std::vector<DialogButton> &p_buttons);

// The exit button's picture.
extern const char *const ExitButtonImage;
