#pragma once

#include "params/ParaDataInfo.h"
#include "widgets/BusyCursor.h"

#include <QDialog>

#include <memory>
#include <vector>

class CGraph3DWidget;
class CGraphService;
class CParaItemWidget;
class CToolCheckBtn;
class IQuickDrawHost;
class QFrame;
class QListWidget;
class QStackedWidget;

// A drawing window of its own beside the main window: a 3D view with its
// own graph service in which a part is made new, opened and saved, and the
// pages of the standard hole outlines (circle to a drawing's outline) with
// their sizes and placement, each with a view of the outline and one of the
// holes placed on the main window's tube.  Undo and Redo step through the
// process-wide history; the hand-over ("OK") shows the window's part in the
// main window and is the only way the window is accepted.
//
// The window reaches the program only through its host; it does not test
// the machine state (the hub's routine that opens it does).
class CQuickDrawDlg : public QDialog
{
    Q_OBJECT

public:
    // Built without a parent whatever p_parent is: it is a window of its own.
    CQuickDrawDlg(IQuickDrawHost &p_host, QWidget *p_parent);
    ~CQuickDrawDlg() override;

    void OnNew();
    void OnOpen();
    void OnSave();
    void OnUndo();
    void OnRedo();
    void OnHandOver();
    // Shows the contour page of the row.
    void OnContourRowChanged(int p_row);

    CGraphService *GraphService() const { return m_service.get(); }
    CGraph3DWidget *MainView() const { return m_view; }
    CToolCheckBtn *HandOverButton() const { return m_acceptBtn; }
    QListWidget *ContourList() const { return m_contourList; }
    QStackedWidget *ContourStack() const { return m_contourStack; }
    CParaItemWidget *ShapeList(int p_page) const;
    CParaItemWidget *PositionList(int p_page) const;
    CGraph3DWidget *ShapeView(int p_page) const;
    CGraph3DWidget *PositionView(int p_page) const;
    // The window's copy of the Manual table the pages edit through.
    const std::vector<CParaDataInfo> &ParaTable() const { return m_paraTable; }

private:
    struct ContourPage
    {
        CParaItemWidget *shapeList = nullptr;
        CParaItemWidget *positionList = nullptr;
    };

    QWidget *buildTitleBars();
    QWidget *buildFuncToolBar();
    QFrame *buildContourPage(int p_row, int p_mainTubeType);
    CParaItemWidget *makeContourParaItems(const QString &p_firstGuid, const QString &p_lastGuid);
    CGraph3DWidget *makePreviewView(QWidget *p_page);
    void updateShapePreview();
    void updatePositionPreview();

    // Made first, so that it covers the making of the views.
    CBusyCursor m_busyCursor;
    IQuickDrawHost &m_host;
    CToolCheckBtn *m_acceptBtn = nullptr;
    bool m_loading = false;
    CGraph3DWidget *m_view = nullptr;
    std::unique_ptr<CGraphService> m_service;
    std::vector<CParaDataInfo> m_paraTable;
    QListWidget *m_contourList = nullptr;
    QStackedWidget *m_contourStack = nullptr;
    std::vector<ContourPage> m_pages;
    std::vector<CGraph3DWidget *> m_shapeViews;
    std::vector<CGraph3DWidget *> m_positionViews;
};
