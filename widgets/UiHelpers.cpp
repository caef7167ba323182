/*
 * Builds the program's buttons, labels, title bars and prompt dialogs, and fits texts and windows
 * to the room they need. The makers return a plain pointer, but the widget belongs to its Qt
 * parent. MakeDialogTitleBar lays a spacer and an exit button into a bar, and AddTitleBarLabel
 * then sets the title in front of them. FixSizeAtLeast settles a window's size and
 * MoveToDesktopCentre reads that size, so the centring has to come second.
 */
#include "UiHelpers.h"

#include "CAxisMotionBtn.h"
#include "CCustomTitleBar.h"
#include "CManualCheckBtn.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

// The extern declaration in the header gives this constant external linkage; without that include
// a namespace-scope const would be private to this source. The path is relative, so it is resolved
// from the working directory of the process.
const char *const ExitButtonImage = "Resources/Images/ExitSys.png";

CCustomTitleBar *MakeTitleBar(QString p_objectName, const QSize &p_iconSize, QWidget *p_parent)
{
    auto *bar = new CCustomTitleBar(p_parent);
    bar->setObjectName(p_objectName);
    bar->setMovable(false);
    bar->setIconSize(p_iconSize);
    return bar;
}

QToolButton *MakeToolButton(QString p_objectName, QString p_text, QString p_toolTip,
                            const QIcon &p_icon, QWidget *p_parent, bool p_checkable,
                            Qt::ToolButtonStyle p_style)
{
    auto *button = new QToolButton(p_parent);
    button->setText(p_text);
    button->setToolTip(p_toolTip);
    button->setIcon(p_icon);
    button->setObjectName(p_objectName);
    button->setCheckable(p_checkable);
    button->setToolButtonStyle(p_style);
    return button;
}

// Tries every blank as the break and keeps the one whose wider half is narrowest. Counting
// characters instead of pixels, "Seek Rotate Mech Center" gives 18, 11 and 16 for its three
// blanks, so it becomes "Seek Rotate" over "Mech Center". There are never more than two lines, so
// a half may still be wider than p_maxWidth.
QString TwoLineText(const QString &p_text, const QFontMetrics &p_metrics, int p_maxWidth)
{
    if (p_metrics.horizontalAdvance(p_text) <= p_maxWidth)
        return p_text;
    int best = -1;
    int bestWidth = 0;
    for (int blank = p_text.indexOf(' '); blank >= 0; blank = p_text.indexOf(' ', blank + 1)) {
        const int width = qMax(p_metrics.horizontalAdvance(p_text.left(blank)),
                               p_metrics.horizontalAdvance(p_text.mid(blank + 1)));
        // The strict comparison lets the earlier of two equally good blanks win.
        if (best < 0 || width < bestWidth) {
            best = blank;
            bestWidth = width;
        }
    }
    if (best < 0)
        return p_text;
    return p_text.left(best) + '\n' + p_text.mid(best + 1);
}

void ShowWholeWidth(QScrollArea &p_area)
{
    QWidget *widget = p_area.widget();
    if (!widget)
        return;
    // A laid-out widget keeps its inner layouts' measures until its layout
    // runs again: a part that grew since (a longer text) counts only then.
    if (QLayout *layout = widget->layout())
        layout->activate();
    // The scroll bar's size hint counts even while the bar is hidden, so the width does not depend
    // on whether the content scrolls now. A widget 400 wide, a bar of 17 and a frame of 1 on both
    // sides give 419.
    p_area.setMinimumWidth(widget->minimumSizeHint().width() + p_area.verticalScrollBar()->sizeHint().width() +
                           2 * p_area.frameWidth());
}

void FixSizeAtLeast(QWidget &p_window, const QSize &p_size, const std::vector<QScrollArea *> &p_wholeWidth)
{
    // A part added after its window was polished is polished only as it is
    // shown, after this measure.
    p_window.ensurePolished();
    for (QWidget *part : p_window.findChildren<QWidget *>())
        part->ensurePolished();
    // The areas go first because their new minimum widths enter the layout's minimum size read
    // below. The pointers are dereferenced unchecked, so none may be null.
    for (QScrollArea *area : p_wholeWidth)
        ShowWholeWidth(*area);
    // Width and height grow independently: 500 x 300 against a layout minimum of 560 x 280 gives
    // 560 x 300. A window without a layout gets exactly p_size.
    p_window.setFixedSize(p_window.layout() ? p_size.expandedTo(p_window.layout()->minimumSize()) : p_size);
}

int DesktopWidth()
{
    const QRect desktop = QApplication::desktop()->geometry();
    // QRect::right() is left + width - 1, hence the + 1: a desktop from 0 to 1919 is 1920 wide.
    return desktop.right() - desktop.left() + 1;
}

QString UnwrappedText(const QString &p_shown)
{
    // The hyphenated breaks must go first; were every line break turned into a blank before that,
    // "Trans-" over "lation" would end as "Trans- lation" instead of "Translation".
    return QString(p_shown).replace(QStringLiteral("-\n"), QString()).replace('\n', ' ');
}

QToolButton *MakeSizedToolButton(QString p_objectName, QString p_text, QString p_toolTip,
                                 const QIcon &p_icon, QSize p_iconSize, QWidget *p_parent,
                                 Qt::ToolButtonStyle p_style)
{
    auto *button = new QToolButton(p_parent);
    button->setText(p_text);
    button->setToolTip(p_toolTip);
    button->setIcon(p_icon);
    button->setIconSize(p_iconSize);
    button->setObjectName(p_objectName);
    button->setToolButtonStyle(p_style);
    return button;
}

QPushButton *MakePushButton(QString p_objectName, QString p_text, QString p_toolTip,
                            const QIcon &p_icon, QSize p_iconSize, QWidget *p_parent,
                            const QRect &p_geometry)
{
    auto *button = new QPushButton(p_text, p_parent);
    button->setGeometry(p_geometry);
    button->setToolTip(p_toolTip);
    button->setObjectName(p_objectName);
    button->setText(p_text);
    button->setIcon(p_icon);
    button->setIconSize(p_iconSize);
    return button;
}

CAxisMotionBtn *MakeAxisMotionButton(QString p_objectName, QString p_text, QString p_toolTip,
                                     QWidget *p_parent)
{
    auto *button = new CAxisMotionBtn(p_parent);
    button->setObjectName(p_objectName);
    button->setText(p_text);
    button->setToolTip(p_toolTip);
    return button;
}

CAxisMotionBtn *MakeAxisMotionButton(QString p_objectName, const QIcon &p_icon, QSize p_iconSize,
                                     QWidget *p_parent, const QRect &p_geometry)
{
    auto *button = new CAxisMotionBtn(p_parent);
    button->setGeometry(p_geometry);
    button->setIcon(p_icon);
    button->setIconSize(p_iconSize);
    button->setObjectName(p_objectName);
    return button;
}

// Both pictures sit in one icon under its Off and On states, so Qt changes the picture with the
// checked state and no slot is needed for it.
CManualCheckBtn *MakeManualCheckButton(QString p_objectName, QString p_text, QString p_toolTip,
                                       QString p_offImage, QString p_onImage, QSize p_iconSize,
                                       QWidget *p_parent)
{
    QIcon icon;
    icon.addFile(p_offImage, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(p_onImage, QSize(), QIcon::Normal, QIcon::On);
    auto *button = new CManualCheckBtn(p_parent);
    button->setToolTip(p_toolTip);
    button->setObjectName(p_objectName);
    button->setText(p_text);
    button->setIcon(icon);
    button->setIconSize(p_iconSize);
    button->setCheckable(true);
    return button;
}

CManualCheckBtn *MakeManualCheckButton(QString p_objectName, QString p_text, QString p_toolTip,
                                       QString p_offImage, QString p_onImage, QSize p_iconSize,
                                       QWidget *p_parent, const QRect &p_geometry)
{
    CManualCheckBtn *button = MakeManualCheckButton(p_objectName, p_text, p_toolTip, p_offImage,
                                                    p_onImage, p_iconSize, p_parent);
    button->setGeometry(p_geometry);
    return button;
}

void AddToolBarSpacer(QToolBar *p_bar)
{
    auto *spacer = new QWidget(p_bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    p_bar->addWidget(spacer);
}

QLabel *MakeLabel(QString p_objectName, QString p_text, QWidget *p_parent)
{
    auto *label = new QLabel(p_text, p_parent);
    label->setObjectName(p_objectName);
    return label;
}

CCustomTitleBar *MakeDialogTitleBar(QDialog *p_dialog, const std::function<void()> &p_onExit)
{
    CCustomTitleBar *bar = MakeTitleBar("CustomTitleBar", QSize(16, 16), p_dialog);
    QToolButton *exit = MakeToolButton("ToolBarBtn", QObject::tr(""), QObject::tr(""),
                                       QIcon(ExitButtonImage), p_dialog, false,
                                       Qt::ToolButtonIconOnly);
    // The dialog is the connection's context, so the callback cannot run once the dialog is
    // destroyed. The lambda holds its own copy of p_onExit.
    QObject::connect(exit, &QToolButton::clicked, p_dialog, [p_onExit] { p_onExit(); });
    AddToolBarSpacer(bar);
    bar->addWidget(exit);
    return bar;
}

// Each widget in a tool bar is represented by an action, and inserting before the first one puts
// the title at the far left. A second title would therefore land left of the first.
void AddTitleBarLabel(CCustomTitleBar *p_bar, QLabel *p_title)
{
    const QList<QAction *> actions = p_bar->actions();
    if (actions.isEmpty())
        p_bar->addWidget(p_title);
    else
        p_bar->insertWidget(actions.first(), p_title);
}

QPoint CentredTopLeft(const QRect &p_desktop, const QSize &p_size)
{
    // A window of 500 x 120 on a desktop of 1920 x 1080 goes to (710, 480); one wider than the
    // desktop goes to x = 0, which keeps its left edge in view.
    return QPoint(qMax(0, (p_desktop.width() - p_size.width()) / 2),
                  qMax(0, (p_desktop.height() - p_size.height()) / 2));
}

// Uses the size the window has at the call, so fix the size first; a later change of size leaves
// it off centre.
void MoveToDesktopCentre(QWidget *p_window)
{
    p_window->move(CentredTopLeft(QApplication::desktop()->geometry(), p_window->size()));
}

// The dialog must not have a layout yet, since Qt does not install a second one. Installing it
// makes the prompt and the field children of the dialog. Each button needs a callable action, as
// an empty std::function throws when it is called.
void LayOutPromptDialog(QDialog *p_dialog, QLabel *p_prompt, QWidget *p_field,
                        const std::vector<DialogButton> &p_buttons)
{
    p_prompt->setFixedHeight(25);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const DialogButton &entry : p_buttons) {
        auto *button = new QPushButton(entry.first, p_dialog);
        QObject::connect(button, &QPushButton::clicked, p_dialog, entry.second);
        buttons->addWidget(button);
    }
    auto *layout = new QVBoxLayout(p_dialog);
    layout->addWidget(p_prompt);
    layout->addWidget(p_field);
    layout->addStretch();
    layout->addLayout(buttons);
    p_dialog->setFixedSize(500, 120);
}
