#pragma once

#include "params/ParaDataInfo.h"
#include "widgets/BusyCursor.h"

#include <QDialog>

#include <vector>

class CGraph3DWidget;
class CGraphService;
class CParaItemWidget;
class HoleWireCreator;
class QListWidget;
class QStackedWidget;
class QWidget;
struct HolePositionInfo;
struct HoleShapeInfo;

// Cuts a standard hole into the tube of the open part.  The operator picks
// one of seven outline kinds in a list; each kind has pages of its own: the
// outline's sizes, and below them where the holes go (by angle round a round
// tube, on a numbered side of any other; depth, tilt and an optional array
// on both).  Beside them one pair of previews serves every kind: the flat
// outline of the kind shown and its holes on the tube.  Each preview is an
// OpenCASCADE view with a GL context of its own, whose making is most of the
// dialog's opening, so there are two, not two a kind.  Every accepted edit is
// stored in the live value at once and so survives the dialog; the previews
// are made again from the live values after each edit and each change of
// kind.
//
// OK rebuilds the part with the holes cut, records the change as one
// undoable whole-document edit and shows the new part.  An outline that
// comes out empty leaves the dialog open without a word; holes the tube
// cannot take are reported and leave the part as it was.
class AddContourDlg : public QDialog
{
    Q_OBJECT

public:
    // The side count bounds the side index of the placement pages.
    AddContourDlg(int p_sideCount, CGraphService &p_graphService);
    ~AddContourDlg() override;

    // Shows the page of a kind (the list's row).
    void ShowKind(int p_row);
    // The pages of a kind, and the previews of the kind shown.
    CParaItemWidget *ShapePage(int p_row) const;
    CParaItemWidget *PlacementPage(int p_row) const;
    CGraph3DWidget *ShapePreview() const { return m_shapePreview; }
    CGraph3DWidget *PlacementPreview() const { return m_placementPreview; }

private:
    void MakeKindPages(int p_kind);
    CParaItemWidget *MakeContourParaPage(const QString &p_firstGuid, const QString &p_lastGuid);
    CGraph3DWidget *MakePreview(QWidget &p_parent);
    void UpdateShapePreview();
    void UpdatePlacementPreview();
    // The outline of the kind shown, from the live values.
    HoleShapeInfo Outline() const;
    void MakeHoleOutline(HoleWireCreator &p_creator) const;
    HolePositionInfo Placement() const;
    void AcceptContour();

    // Made first, so that it covers the making of the views.
    CBusyCursor m_busyCursor;
    CGraphService &m_graphService;
    int m_tubeType;
    // The Manual table as the pages show it: the side index bounded by the
    // side count; every value address is the live value's.
    std::vector<CParaDataInfo> m_paraCopy;
    QListWidget *m_kindList;
    // One page a kind in each, the kind shown on top of both.
    QStackedWidget *m_shapePages;
    QStackedWidget *m_placementPages;
    CGraph3DWidget *m_shapePreview = nullptr;
    CGraph3DWidget *m_placementPreview = nullptr;
};
