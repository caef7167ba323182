#pragma once

#include <QDialog>

#include <functional>

class QTimer;

// A window that keeps something going while it is shown: a refresh of live
// values, a mode it switched on in a device, a run of the machine.  Every way
// of closing it (its title bar's exit, its own Cancel, Escape, the window
// system's close) passes through done(), which ends what the showing
// started: Escape only rejects and hides, without the close event.  Return
// and Enter confirm a field's edit and press no button of the window, whose
// first button (a calibration, a homing) a dialog would press on them.
class CLiveDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLiveDlg(QWidget *p_parent = nullptr, Qt::WindowFlags p_flags = Qt::WindowFlags());
    ~CLiveDlg() override;

    void done(int p_result) override;

protected:
    // Runs p_refresh every p_intervalMs from each showing to its close.
    void RefreshWhileShown(int p_intervalMs, const std::function<void()> &p_refresh);
    // Ends what the showing started, once the refresh has stopped and while
    // the window is still up.
    virtual void EndLiveWork() {}
    // Once the layout is built: the window's least size grows to what the
    // layout needs (a table as wide as its columns beside its neighbour),
    // so that nothing is drawn over or cut at the least size set before.
    void KeepLayoutWhole();

    void showEvent(QShowEvent *p_event) override;
    void keyPressEvent(QKeyEvent *p_event) override;

private:
    QTimer *m_refreshTimer;
    int m_refreshIntervalMs = 0;
};
