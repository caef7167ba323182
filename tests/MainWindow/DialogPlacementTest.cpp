// The dialogs the hub opens from the real window lie over it: the X server
// holds the main window as the owner (WM_TRANSIENT_FOR) of each, whether the
// dialog has a parent widget or not, and each is the active window once
// shown.  A dialog without a parent was left to the toolkit's hidden 1 x 1
// window, and the new-part wizard once opened behind the maximised window.
// A dialog given no place of its own opens centred over the window: the PLC
// configuration dialog, which takes over its show event, opened at the
// screen's corner.

#include "WindowFixture.h"
#include "WaitForExposed.h"

#include "ui/AccessLevel.h"
#include "WaitFor.h"

#include <QDialog>
#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

namespace {

constexpr int PatienceMs = 30000;

struct OpenedDialog
{
    const char *command;
    // Modal dialogs are met inside the command's run; modeless ones after.
    bool modal;
    // Opened without a place of its own, so centred over the window.
    bool centred = false;
    // The operator's access level the command asks for.
    int accessLevel = 2;
};

const OpenedDialog HubDialogs[] = {
    {"New", true},        // the new-part wizard, made without a parent
    {"Open", true},       // the open dialog with the part's preview, over the window
    {"About", true},      // the about box, over the window
    {"PRXStatus", false}, // the card's status window, kept by the hub
    {"Options", false},   // the machine parameters, kept by the hub
    {"PLCConfig", true, true, 3}, // the PLC configuration, frameless, over the window
};

// The X window that owns that window (WM_TRANSIENT_FOR), 0 without one.
WId OwnerOnTheServer(WId p_window)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(p_window), "WM_TRANSIENT_FOR"});
    if (!xprop.waitForFinished(PatienceMs))
        return 0;
    const QRegularExpressionMatch id =
        QRegularExpression("window id # (0x[0-9a-fA-F]+)").match(QString::fromLatin1(xprop.readAllStandardOutput()));
    return id.hasMatch() ? WId(id.captured(1).toULongLong(nullptr, 16)) : 0;
}

// The visible dialog shown last that is not one of those seen before.
QDialog *NewDialog(const QList<QDialog *> &p_before)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->isVisible() && !p_before.contains(dialog))
            return dialog;
    }
    return nullptr;
}

QList<QDialog *> VisibleDialogs()
{
    QList<QDialog *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialogs << dialog;
    }
    return dialogs;
}

class DialogPlacement : public WindowTest, public ::testing::WithParamInterface<OpenedDialog>
{
protected:
    struct Seen
    {
        bool shown = false;
        bool active = false;
        WId owner = 0;
        // A plain window (the about box is a frameless one) is no dialog
        // window to the X server: its owner is its parent widget's window.
        bool plainWindow = false;
        QWidget *parentWindow = nullptr;
        QRect geometry;
        QString name;
    };

    // What the X server and the application tell of the dialog, which is
    // then closed.
    Seen Inspect(QDialog *p_dialog)
    {
        Seen seen;
        seen.shown = true;
        seen.name = p_dialog->metaObject()->className();
        seen.active = WaitFor([p_dialog] { return QApplication::activeWindow() == p_dialog; }, PatienceMs);
        seen.owner = OwnerOnTheServer(p_dialog->winId());
        seen.geometry = p_dialog->frameGeometry();
        seen.plainWindow = p_dialog->windowType() == Qt::Window;
        seen.parentWindow = p_dialog->parentWidget() ? p_dialog->parentWidget()->window() : nullptr;
        p_dialog->reject();
        p_dialog->hide();
        return seen;
    }
};

} // namespace

TEST_P(DialogPlacement, TheDialogLiesOverTheMainWindowAndIsActive)
{
    const int savedLevel = UserAccessLevel;
    const auto restore = qScopeGuard([savedLevel] { UserAccessLevel = savedLevel; });
    UserAccessLevel = GetParam().accessLevel;
    BuildWindow();
    window->resize(1280, 900);
    // Away from the screen's corner, where a dialog without a place opens.
    window->move(0, 100);
    window->show();
    ASSERT_TRUE(WaitForExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    const QList<QDialog *> before = VisibleDialogs();

    Seen seen;
    QTimer watch;
    if (GetParam().modal) {
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QDialog *dialog = NewDialog(before); dialog && !seen.shown)
                seen = Inspect(dialog);
        });
        watch.start(20);
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), GetParam().command));
    if (!GetParam().modal) {
        QDialog *dialog = nullptr;
        WaitFor([&] { return (dialog = NewDialog(before)) != nullptr; }, PatienceMs);
        ASSERT_TRUE(dialog) << "no dialog came";
        seen = Inspect(dialog);
    }
    watch.stop();

    ASSERT_TRUE(seen.shown) << "no dialog came";
    if (seen.plainWindow)
        EXPECT_EQ(seen.parentWindow, window.get()) << seen.name.toStdString() << " is the window of another parent";
    else
        EXPECT_EQ(seen.owner, window->winId()) << seen.name.toStdString() << " is owned by another window";
    EXPECT_TRUE(seen.active) << seen.name.toStdString() << " did not come up as the active window";
    if (GetParam().centred) {
        const QPoint offCentre = seen.geometry.center() - window->frameGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2)
            << seen.name.toStdString() << " opened at " << seen.geometry.x() << ", " << seen.geometry.y();
    }
}

INSTANTIATE_TEST_SUITE_P(HubDialogs, DialogPlacement, ::testing::ValuesIn(HubDialogs),
                         [](const ::testing::TestParamInfo<OpenedDialog> &p_info) {
                             return std::string(p_info.param.command);
                         });
