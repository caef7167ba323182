// The setting dialogs of the centre searches, the calibrations and the
// homing options: the commands that open them, each guarded by the machine
// state, and the kept dialogs themselves.

#include "service/CTQMainService.h"

#include "Graph/TubeDocument.h"
#include "geometry/Angles.h"
#include "geometry/CenterSeekSection.h"
#include "geometry/TubeCore.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "service/BusyScope.h"
#include "service/CHubDialogs.h"
#include "service/HubConsole.h"
#include "service/IRemotePeer.h"
#include "service/MachineDialog.h"
#include "ui/AccessLevel.h"
#include "ui/AdjustFlatDlg.h"
#include "ui/CEdgeSeekDlg.h"
#include "ui/CGoOriginSettingDlg.h"
#include "ui/CSeekCenterDlg.h"
#include "ui/CSeekRotateMechCenterDlg.h"
#include "ui/CSingleSidedCenterDlg.h"
#include "ui/CalibCenterDlg.h"
#include "ui/SeekTubeHeadDlg.h"
#include "ui/VisionCalibDlg.h"
#include "view/ViewConstants.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <QLabel>

namespace {

constexpr int RotateCenterAccessLevel = 2;
constexpr int FollowerNotConnected = 0;

// The vision calibration's page: "Mark Pt.Center Mark Pt X Pos" to "Mark
// Cross.Laser Power".
const char *const VisionCalibFirstGuid = "{0B9A4761-8DAD-4FFB-8ED9-1555194819AD}";
const char *const VisionCalibLastGuid = "{9459F9CC-C5C2-47FA-9441-527D50A73D4A}";

} // namespace

QDialog *CTQMainService::SettingDialog(MachineDialog p_kind) const
{
    const auto found = m_settingDialogs.find(p_kind);
    return found == m_settingDialogs.end() ? nullptr : found->second.get();
}

std::unique_ptr<QDialog> CTQMainService::newSettingDialog(MachineDialog p_kind)
{
    switch (p_kind) {
    case MachineDialog::EdgeSeek:
        return std::make_unique<CEdgeSeekDlg>(*this);
    case MachineDialog::SeekCenter:
        return std::make_unique<CSeekCenterDlg>(*this);
    case MachineDialog::SingleSidedCenter:
        return std::make_unique<CSingleSidedCenterDlg>();
    case MachineDialog::SeekRotateMechCenter:
        return std::make_unique<CSeekRotateMechCenterDlg>(*this);
    case MachineDialog::CalibCenter:
        return std::make_unique<CalibCenterDlg>(*this);
    case MachineDialog::VisionCalib:
        return std::make_unique<VisionCalibDlg>(*this, ManualParaTable, VisionCalibFirstGuid, VisionCalibLastGuid);
    case MachineDialog::SeekTubeHead:
        return std::make_unique<SeekTubeHeadDlg>(*this);
    case MachineDialog::GoOriginSetting:
        return std::make_unique<CGoOriginSettingDlg>();
    }
    return nullptr;
}

QDialog *CTQMainService::showSettingDialog(MachineDialog p_kind)
{
    std::unique_ptr<QDialog> &dialog = m_settingDialogs[p_kind];
    if (!dialog)
        dialog = newSettingDialog(p_kind);
    m_dialogs->ShowModeless(*dialog);
    return dialog.get();
}

void CTQMainService::refreshSettingDialog(MachineDialog p_kind)
{
    if (auto *dialog = qobject_cast<CSettingDlg *>(SettingDialog(p_kind)))
        dialog->RefreshPages();
}

void CTQMainService::setSeekInfo(const QString &p_text)
{
    if (auto *dialog = qobject_cast<CEdgeSeekDlg *>(SettingDialog(MachineDialog::EdgeSeek)))
        dialog->InfoLabel()->setText(p_text);
}

// The edge seek and the levelling need an idle machine and a tube: without
// one the operator is told so.
bool CTQMainService::idleWithATube()
{
    if (!IsIdle())
        return false;
    if (seekTubeType() == NoneTube) {
        ShowWarningBox(tr("No valid tube graph data"));
        return false;
    }
    return true;
}

// The edge search needs a tube with a face to probe before its dialog opens.
void CTQMainService::SeekCenter()
{
    if (m_busy)
        return;
    BusyScope busy(m_busy);
    if (!idleWithATube())
        return;
    CenterSeekSection section;
    if (!SeekFace(section)) {
        ShowWarningBox(tr("This tube do not support seek center"));
        return;
    }
    setSeekLimits();
    GetSysPara()->SeekFaceAngle = RadiansToDegrees(section.faceAngle);
    static_cast<CEdgeSeekDlg *>(showSettingDialog(MachineDialog::EdgeSeek))->SetMode(CFlatSeekDlg::EdgeSeek);
}

// The centre-deviation dialogs probe no face: the angle is 0.
void CTQMainService::showCentreDeviationDialog(MachineDialog p_kind)
{
    if (m_busy)
        return;
    BusyScope busy(m_busy);
    if (!IsIdle())
        return;
    setSeekLimits();
    GetSysPara()->SeekFaceAngle = 0.0;
    showSettingDialog(p_kind);
}

// The levelling probes a face of the tube: its dialog opens only for a tube,
// with the seek limits the centre searches set.
void CTQMainService::AdjustFlat()
{
    if (m_busy)
        return;
    BusyScope busy(m_busy);
    if (!idleWithATube())
        return;
    setSeekLimits();
    if (!m_adjustFlatDlg)
        m_adjustFlatDlg = std::make_unique<AdjustFlatDlg>(*this);
    m_adjustFlatDlg->SetMode(CFlatSeekDlg::Levelling);
    m_dialogs->ShowModeless(*m_adjustFlatDlg);
}

// The remote peer may start the levelling too: whatever ends the start early
// is reported to it as the levelling's failed finish (a part without
// contours or a tube has no graph data to level), besides the console's
// line; never in a box.
void CTQMainService::startAdjustFlat()
{
    if (!IsIdle()) {
        reportLevelRefusal(tr("Non idle state"));
        return;
    }
    if (IsDocumentEmpty() || seekTubeType() == NoneTube) {
        reportLevelRefusal(tr("No valid tube graph data"));
        return;
    }
    if (GetHardPara()->m_zfConnectType == FollowerNotConnected) {
        const QString refusal = tr("The HVT  is not enabled, Adjust flat is stopped");
        PostConsoleLine(refusal, WarningColour);
        reportLevelRefusal(refusal);
        return;
    }
    m_machine.StartAdjustFlat();
}

void CTQMainService::reportLevelRefusal(const QString &p_message)
{
    if (IRemotePeer *peer = RemotePeer())
        peer->ReportLevelRefused(p_message);
}

void CTQMainService::SeekCenterEx()
{
    showCentreDeviationDialog(MachineDialog::SeekCenter);
}

void CTQMainService::SingleSidedCenter()
{
    showCentreDeviationDialog(MachineDialog::SingleSidedCenter);
}

void CTQMainService::SeekRotateMechCenter()
{
    if (IsIdle())
        showSettingDialog(MachineDialog::SeekRotateMechCenter);
}

// The calibration's page shows the values as they are now, without taking
// the refresh for the operator's edits.
void CTQMainService::CalibCenter()
{
    if (!IsIdle())
        return;
    refreshSettingDialog(MachineDialog::CalibCenter);
    showSettingDialog(MachineDialog::CalibCenter);
}

void CTQMainService::VisionCalib()
{
    if (IsIdle())
        showSettingDialog(MachineDialog::VisionCalib);
}

void CTQMainService::SeekTubeHead()
{
    if (IsIdle())
        showSettingDialog(MachineDialog::SeekTubeHead);
}

void CTQMainService::GoOriginSetting()
{
    if (CanMove())
        showSettingDialog(MachineDialog::GoOriginSetting);
}

void CTQMainService::StandardRotateCenter()
{
    if (!IsIdle())
        return;
    if (UserAccessLevel < RotateCenterAccessLevel && !m_dialogs->AskPassword())
        return;
    m_dialogs->EditRotateCenter(*this, m_mainWindow);
}

// The remote peer's manual centre seek: the settings, once at a time, with
// the gates of the window's own rotate-centre command.
void CTQMainService::manualCenterSeek()
{
    if (m_busy || !IsIdle())
        return;
    if (UserAccessLevel < RotateCenterAccessLevel && !m_dialogs->AskPassword())
        return;
    BusyScope busy(m_busy);
    m_dialogs->EditRotateCenter(*this, m_mainWindow);
}

void CTQMainService::seekTubeHeadDone()
{
    if (auto *dialog = qobject_cast<SeekTubeHeadDlg *>(SettingDialog(MachineDialog::SeekTubeHead)))
        dialog->InfoLabel()->setText(SeekTubeHeadDlg::InfoText());
}
