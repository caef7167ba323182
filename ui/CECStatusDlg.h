#pragma once

#include "CLiveDlg.h"

class IDialogHost;
class QTableWidget;

// The extension card's window: its status and axis registers with scaled
// values and units, the manual jog parameters, and buttons that jog, home and
// stop its axes U and V through the hub.  Values come from the card driver's
// cache.  Closing hides the window.
class CECStatusDlg : public CLiveDlg
{
    Q_OBJECT

public:
    static constexpr int RefreshIntervalMs = 100;

    explicit CECStatusDlg(IDialogHost &p_hub, QWidget *p_parent = nullptr);
    ~CECStatusDlg() override;

    QTableWidget *RegisterTable() const { return m_registerTable; }
    void RefreshRegisters();

private:
    QLayout *makeAxisButtons();
    QWidget *makeJogParameters();

    IDialogHost &m_hub;
    QTableWidget *m_registerTable;
};
