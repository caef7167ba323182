/*
 * Shows the calibration parameters on a settings page and lets buttons overwrite some of them with
 * machine positions. The constructor takes addresses of the edited values in the shared system
 * parameters and gives them to the button handlers. Each handler pairs addresses with the position
 * to take and passes them to capture, which adds the hub's machine.
 */
#include "CalibCenterDlg.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"

#include <QHBoxLayout>

namespace {

// "Origin Pt.Origin Pt X Pos" to "Rotate Center.Rotate Center Z Offset".
const char *const CalibFirstGuid = "{81AA596D-0E57-43D7-A3B5-19E07525360C}";
const char *const CalibLastGuid = "{2D2AFB97-8D9F-4519-AA33-1A7FDF9336F6}";
constexpr int CalibRowSpacing = 10;

} // namespace

CalibCenterDlg::CalibCenterDlg(IDialogHost &p_hub)
    : CSettingDlg(tr("Calib Center Settings"), QSize(500, 600),
                  Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_hub(p_hub)
{
    KeepPlainShowAndClose();
    PutBackOnCancel();
    AddPage(ManualParaTable, CalibFirstGuid, CalibLastGuid);
    CSysPara &sys = *GetSysPara();
    EdgeSeekRecordView origin = sys.EdgeSeekRecord[0];
    // The button handlers copy these pointers and use them long after the local view is gone, so
    // they must point into the system parameters themselves, and those must outlive the dialog.
    double *const x = &origin.originX;
    double *const y = &origin.originY;
    double *const z = &origin.originZ;
    double *const b = &origin.originB;
    double *const centreX = &sys.m_rotateCenterX;

    auto *positions = new QHBoxLayout;
    positions->setSpacing(CalibRowSpacing);
    positions->addStretch();
    // X is the one axis with two targets: a press fills the origin's X and the rotate centre's X
    // together, as does the X/Z button below.
    AddButtonTo(positions, tr("X Pos"), QString(), [=] { capture({{x, CaptureX}, {centreX, CaptureX}}); });
    AddButtonTo(positions, tr("Y Pos"), QString(), [=] { capture({{y, CaptureY}}); });
    AddButtonTo(positions, tr("Z Pos"), QString(), [=] { capture({{z, CaptureZ}}); });
    AddButtonTo(positions, tr("B Pos"), QString(), [=] { capture({{b, CaptureB}}); });
    positions->addStretch();
    AddRowAboveButtons(positions);

    AddButton(tr("Get X/Z Pos"), "RotateCenterBtn",
              [=] { capture({{x, CaptureX}, {z, CaptureZ}, {centreX, CaptureX}}); });
    AddButton(tr("Get Y/B Pos"), "RotateCenterBtn", [=] { capture({{y, CaptureY}, {b, CaptureB}}); });
    AddButton(tr("OK"), QString(), [this] { accept(); });
    AddButton(tr("Cancel"), QString(), [this] { reject(); });
    RefreshPages();
}

void CalibCenterDlg::capture(std::initializer_list<CaptureTarget> p_targets)
{
    CapturePosition(m_hub.Machine(), p_targets);
}
