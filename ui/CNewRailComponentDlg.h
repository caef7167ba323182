#pragma once

#include "params/ParaDataInfo.h"

#include <QDialog>

#include <vector>

class CParaItemWidget;
struct CRailingMember;
class QLabel;
class QPushButton;
class QStackedWidget;

// The stair railing's sizes and tube materials: the overall sizes, then the
// material of each member (round or rectangular tube) and that tube's sizes,
// beside a picture that explains the letters.  Every edit goes into the live
// Manual value at once and stays, also when the dialog is cancelled.  OK
// checks the walls and the montant against the crosspiece and accepts; the
// caller builds the parts from the live values.
class CNewRailComponentDlg : public QDialog
{
    Q_OBJECT

public:
    CNewRailComponentDlg();
    ~CNewRailComponentDlg() override;

    // The size page of each member: round tube (0) or rectangular (1).
    QStackedWidget *CrosspieceSizes() const { return m_crosspieceSizes; }
    QStackedWidget *ColumnSizes() const { return m_columnSizes; }
    QStackedWidget *MontantSizes() const { return m_montantSizes; }
    QStackedWidget *SurfacePipeSizes() const { return m_surfacePipeSizes; }

    // The first rectangular member, in the order crosspiece, montant, column,
    // surface pipe, whose wall is thicker than its corner radius; -1 when
    // none is.  p_members are indexed as the live values' railing members.
    static int FirstTooThickWall(const CRailingMember *p_members);
    // Whether the montant is narrower than the crosspiece it passes
    // through: a rectangular tube's width, a round tube's diameter.
    static bool MontantFitsCrosspiece(const CRailingMember *p_members);

private:
    CParaItemWidget *MakeRailParaPage(int p_first, int p_last);
    QStackedWidget *makeSizeStack(QWidget *p_parent, const char *const p_guids[4]);
    void ShowMaterialPages();
    void AcceptRail();

    // The dialog's own copy of the Manual table: texts copied, the value
    // locations shared with the live values.
    std::vector<CParaDataInfo> m_paraCopy;
    QStackedWidget *m_crosspieceSizes = nullptr;
    QStackedWidget *m_columnSizes = nullptr;
    QStackedWidget *m_montantSizes = nullptr;
    QStackedWidget *m_surfacePipeSizes = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};
