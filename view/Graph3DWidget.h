#pragma once

#include "geometry/CurveParam.h"

#include <QString>
#include <QWidget>
#include <Standard_Handle.hxx>
#include <gp_Pnt.hxx>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class AIS_InteractiveContext;
class AIS_Point;
class AIS_TextLabel;
class CContourGroup;
class CGraphService;
class CTubeContour;
class CTubeDocument;
class CTubeMachine;
class GraphOperateCommand;
class QRubberBand;
class TopoDS_Edge;
class V3d_View;
class V3d_Viewer;

// Selection granularity of the 3D view.
enum ContourGroupSelectMode : int { SingleContourSelect = 0, WholeGroupSelect = 1 };

// The 3D view of a tube part: an OpenCASCADE view drawn straight into the
// widget's window, with a viewer and an interactive context of its own.  It
// holds the current editing command and feeds it the operator's clicks and
// mouse moves, keeps the contour selection, and records every command that
// has finished in the process-wide history.  GUI thread only.
//
// An exception that a command or the document throws while an event is
// handled stops there: it is posted as "Command Error: ..." and the view
// becomes idle, so that no fault of an edit ends the program.
//
// A view without a graph service (a dialog's preview) shows no document: its
// keys do nothing, and an editing command made current in it is refused
// (posted the same way) before it is activated.
class CGraph3DWidget : public QWidget
{
    Q_OBJECT

public:
    // View modes of a middle-button (or Alt+left) drag.
    enum ViewMode : int { NoViewMode = 0, ZoomMode = 1, PanMode = 3, RotateMode = 5 };

    explicit CGraph3DWidget(QWidget *p_parent = nullptr);
    ~CGraph3DWidget() override;

    // The service that shows documents here; its document and machine
    // presentation are copied in at every document change.
    void BindGraphService(CGraphService *p_service);
    CGraphService *GraphService() const { return m_graphService; }
    const std::shared_ptr<CTubeDocument> &Document() const { return m_document; }
    const std::shared_ptr<CTubeMachine> &TubeMachine() const { return m_machine; }
    const opencascade::handle<AIS_InteractiveContext> &Context() const { return m_context; }
    const opencascade::handle<V3d_View> &View() const { return m_view; }
    // Tells the view that its window changed size, without drawing it: a
    // resize or show is always followed by a paint event, which draws it.
    void MarkResized();

    int GetViewMode() const { return m_viewMode; }
    bool IsContourSelectEnabled() const { return m_contourSelect; }
    bool IsVertexSelectEnabled() const { return m_pointPicking; }
    bool IsRotateEnabled() const { return m_rotateAllowed; }

    // The command protocol: makes a command current (an empty pointer makes
    // the view idle), records it once it has finished.
    void SetGraphOperateCmd(std::shared_ptr<GraphOperateCommand> p_command);
    std::shared_ptr<GraphOperateCommand> GetGraphOperateCmd() const { return m_command; }
    // This view's idle command, made on first request.
    std::shared_ptr<GraphOperateCommand> IdleCommand();

    // The last pick: the contour hit (null when none), the edge index and
    // curve parameter on its edge list, and the pixel on the view plane.
    CTubeContour *SelectedContour() const { return m_pickedContour; }
    CurveParam SelectedPoint() const { return {m_pickedEdge, m_pickedParameter}; }
    gp_Pnt SelectedPlanePoint() const { return m_pickedViewPoint; }

    // Selection.
    void SelectGroups(const std::vector<std::shared_ptr<CContourGroup>> &p_groups);
    void SelectGroups(const std::vector<QString> &p_guids);
    void SelectContours(const std::vector<CTubeContour *> &p_contours);
    void Select(const std::vector<CTubeContour *> &p_contours,
                const std::vector<std::shared_ptr<CContourGroup>> &p_groups);
    void SetContourGroupSelectMode(ContourGroupSelectMode p_mode);
    ContourGroupSelectMode GetContourGroupSelectMode() const { return m_selectMode; }
    std::vector<CTubeContour *> SelectedContours() const;
    // One entry per distinct group guid of the selection, in guid order; a
    // guid the document no longer holds gives an empty entry.
    std::vector<std::shared_ptr<CContourGroup>> SelectedContourGroups() const;

    // The measure label a measuring command leaves in the view.
    void SetMeasureText(const opencascade::handle<AIS_TextLabel> &p_label);
    const opencascade::handle<AIS_TextLabel> &GetMeasureText() const { return m_measureLabel; }

    // Picking: the view ray through a pixel, and the contour point the
    // detected contour edge offers under the cursor (an edge end within
    // 10 pixels, else the nearest point of the edge on the ray within 5).
    TopoDS_Edge ComputeDetechRay(int p_x, int p_y, double p_rayLength = 1e6) const;
    CTubeContour *detechContourPoint(const TopoDS_Edge &p_ray, int &p_edgeID, double &p_u,
                                     gp_Pnt &p_point) const;

    // One step back (or forward) in the process-wide history: the command in
    // progress here is cancelled and the view made idle first, so that no
    // command acts on the state the step writes back.
    void UndoOrRedo(bool p_undo);

    // Empties the view: selection, the document's and the machine's
    // presentations, and everything else in the context.
    void Clear();

    QPaintEngine *paintEngine() const override { return nullptr; }

    // The keys that call the command hub's commands; the hub registers them.
    struct HubKeyCommands
    {
        std::function<void()> open;
        std::function<void()> options;
        std::function<void()> motionBound;
        std::function<void()> clearMotionBound;
        std::function<void()> advancedSelectMode;
    };
    static void SetHubKeyCommands(const HubKeyCommands &p_commands);

signals:
    void SignalMouseLeftBtnDown();

public slots:
    void pan();
    void fitAll();
    void reset();
    void zoom();
    void rotate();
    void EnableContourSelect(bool p_enable) { m_contourSelect = p_enable; }
    void EnableVertexSelect(bool p_enable) { m_pointPicking = p_enable; }
    void ClearMeasureText();
    void SelectAll();
    void ReverseSelected();
    void SelectAllUnClosed();
    void ClearSelected();
    void EnableRotate(bool p_enable);
    void DrawTrihedron2d();

protected:
    // The mouse hooks: the flags are the buttons or'ed with the keyboard
    // modifiers, as Qt gives them.
    virtual void OnLeftButtonDown(int p_flags, int p_x, int p_y);
    virtual void OnMiddleButtonDown(int p_flags, int p_x, int p_y);
    virtual void OnRightButtonDown(int p_flags, int p_x, int p_y);
    virtual void OnMouseWheel(int p_flags, int p_delta, int p_x, int p_y);
    virtual void OnLeftButtonDblClick(int p_flags, int p_x, int p_y);
    virtual void OnLeftButtonUp(int p_flags, int p_x, int p_y);
    virtual void OnMiddleButtonUp(int p_flags, int p_x, int p_y);
    virtual void OnRightButtonUp(int p_flags, int p_x, int p_y);
    virtual void OnMouseMove(int p_flags, int p_x, int p_y);

    void paintEvent(QPaintEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    void mouseDoubleClickEvent(QMouseEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;
    void wheelEvent(QWheelEvent *p_event) override;
    void keyPressEvent(QKeyEvent *p_event) override;

private:
    void SetUpViewer();
    // The view has a graph service and so a document to edit.
    bool ShowsDocument() const { return m_graphService != nullptr && m_document != nullptr; }
    // Runs a step that reaches a command or the document; a thrown fault is
    // posted and leaves the view idle.
    void RunGuarded(const std::function<void()> &p_step);
    void MakeIdleAfterFault();
    // After a mouse hook: a command that is no longer pending is recorded
    // and its successor becomes current and is activated.
    void FinishCommandIfDone();
    void RecordFinished(bool p_activateNext);
    void PickAndClick(int p_x, int p_y);
    void PickAndDoubleClick(int p_x, int p_y);
    void PickAt(int p_x, int p_y);
    void HoverVertex(int p_x, int p_y);
    void ShowVertexMarker(const gp_Pnt &p_point);
    void RemoveVertexMarker();
    void DragRubberBand(int p_x1, int p_y1, int p_x2, int p_y2);
    void SyncSelection();
    void SelectContourSet(const std::set<CTubeContour *> &p_contours);
    // Selects the contours, widened to their groups in group mode, and highlights them.
    void ApplySelection(const std::set<CTubeContour *> &p_contours);
    void ForgetSelection(bool p_update);
    void MoveCamera(int p_x, int p_y);
    void PanBy(int p_x, int p_y);
    bool HandleKey(int p_key, Qt::KeyboardModifiers p_modifiers);
    // Alt with a letter or an arrow: the editing command of that key.
    bool HandleAltCommandKey(int p_key);
    static HubKeyCommands &HubKeys();
    static int MouseFlags(Qt::MouseButtons p_buttons, Qt::KeyboardModifiers p_modifiers);

    opencascade::handle<V3d_Viewer> m_viewer;
    opencascade::handle<V3d_View> m_view;
    opencascade::handle<AIS_InteractiveContext> m_context;
    int m_pressX = 0;
    int m_pressY = 0;
    int m_lastX = 0;
    int m_lastY = 0;
    int m_viewMode = RotateMode;
    QRubberBand *m_rubberBand = nullptr;
    bool m_pointPicking = false;
    CTubeContour *m_pickedContour = nullptr;
    int m_pickedEdge = -1;
    double m_pickedParameter = 0.0;
    gp_Pnt m_pickedViewPoint;
    bool m_contourSelect = true;
    opencascade::handle<AIS_Point> m_hoverMarker;
    std::set<CTubeContour *> m_selectedContours;
    ContourGroupSelectMode m_selectMode = WholeGroupSelect;
    CGraphService *m_graphService = nullptr;
    std::shared_ptr<GraphOperateCommand> m_command;
    std::shared_ptr<GraphOperateCommand> m_idleCommand;
    std::shared_ptr<CTubeDocument> m_document;
    bool m_rotateAllowed = true;
    int m_cursorX = 0;
    int m_cursorY = 0;
    std::shared_ptr<CTubeMachine> m_machine;
    opencascade::handle<AIS_TextLabel> m_measureLabel;
};
