#pragma once

#include <QList>
#include <QMainWindow>

class CGraph3DWidget;
class CTQMainService;
class QDockWidget;
class QToolBar;

// The operator's window, frameless and shown maximised: the title bar with
// the page tabs, the ribbon and the alarm strip above the 3D view, the manual
// panel, axis positions and console on the right, the nest panel on the left
// (hidden), the layer bar and the status bar below.  It holds no command
// logic: every control is registered with the command hub by name.  The
// layout follows the desktop width read once, at construction.
class VorlanMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Initialises the hub with this window, then builds the title tool bar,
    // the docks, the status tool bar and the view area, in that order (the
    // first registration of a name wins).
    explicit VorlanMainWindow(CTQMainService *p_service);
    ~VorlanMainWindow() override;

    CGraph3DWidget *View3D() const { return m_view3d; }
    QDockWidget *WarningDock() const { return m_warningDock; }
    QDockWidget *NestDock() const { return m_nestDock; }
    const QList<QWidget *> &ViewButtons() const { return m_viewButtons; }
    int ScreenWidth() const { return m_screenWidth; }

protected:
    // Ends the event loop once the hub agrees to exit; otherwise the window
    // stays as it was.
    void closeEvent(QCloseEvent *p_event) override;
    void showEvent(QShowEvent *p_event) override;

private:
    void BuildTitleToolBar();
    void BuildMainDocks();
    void BuildStatusToolBar();
    void BuildViewToolBar();
    void BuildAxisPosLabels(QToolBar *p_toolBar);

    CTQMainService *m_service;
    CGraph3DWidget *m_view3d = nullptr;
    QDockWidget *m_warningDock = nullptr;
    QDockWidget *m_nestDock = nullptr;
    QList<QWidget *> m_viewButtons;
    int m_screenWidth = 0;
};
