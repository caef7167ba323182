#pragma once

#include "CLiveDlg.h"

#include <QMap>

class CVirtualMachine;
class QCheckBox;
class QTableWidget;
struct CardPortLabel;

// The operator's window onto the motion card: every status and parameter
// register with its value, the sixteen outputs and inputs labelled with the
// functions wired to them, a click on an output switches it, Reset zeroes
// the position counters and clears the card's warnings.  Values come from
// the card driver's caches, which the machine's kernel thread refreshes;
// commands are posted to the machine.  Closing hides the window.
class CPRXStatusDlg : public CLiveDlg
{
    Q_OBJECT

public:
    static constexpr int RefreshIntervalMs = 200;
    // How long an output click blocks, so that the next refresh shows the
    // card's new state.
    static constexpr int OutputSettleMs = 300;

    explicit CPRXStatusDlg(CVirtualMachine &p_machine, QWidget *p_parent = nullptr);
    ~CPRXStatusDlg() override;

    QTableWidget *RegisterTable() const { return m_registerTable; }
    QTableWidget *IoTable() const { return m_ioTable; }
    void RefreshValues();

protected:
    void showEvent(QShowEvent *p_event) override;

private:
    void buildRegisterRows();
    void BuildIoPages();
    void appendPortLabel(const CardPortLabel &p_label);
    bool outputState(int p_port) const;
    void ToggleDigitalOutput();
    void OnReset();

    CVirtualMachine &m_machine;
    QTableWidget *m_registerTable;
    QTableWidget *m_ioTable;
    // Each output's check box on the page to its output number (1-16).
    QMap<QCheckBox *, int> m_outputs;
};
