#pragma once

#include "CLiveDlg.h"

class CHvtSampleChart;
class CVirtualMachine;

// The height follower's sample chart on a window of its own, run modally:
// the sampling is switched on when it is built and off when it closes.  An
// interval change starts the clock again but keeps the points drawn.
class CHVTMonitoringDlg : public CLiveDlg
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
    void EndLiveWork() override;

private:
    CVirtualMachine &m_machine;
    CHvtSampleChart *m_chart;
};
