#pragma once

#include <QMainWindow>

class CTQMainService;

// The operator's main window.
//
// Not yet connected: only the operations of the start-up and the shutdown are
// declared; the window itself is built later, and until then the start-up
// shows a plain main window in its place.
class VorlanMainWindow : public QMainWindow
{
public:
    // Keeps the hub, initialises it with this window, then builds the title
    // tool bar, the docks, the status tool bar and the view tool bar.
    explicit VorlanMainWindow(CTQMainService *p_service);
    ~VorlanMainWindow() override;

protected:
    // Ends the event loop with 0 once the hub agrees to exit.
    void closeEvent(QCloseEvent *p_event) override;
};
