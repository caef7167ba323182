#pragma once

#include <QDialog>

class CParaItemWidget;

// The single-sided centre deviation: its switch and the four deviations
// beside a picture of where they lie.  The edits go to the live values only
// (the file gets them with the next save of the Manual group); the page is
// read once, when the dialog is made, and the hub keeps it for the run.
class CSingleSidedCenterDlg : public QDialog
{
    Q_OBJECT

public:
    CSingleSidedCenterDlg();

    CParaItemWidget *Page() const { return m_page; }

private:
    CParaItemWidget *m_page;
};
