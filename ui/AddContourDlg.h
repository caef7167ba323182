#pragma once

#include "params/ParaDataInfo.h"

#include <QDialog>

#include <vector>

class CGraphService;
class CParaItemWidget;
class QListWidget;
class QStackedWidget;
struct HolePositionInfo;
struct HoleShapeInfo;

// Cuts a standard hole into the tube of the open part: the outline's kind
// from a list, its sizes on the kind's page, and where the holes go on the
// placement page (by angle round a round tube, on a numbered side of any
// other; depth, tilt and an optional array on both).  Every accepted edit is
// stored in the live value at once and so survives the dialog.
//
// OK rebuilds the part with the holes cut, records the change as one
// undoable whole-document edit and shows the new part.  An outline that
// comes out empty leaves the dialog open without a word; holes the tube
// cannot take are reported and leave the part as it was.
class AddContourDlg : public QDialog
{
    Q_OBJECT

public:
    // The side count bounds the side index of the placement page.
    AddContourDlg(int p_sideCount, CGraphService &p_graphService);
    ~AddContourDlg() override;

    // Shows the page of a kind (the list's row).
    void ShowKind(int p_row);
    CParaItemWidget *ShapePage(int p_row) const;
    CParaItemWidget *PlacementPage() const { return m_placementPage; }

    // The outline of the kind shown and the placement, from the live values.
    HoleShapeInfo Outline() const;
    HolePositionInfo Placement() const;

private:
    CParaItemWidget *makeParaPage(const QString &p_firstGuid, const QString &p_lastGuid);
    void acceptContour();

    CGraphService &m_graphService;
    int m_tubeType;
    // The Manual table as the pages show it: the side index bounded by the
    // side count; every value address is the live value's.
    std::vector<CParaDataInfo> m_paraCopy;
    QListWidget *m_kindList;
    QStackedWidget *m_kindPages;
    CParaItemWidget *m_placementPage = nullptr;
};
