#pragma once

#include <QString>

class AdjustFlatDlg;
class CSettingDlg;
class CTQMainService;

// The machine's setting dialogs that the hub's commands open, each created on
// first use and kept for the run, shown modeless (all but the rotate-centre
// settings, which run modal and go after each use).
enum class MachineDialog {
    EdgeSeek,
    SeekCenter,
    SingleSidedCenter,
    SeekRotateMechCenter,
    CalibCenter,
    VisionCalib,
    SeekTubeHead,
    GoOriginSetting,
    RotateCenter
};

// The dialog of that kind, its buttons bound to the hub's members.  The
// caller owns it.
CSettingDlg *MakeMachineSettingDialog(MachineDialog p_kind, CTQMainService &p_hub);

// The levelling dialog, its buttons bound to the hub's members.  The caller
// owns it.
AdjustFlatDlg *MakeAdjustFlatDialog(CTQMainService &p_hub);

// The edge-seek dialog's info line: the rotate centre of the last edge
// search, or "No Valid Data" while none is held.
QString EdgeSeekInfoText();
QString RotateCenterText(double p_x, double p_z);
// The tube-head dialog's info line: the last head found, or "No Valid Data".
QString TubeHeadText();
