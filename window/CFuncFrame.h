#pragma once

#include "service/IRibbonPages.h"

#include <QFrame>
#include <QString>
#include <QStringList>

#include <array>

class CTQMainService;
class QMenu;
class QToolBar;
class QToolButton;
struct RibbonEntry;

// The ribbon: one tool bar per page of the title bar's tabs, one of them
// shown at a time.  Its items hold no command logic: each is registered with
// the command hub under its registry name and reaches the hub's command of
// its name.  START and CRAFT choose a compact or a wide layout by the desktop
// width read when the frame is built; parameter-dependent items (machine
// type, weld seam seeking, short tail, holder valve, custom PLC groups) are
// decided then too.
class CFuncFrame : public QFrame, public IRibbonPages
{
    Q_OBJECT

public:
    explicit CFuncFrame(CTQMainService *p_service);

    QToolBar *ToolBar(int p_index) const { return m_toolBars.at(size_t(p_index)); }
    QToolButton *OpenButton() const { return m_openBtn; }

public slots:
    // Shows the page at p_index and hides the other five.
    void ShowToolBar(int p_index) override;
    // The Open button's menu, one entry per well-formed recent-file entry.
    void RebuildRecentFileMenu(const QStringList &p_entries);

private:
    QToolBar *BuildStartToolBar();
    QToolBar *BuildDrawToolBar();
    QToolBar *BuildCraftToolBar();
    QToolBar *BuildToolBoxToolBar();
    QToolBar *BuildNestToolBar();
    QToolBar *BuildDynamicsToolBar();
    void LoadRecentFiles();

    QToolBar *makePage(int p_iconSide);
    // Adds the entries in order; an action goes into the menu of the last
    // menu button (or submenu) added.
    void addEntries(QToolBar *p_bar, const RibbonEntry *p_first, size_t p_count);
    void addCustomPLCButtons(QToolBar *p_bar);
    void runCustomPLCGroup(int p_builtIndex, const QString &p_groupName);

    CTQMainService *m_service;
    int m_screenWidth;
    std::array<QToolBar *, PageCount> m_toolBars{};
    QToolButton *m_openBtn = nullptr;
    QMenu *m_currentMenu = nullptr;
};
