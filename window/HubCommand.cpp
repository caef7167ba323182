#include "HubCommand.h"

#include "service/CTQMainService.h"
#include "view/GuardedCommand.h"
#include "widgets/CAxisMotionBtn.h"
#include "widgets/CManualCheckBtn.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMetaObject>

namespace {

std::function<bool(const char *)> &commandInterceptor()
{
    static std::function<bool(const char *)> interceptor;
    return interceptor;
}

bool hubOffers(const QObject *p_hub, const char *p_command)
{
    const QByteArray signature = QByteArray(p_command) + "()";
    return p_hub->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

// Members of the hub that the window's controls name but that are not
// commands of the hub's command list: the nest page's buttons, the part
// list toggle and the New button's component entries.  They are reached by
// member pointer.
struct PlainHubMember
{
    const char *name;
    CTQMainService::Command member;
};

const PlainHubMember PlainHubMembers[] = {
    {"ImportNestPart", &CTQMainService::ImportNestPart},
    {"ImportCurrentDocument", &CTQMainService::ImportCurrentDocument},
    {"AutoNest", &CTQMainService::AutoNest},
    {"ExportNestResult", &CTQMainService::ExportNestResult},
    {"ClearNestResult", &CTQMainService::ClearNestResult},
    {"TogglePartList", &CTQMainService::TogglePartList},
    {"NewComponent", &CTQMainService::NewComponent},
    {"NewRailComponent", &CTQMainService::NewRailComponent},
};

CTQMainService::Command plainHubMember(const char *p_command)
{
    for (const PlainHubMember &entry : PlainHubMembers) {
        if (qstrcmp(entry.name, p_command) == 0)
            return entry.member;
    }
    return nullptr;
}

QList<QByteArray> &connectedNames()
{
    static QList<QByteArray> names;
    return names;
}

void noteConnected(const char *p_command)
{
    if (p_command && *p_command && !connectedNames().contains(p_command))
        connectedNames().append(p_command);
}

// A click is the operator at the control's window.  Right after a dialog
// has closed, no window of the program may be active yet: a window manager
// gives the activation back a moment later, and without one nobody does.
// The commands that act for the main window only (Start, Sim, Border) would
// then drop the click without a word; the click makes its window the active
// one first, as a window manager that activates on click does.
void activateClickedWindow(QWidget *p_control)
{
    QWidget *window = p_control->window();
    if (QApplication::activeWindow() || !window->isVisible())
        return;
    QApplication::setActiveWindow(window);
    window->activateWindow();
}

template <class HoldButton>
void connectHold(HoldButton *p_button, CTQMainService *p_hub, const char *p_press, const char *p_release)
{
    noteConnected(p_press);
    noteConnected(p_release);
    if (p_press && *p_press)
        QObject::connect(p_button, &HoldButton::SignalMousePress, p_hub,
                         [p_hub, p_press] { InvokeHubCommand(p_hub, p_press); });
    if (p_release && *p_release)
        QObject::connect(p_button, &HoldButton::SignalMouseRelease, p_hub,
                         [p_hub, p_release] { InvokeHubCommand(p_hub, p_release); });
}

} // namespace

namespace {

bool invokeUnguarded(QObject *p_hub, const char *p_command)
{
    if (commandInterceptor() && commandInterceptor()(p_command))
        return false;
    if (hubOffers(p_hub, p_command))
        return QMetaObject::invokeMethod(p_hub, p_command, Qt::DirectConnection);
    auto *hub = qobject_cast<CTQMainService *>(p_hub);
    const CTQMainService::Command member = plainHubMember(p_command);
    if (!hub || !member) {
        CTQMainService::ReportMissingCommand(p_command);
        return false;
    }
    (hub->*member)();
    return true;
}

} // namespace

bool HubOffersCommand(const QObject *p_hub, const char *p_command)
{
    return p_hub && p_command && *p_command &&
           (hubOffers(p_hub, p_command) ||
            (qobject_cast<const CTQMainService *>(p_hub) && plainHubMember(p_command)));
}

const QList<QByteArray> &ConnectedHubCommandNames()
{
    return connectedNames();
}

// A command that throws is reported and the program goes on: nothing of a
// click may reach the event loop, which would end the program.
bool InvokeHubCommand(QObject *p_hub, const char *p_command)
{
    if (!p_hub || !p_command || !*p_command)
        return false;
    bool ran = false;
    RunGuardedCommand([&] { ran = invokeUnguarded(p_hub, p_command); });
    return ran;
}

void ConnectHubCommand(QAbstractButton *p_button, CTQMainService *p_hub, const char *p_command)
{
    if (!p_button || !p_command || !*p_command)
        return;
    noteConnected(p_command);
    QObject::connect(p_button, &QAbstractButton::clicked, p_hub, [p_button, p_hub, p_command] {
        activateClickedWindow(p_button);
        InvokeHubCommand(p_hub, p_command);
    });
}

void ConnectHubCommand(QAction *p_action, CTQMainService *p_hub, const char *p_command)
{
    if (!p_action || !p_command || !*p_command)
        return;
    noteConnected(p_command);
    QObject::connect(p_action, &QAction::triggered, p_hub,
                     [p_hub, p_command] { InvokeHubCommand(p_hub, p_command); });
}

void SetHubCommandInterceptor(std::function<bool(const char *)> p_interceptor)
{
    commandInterceptor() = std::move(p_interceptor);
}

void ConnectHoldCommands(CAxisMotionBtn *p_button, CTQMainService *p_hub, const char *p_press,
                         const char *p_release)
{
    connectHold(p_button, p_hub, p_press, p_release);
}

void ConnectHoldCommands(CManualCheckBtn *p_button, CTQMainService *p_hub, const char *p_press,
                         const char *p_release)
{
    connectHold(p_button, p_hub, p_press, p_release);
}
