#pragma once

#include "CLiveDlg.h"
#include "widgets/BusyCursor.h"

#include <memory>

class CGraph3DWidget;
class CGraphService;
class IDialogHost;
class QPushButton;
class QStackedWidget;

// The trajectory-error determination: the operator chooses a test shape and
// its sizes, generates it into a view of the dialog's own (the main window's
// part is not touched) and starts and stops the dry run that the hub makes
// of it while the card records the real path.  Run modal for one use; its
// graph service goes with it, and the hub holds that service only weakly.
// However it is closed, the run it started stops and its piece goes.
class TrajectoryErrorDeterminationDlg : public CLiveDlg
{
    Q_OBJECT

public:
    explicit TrajectoryErrorDeterminationDlg(IDialogHost &p_hub);
    ~TrajectoryErrorDeterminationDlg() override;

    CGraphService *GraphService() const { return m_service.get(); }
    CGraph3DWidget *View() const { return m_view; }
    int ShapePage() const;

    // The test piece of the chosen shape; false, with the operator told,
    // for sizes that make none.
    bool GenerateTrajectory();
    // Measure: starts the flat ruler, or ends it when it runs.
    void ToggleMeasure();

protected:
    void EndLiveWork() override;

private:
    bool generateCircle();
    bool generateRectangle();
    bool generateTubeHole();
    void reverseAndPlaceStart(bool p_reverse);
    void clearPiece();

    // Made first, so that it covers the making of the views.
    CBusyCursor m_busyCursor;
    IDialogHost &m_hub;
    QStackedWidget *m_shapes;
    CGraph3DWidget *m_view;
    std::unique_ptr<CGraphService> m_service;
};
