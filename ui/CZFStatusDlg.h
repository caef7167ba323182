#pragma once

#include "CLiveDlg.h"
#include "CPendingRegisterEdits.h"

class CHvtSampleChart;
class CRegItemWidget;
class CVirtualMachine;
class IDialogHost;
class QStackedWidget;
class QTableWidget;
class QToolBar;
class QToolButton;

// The height follower's window, three pages chosen in its title bar:
// PARAMETER (status registers live, parameter registers edited, the
// calibrations and the factory reset), DEBUG (axis and encoder positions
// live, the directions edited, the axis jogged in its debug mode) and
// MONITOR (the sample chart).  Model 0 has only PARAMETER.  Values come from
// the follower driver's caches; commands are posted to the machine or left
// to the hub.  Edits of both register pages wait for "Write Prop"; a page
// change drops them; the live positions are shown, never edited.  Closing
// hides the window and ends the page's mode of the follower.
class CZFStatusDlg : public CLiveDlg
{
    Q_OBJECT

public:
    static constexpr int RefreshIntervalMs = 200;
    // How long a posted read blocks, so that the kernel has run it before
    // the rows are filled.
    static constexpr int ReadSettleMs = 300;
    enum Page { ParameterPage = 0, DebugPage = 1, MonitorPage = 2 };

    explicit CZFStatusDlg(IDialogHost &p_hub, QWidget *p_parent = nullptr);
    ~CZFStatusDlg() override;

    // Refreshes the page shown; the hub calls it after every show.
    void RefreshCurrentPage();
    void SwitchPage(int p_page);
    void ShowParameterPage();
    void ShowDebugPage();
    void ShowMonitorPage();
    void RefreshStatusTable();
    void RefreshDebugPage();
    void RefreshDebugPositions();
    void UpdateProperties();
    void WriteProperties();
    void RestartMonitor();
    void ReadHvtMonitorSamples();

    int CurrentPage() const;
    QTableWidget *StatusTable() const { return m_statusTable; }
    CRegItemWidget *ParameterRegisters() const { return m_parameterRegisters; }
    CRegItemWidget *DebugRegisters() const { return m_debugRegisters; }
    CHvtSampleChart &Chart() const { return *m_chart; }
    QToolBar *TitleToolBar() const { return m_titleToolBar; }
    int PendingEditCount() const { return m_pending.Count(); }

protected:
    void EndLiveWork() override;

private:
    QWidget *makeParameterPage();
    QWidget *makeDebugPage();
    QWidget *makeMonitorPage();
    QWidget *makeRegisterScroll(CRegItemWidget *p_page);
    void makePageButtons();
    void checkPageButton(int p_page);
    void showPage(int p_page);
    void readParameterPage();
    void OnRefreshTimer();
    void OnRegValueChanged(const CRWDataInfo *p_row, const QString &p_text);

    IDialogHost &m_hub;
    CVirtualMachine &m_machine;
    QToolBar *m_titleToolBar;
    QToolButton *m_pageButtons[3];
    QStackedWidget *m_pages;
    CHvtSampleChart *m_chart;
    QTableWidget *m_statusTable;
    CRegItemWidget *m_parameterRegisters;
    CRegItemWidget *m_debugRegisters;
    CPendingRegisterEdits m_pending;
};
