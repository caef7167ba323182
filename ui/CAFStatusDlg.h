#pragma once

#include "CPendingRegisterEdits.h"

#include "CLiveDlg.h"

class CRegItemWidget;
class CVirtualMachine;
class IDialogHost;
class QTableWidget;

// The auto-focus head's window: jog, stop and home buttons beside the focus
// jog parameters; the head's status registers live; for a head linked on its
// own (connect type 1) its three parameter registers, edited and written
// with "Write Prop", read back and the head restarted.  A head driven
// through the extension card (type 2) shows the card's registers instead.
// The connect type at construction decides the rows and buttons.  Closing
// hides the window.
class CAFStatusDlg : public CLiveDlg
{
    Q_OBJECT

public:
    static constexpr int RefreshIntervalMs = 200;
    static constexpr int ReadSettleMs = 300;

    explicit CAFStatusDlg(IDialogHost &p_hub, QWidget *p_parent = nullptr);
    ~CAFStatusDlg() override;

    // Reads the head's parameters into the register page; the hub calls it
    // after every show.
    void RefreshProperties();
    void UpdateProperties();
    void WriteProperties();
    void OnRefreshTimer();

    QTableWidget *StatusTable() const { return m_statusTable; }
    CRegItemWidget *Registers() const { return m_registers; }
    int PendingEditCount() const { return m_pending.Count(); }

private:
    QLayout *makeJogRow();
    QLayout *makeButtonRow(bool p_ownLink);
    QWidget *makeRegisterScroll();
    void fillStatusTable(int p_connectType);
    void OnRegValueChanged(const CRWDataInfo *p_row, const QString &p_text);

    IDialogHost &m_hub;
    CVirtualMachine &m_machine;
    QTableWidget *m_statusTable;
    CRegItemWidget *m_registers;
    CPendingRegisterEdits m_pending;
};
