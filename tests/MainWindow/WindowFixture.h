#pragma once

#include "MessageCollector.h"
#include "ProgramResources.h"
#include "ScopedLiveParameters.h"
#include "Tools/MsgInfo.h"
#include "UiTestSupport.h"
#include "params/ParaStore.h"
#include "service/CTQMainService.h"
#include "vm/CVirtualMachine.h"
#include "window/HubCommand.h"
#include "window/VorlanMainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The real window on a hub of its own, on a machine of its own that is not
// started.  The hub's status timer is stopped once the window stands, so a
// case sees only what it does itself; the modal boxes are answered by the
// program's test hook.
class WindowTest : public ::testing::Test
{
protected:
    WindowTest()
    {
        LinkProgramResources();
        // The manual panel's pages find their parameters by GUID.
        BuildManualParaIndex();
        BuildHardParaIndex();
    }

    // The texts of the user messages so far that start with p_start.
    QStringList MessagesWith(const QString &p_start) const
    {
        QStringList found;
        for (const CMsgInfo &message : messages) {
            if (message.text.startsWith(p_start))
                found << message.text;
        }
        return found;
    }

    void TearDown() override
    {
        SetHubCommandInterceptor({});
        window.reset();
        hub.reset();
    }

    void BuildWindow()
    {
        window.reset();
        hub = std::make_unique<CTQMainService>(machine);
        window = std::make_unique<VorlanMainWindow>(hub.get());
        hub->StatusTimer()->stop();
    }

    // From now on a command of the window is recorded and not run.
    void RecordCommands()
    {
        SetHubCommandInterceptor([this](const char *p_command) {
            commands.push_back(p_command);
            return true;
        });
    }

    // The last recorded command, and the record emptied.
    std::string TakeCommand()
    {
        if (commands.empty())
            return "<none>";
        const std::string last = commands.back();
        const size_t count = commands.size();
        commands.clear();
        return count == 1 ? last : last + " (" + std::to_string(count) + " commands)";
    }

    // The action of that text in the menu (and its submenus) of a tool
    // button of the window.
    QAction *MenuAction(const QString &p_text) const
    {
        for (QToolButton *button : window->findChildren<QToolButton *>()) {
            if (!button->menu())
                continue;
            if (QAction *action = FindIn(button->menu(), p_text))
                return action;
        }
        return nullptr;
    }

    static QAction *FindIn(QMenu *p_menu, const QString &p_text)
    {
        for (QAction *action : p_menu->actions()) {
            if (action->text() == p_text)
                return action;
            if (action->menu())
                if (QAction *inner = FindIn(action->menu(), p_text))
                    return inner;
        }
        return nullptr;
    }

    // The lines of the machine's console, written from its writer thread.
    QStringList MachineLines()
    {
        std::lock_guard<std::mutex> lock(m_linesMutex);
        QStringList lines;
        for (const QString &line : m_machineLines)
            lines << line;
        return lines;
    }

    std::vector<CMsgInfo> messages;
    // Goes before the list, with any line still queued to it.
    MessageCollector m_messageCollector{messages};
    ScopedLiveParameters live;
    RecordedBoxes boxes;
    std::mutex m_linesMutex;
    std::vector<QString> m_machineLines;
    CVirtualMachine machine{[this](const QString &p_text, const QColor &) {
        std::lock_guard<std::mutex> lock(m_linesMutex);
        m_machineLines.push_back(p_text);
    }};
    std::unique_ptr<CTQMainService> hub;
    std::unique_ptr<VorlanMainWindow> window;
    std::vector<std::string> commands;
};
