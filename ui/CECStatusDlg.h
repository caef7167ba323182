#pragma once

#include <QDialog>

class IDialogHost;
class QTableWidget;
class QTimer;

// The extension card's window: its status and axis registers with scaled
// values and units, the manual jog parameters, and buttons that jog, home and
// stop its axes U and V through the hub.  Values come from the card driver's
// cache.  Closing hides the window.
class CECStatusDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RefreshIntervalMs = 100;

    explicit CECStatusDlg(IDialogHost &p_hub, QWidget *p_parent = nullptr);
    ~CECStatusDlg() override;

    QTableWidget *RegisterTable() const { return m_registerTable; }
    void RefreshRegisters();

protected:
    void showEvent(QShowEvent *p_event) override;
    void closeEvent(QCloseEvent *p_event) override;

private:
    QLayout *makeAxisButtons();
    QWidget *makeJogParameters();

    IDialogHost &m_hub;
    QTimer *m_refreshTimer;
    QTableWidget *m_registerTable;
};
