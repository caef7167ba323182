#pragma once

#include <QDialog>

class CHvtSampleChart;
class CVirtualMachine;
class QTimer;

// The height follower's sample chart on a window of its own, run modally:
// the sampling is switched on when it is built and off when it closes.  An
// interval change starts the clock again but keeps the points drawn.
class CHVTMonitoringDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RefreshIntervalMs = 100;

    explicit CHVTMonitoringDlg(CVirtualMachine &p_machine, QWidget *p_parent = nullptr);
    ~CHVTMonitoringDlg() override;

    CHvtSampleChart &Chart() const { return *m_chart; }
    void RestartMonitor();
    void UpdateChart();

protected:
    void showEvent(QShowEvent *p_event) override;
    void closeEvent(QCloseEvent *p_event) override;

private:
    CVirtualMachine &m_machine;
    QTimer *m_refreshTimer;
    CHvtSampleChart *m_chart;
};
