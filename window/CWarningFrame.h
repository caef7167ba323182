#pragma once

#include <QFrame>
#include <QString>

#include <vector>

class CTQMainService;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The alarm strip at the top of the main window: the machine's active alarms,
// one a row, and one button that runs the remedy of the selected one.  The
// hub sends the full list of codes whenever it changes (or one code with the
// text of a console message in the alarm colour); the strip shows its dock
// while the list is not empty.
class CWarningFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CWarningFrame(CTQMainService *p_hub);

    QTableWidget *AlarmList() const { return m_alarmList; }
    QPushButton *FuncButton() const { return m_funcButton; }
    int SelectedCode() const { return m_selectedCode; }

public slots:
    void OnWarningStateChanged(std::vector<int> p_codes, QString p_message);

public:
    void OnRowClicked(QTableWidgetItem *p_item);
    void OnFuncButtonClicked();

private:
    void selectCode(int p_code);

    CTQMainService *m_hub;
    QTableWidget *m_alarmList;
    QPushButton *m_funcButton;
    std::vector<int> m_currentCodes;
    int m_selectedCode = -1;
};
