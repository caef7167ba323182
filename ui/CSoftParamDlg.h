#pragma once

#include <QDialog>
#include <QMap>

class CParaItemWidget;
class QScrollArea;
struct CParaDataInfo;

// A one-page parameter dialog over a stretch of a table: edits are collected
// while it is open and applied to the live values, with a save of the Manual
// parameters, only on OK; Cancel and the exit button forget them.  Built on
// the stack for one modal run.
class CSoftParamDlg : public QDialog
{
    Q_OBJECT

public:
    // The parent is not used: the dialog is a window of its own, centred on
    // the desktop.
    CSoftParamDlg(const CParaDataInfo *p_table, int p_first, int p_last,
                  QWidget *p_parent = nullptr);

protected:
    CParaItemWidget *Page() const { return m_page; }
    // Called after every edit the page reports, recorded or not.
    virtual void OnEditReported() {}

private:
    void recordEdit(const CParaDataInfo *p_item, const QString &p_text);
    // At least its own size, and as wide as the page's rows need: the page
    // never scrolls sideways.  Its centre stays where it was.
    void fitToPage();
    void applyAndAccept();
    void forgetAndReject();

    CParaItemWidget *m_page;
    QScrollArea *m_pageArea;
    // The last text of each edited parameter, in catalogue order.
    QMap<const CParaDataInfo *, QString> m_pendingValues;
    bool m_recording = false;
};
