#pragma once

#include "params/ParaDataInfo.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QStringList>

#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

// The library of standard tube parts: seven pictured parts on a round tube
// and seven on a rectangular one (square, oblique and curved ends, a round,
// rectangular or rhombic hole).  Choosing one shows the values that define
// it beside a picture naming them; every accepted edit is stored in the live
// Manual value at once, so the values outlive the dialog, cancelled or not.
//
// OK refuses a rectangular tube whose wall is thicker than its corner
// radius; otherwise it records the chosen profile kind and end style in the
// live values and accepts.  The dialog builds nothing: its caller builds the
// part from those values.
class CGraphicWarehouseDlg : public QDialog
{
    Q_OBJECT

public:
    CGraphicWarehouseDlg();
    ~CGraphicWarehouseDlg() override;

    // The part whose page was shown last (kind 0 round, 1 rectangular; the
    // end style 0 to 8).
    int Kind() const { return m_kind; }
    int EndStyle() const { return m_endStyle; }

private:
    QWidget *MakeLibraryPage();
    void ShowPartPage(int p_kind, int p_style);
    // The first and last entries of each parameter page of the part, in
    // order; a rectangular tube's side index is bounded by 8 on the way.
    QList<QPair<int, int>> PartParameterRanges(int p_kind, int p_style);
    // The part page's picture (one).
    static QStringList PartImages(int p_kind, int p_style);
    void FillPartPage(QWidget *p_paramFrame, const QList<QPair<int, int>> &p_ranges, QWidget *p_pictureFrame,
                      const QStringList &p_pictures);
    void ShowLibrary();
    void AcceptPart();

    // The Manual table as the part pages show it (a rectangular tube's side
    // index goes up to 8); every value address is the live value's.
    std::vector<CParaDataInfo> m_paraCopy;
    int m_kind = 0;
    int m_endStyle = 0;
    QLabel *m_titleLabel = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPushButton *m_prevBtn = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};
