#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

class CGraph3DWidget;
class CTubeDocument;

// The class identifiers of the editing commands.  They are read only to
// tell the idle command and the rulers, which change no document, from the
// others (ChangesDocument); some classes share an id.
enum GraphCommandId : int {
    EmptyCmdId = 0,
    RulerCmdId = 1,
    NodePointCmdId = 2,
    StartPointCmdId = 3,
    MicroLinkCmdId = 4,
    ClearMicroLinkCmdId = 5,
    GuideLineCmdId = 6,
    ClearGuideLineCmdId = 7,
    ReverseContourCmdId = 8,
    ReverseOutSideCmdId = 9,
    RemoveContourCmdId = 10,
    ColdPointCmdId = 11,
    ClearColdPointCmdId = 12,
    AttachLayerCmdId = 13,
    CutContourCmdId = 14,
    ArrayContourCmdId = 15,
    ContourGapCmdId = 16,
    OffsetContourCmdId = 17,
    XYPlnCutCmdId = 18,
    ContourReplacePtCmdId = 19,
    MotionBoundCmdId = 20,
    ClearMotionBoundCmdId = 21,
    WeldJointCmdId = 22,
    CombineContourCmdId = 23, // also the fly cut
    XDirTranslateCmdId = 24,
    YDirTranslateCmdId = 25, // also the rotation about the tube axis
    ContourEdgeGapCmdId = 27, // also the horizontal gap
    InnerContourCutCmdId = 28,
    CustomSortCmdId = 29,
    AutoSortCmdId = 30,
    BreakContourCmdId = 31,
    CombineLinkContourCmdId = 32,
    FlipTubeCmdId = 33,
    HoleTubeCmdId = 34,
    CoatTubeCmdId = 35,
    TubeSurfaceCorrectCmdId = 36,
    RemoveSurfaceCorrectCmdId = 37,
};

// An editing command of the 3D view: made current in a view, it gets the
// view's clicks and mouse moves until it has done its work (pending 0); the
// view then records it in the command history, which undoes and redoes it.
// A command that needs no mouse input does all its work in Activate.
//
// Undo and Redo only write saved states back and redraw; they never compute
// the edit again.  Always held through std::shared_ptr, on the GUI thread.
class GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(GraphOperateCommand)

public:
    // A command of the view, on the document its graph service shows now.
    explicit GraphOperateCommand(CGraph3DWidget *p_view);
    // A command without a view or document (the rulers keep their own view).
    GraphOperateCommand();
    GraphOperateCommand(const GraphOperateCommand &) = delete;
    GraphOperateCommand &operator=(const GraphOperateCommand &) = delete;
    virtual ~GraphOperateCommand();

    // The command becomes the view's current command.
    virtual void Activate() {}
    // Another command replaces this one while it still waits for input, or
    // an undo or redo is about to run.
    virtual void Cancel() {}
    // Left double-click and click at a widget pixel, after the view picked there.
    virtual void OnDoubleClick(int p_x, int p_y);
    virtual void OnClick(int p_x, int p_y);
    // A left-button drag: the rectangle from the press point to the cursor.
    virtual void OnRubberBand(int p_x1, int p_y1, int p_x2, int p_y2);
    virtual void OnMouseMove(int p_x, int p_y);
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // The command that becomes current once this one has finished; none by
    // default (for commands that are never current in a view).
    virtual std::shared_ptr<GraphOperateCommand> NextCommand();
    virtual int CommandId() const = 0;

    // Console lines in the command colour; nothing for a command without a
    // name (the idle command, the rulers, automatic sorting).
    void LogStart() const;
    void LogPoint(int p_x, int p_y) const;
    void LogDone() const;
    void LogUndo() const;
    void LogRedo() const;

    // Every command but the idle command and the rulers changes the document
    // it was made on; only those are recorded.
    bool ChangesDocument() const;
    // Throws MissingService, before anything is done, when the command
    // changes a document and was made in a view without a graph service (a
    // dialog's preview), so that it never reaches for a document it has not.
    void RequireDocument() const;

    bool IsPending() const { return m_pending != 0; }
    const QString &Name() const { return m_name; }
    CGraph3DWidget *View() const { return m_view; }
    const std::shared_ptr<CTubeDocument> &Document() const { return m_document; }

protected:
    void Log(const QString &p_text) const;
    // The view's two selection switches: clicks pick points on contours (the
    // click tools), or select whole contours (the commands on the selection).
    void PickPointsOnClick() const;
    void SelectContoursOnClick() const;
    // Shows the view's current document's cut order, start points and
    // directions again and repaints the view.
    void RefreshSortDisplay() const;
    void Repaint() const;

    QString m_name;
    std::shared_ptr<CTubeDocument> m_document;
    CGraph3DWidget *m_view = nullptr;
    int m_pending = 1;
};
