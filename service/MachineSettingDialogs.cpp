// The setting dialogs of the centre searches, calibrations and homing: their
// pages of the parameter tables and what their buttons do.

#include "service/MachineSettingDialogs.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "service/CHubDialogs.h"
#include "service/CTQMainService.h"
#include "ui/AccessLevel.h"
#include "ui/AdjustFlatDlg.h"
#include "ui/CSettingDlg.h"
#include "ui/MessageBoxes.h"
#include "vm/CVirtualMachine.h"

#include <QCoreApplication>

#include <limits>

namespace {

const Qt::WindowFlags SettingDialogFlags = Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
const Qt::WindowFlags SettingToolFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
constexpr int AdvancedAccessLevel = 2;

// The first and last entries of the pages.
const char *const OriginPtXGuid = "{81AA596D-0E57-43D7-A3B5-19E07525360C}";
const char *const CalibPageLastGuid = "{2D2AFB97-8D9F-4519-AA33-1A7FDF9336F6}";
const char *const YStartPositionGuid = "{0D922D85-1B01-4B7E-81FA-5DE23AEDD3AB}";
const char *const MechCenterXGuid = "{C5054916-0144-49DE-A719-70863F2F1BD4}";
const char *const TailYStartGuid = "{F982253A-8DE2-4A26-8116-3FFFBA3622BA}";
// "General.Enable Dynamic Origin Pt B Pos": the last entry without a tail mode.
const char *const DynamicOriginBGuid = "{54C1E87E-72CF-4632-AFC3-280048401D6B}";
const char *const SafeUpHeightGuid = "{23B240C5-9662-405A-84C3-32FB93AF7F20}";
const char *const FastModeGuid = "{4FBE1CEE-3787-4166-B003-3470693D1FA6}";
// "Axis B.Rotate Speed": the advanced seek pages end there.
const char *const BRotateSpeedGuid = "{058E4972-2425-47A8-9235-D521FE2A57B9}";

QString SettingText(const char *p_text)
{
    return QCoreApplication::translate("CSettingDlg", p_text);
}

// A capture asks first unless it is the calibration's: any answer but No takes it.
bool ConfirmCapture(const char *p_question)
{
    return RunFramelessBox(QMessageBox::Question, SettingText(p_question), QMessageBox::Yes | QMessageBox::No)
           != QMessageBox::No;
}

// A live value and the axis of the current position it takes.
using CaptureTarget = std::pair<double *, int>;

// Writes the current position's axes into the live values (the file gets
// them with the next save) and shows them.
void Capture(CSettingDlg &p_dialog, CTQMainService &p_hub, std::initializer_list<CaptureTarget> p_targets,
             std::initializer_list<double *> p_zeroed = {})
{
    // Read once, so that all targets of one capture belong to the same position. The callers use
    // its indexes as 0 for X, 1 for Y, 2 for Z and 3 for B.
    const CAxisCoord position = p_hub.Machine().GetAxisCoord(true);
    for (const CaptureTarget &target : p_targets)
        *target.first = position[target.second];
    for (double *value : p_zeroed)
        *value = 0.0;
    p_dialog.RefreshPages();
}

// The advanced page is for access level 2 and above; a lower level is asked
// for a password first.
void ShowAdvancedPage(CSettingDlg &p_dialog, CTQMainService &p_hub)
{
    if (UserAccessLevel < AdvancedAccessLevel) {
        if (!p_hub.Dialogs().AskPassword())
            return;
        // A true answer from AskPassword does not say which level was reached, so the level is
        // compared again: a password that leaves it at 1 ends in the warning.
        if (UserAccessLevel < AdvancedAccessLevel) {
            ShowWarningBox(SettingText("The access level of the password is not right"));
            return;
        }
    }
    // Pages count from 0 in the order they were added, so a seek dialog's advanced page has to
    // stay the second one.
    p_dialog.ShowOnlyPage(1);
}

// The common base of the edge-seek and seek-centre dialogs: a basic page that ends at p_basicLast
// and an advanced one, of which only the basic one shows until ShowAdvancedPage lets the operator
// through. The callers add the buttons.
CSettingDlg *NewSeekDialog(const char *p_basicLast)
{
    auto *dialog = new CSettingDlg(SettingText("Please confirm the laser header is on the long side"), QSize(500, 600),
                                   SettingDialogFlags);
    // A page is given by its first and last entry in the table. With p_basicLast equal to
    // SafeUpHeightGuid it is that single entry.
    dialog->AddPage(ManualParaTable, SafeUpHeightGuid, p_basicLast);
    dialog->AddPage(ManualParaTable, FastModeGuid, BRotateSpeedGuid);
    dialog->ShowOnlyPage(0);
    return dialog;
}

CSettingDlg *NewEdgeSeekDialog(CTQMainService &p_hub)
{
    CSettingDlg *dialog = NewSeekDialog(SafeUpHeightGuid);
    // Given as a function, not as a text, because the search result it tells of changes while the
    // dialog is kept for the run.
    dialog->SetInfoText(&EdgeSeekInfoText);
    // The button actions here and in the other builders hold p_hub by reference, so the hub must
    // outlive the dialogs made with it.
    dialog->AddInfoButton(SettingText("Clear Data"), [&p_hub] { p_hub.clearSeekCenterResult(); });
    dialog->AddButton(SettingText("Adv Settings"), "EdgeSeekBtn", [dialog, &p_hub] { ShowAdvancedPage(*dialog, p_hub); });
    dialog->AddButton(SettingText("Multi-Pts Seek"), "EdgeSeekBtn", [&p_hub] { p_hub.MultiPtSeekCenter(); });
    dialog->AddButton(SettingText("Standard Seek"), "EdgeSeekBtn", [&p_hub] { p_hub.startSeekCenter(); });
    dialog->AddButton(SettingText("Cancel"), "EdgeSeekBtn", [dialog] { dialog->hide(); });
    return dialog;
}

CSettingDlg *NewSeekCenterDialog(CTQMainService &p_hub)
{
    CSettingDlg *dialog = NewSeekDialog(YStartPositionGuid);
    dialog->AddButton(SettingText("Get Current Y Pos"), "RotateCenterBtn", [dialog, &p_hub] {
        if (ConfirmCapture("Do you want to get current Y axis position?"))
            Capture(*dialog, p_hub, {{&GetSysPara()->m_yStartPosition, 1}});
    });
    dialog->AddButton(SettingText("Adv Settings"), "SeekCenterBtn", [dialog, &p_hub] { ShowAdvancedPage(*dialog, p_hub); });
    // Starts FourPtSeekCenterEx, while the edge-seek dialog's button of the same text starts
    // MultiPtSeekCenter.
    dialog->AddButton(SettingText("Multi-Pts Seek"), "EdgeSeekBtn", [&p_hub] { p_hub.FourPtSeekCenterEx(); });
    dialog->AddButton(SettingText("OK"), "SeekCenterBtn", [dialog] { dialog->accept(); });
    return dialog;
}

CSettingDlg *NewSingleSidedCenterDialog()
{
    // Unlike the shared flag sets, these leave out the stays-on-top hint, so other windows can
    // cover this dialog.
    auto *dialog =
        new CSettingDlg(SettingText("Single sided center deviation setting"), QSize(600, 400), Qt::Dialog | Qt::FramelessWindowHint);
    dialog->KeepEditsInMemory();
    dialog->AddPage(ManualParaTable, "{B1BEC3D8-F034-4C4A-A6A9-4543CC5D4940}", "{BDE99031-141B-44D5-8B7D-D8E5CF146ABF}");
    dialog->AddButton(SettingText("OK"), QString(), [dialog] { dialog->accept(); });
    return dialog;
}

CSettingDlg *NewSeekRotateMechCenterDialog(CTQMainService &p_hub)
{
    auto *dialog = new CSettingDlg(SettingText("Seek Rotate Mech Center"), QSize(500, 650), SettingDialogFlags);
    dialog->AddPage(ManualParaTable, MechCenterXGuid, "{2BE12EB3-BD2C-4EF9-AEC7-5E2B9F2E721F}");
    dialog->AddButton(SettingText("Start Seek Center"), "StartSeekCenterBtn", [&p_hub] { p_hub.rotateMechCenter(); });
    // Only X and B come from the machine. The same click sets the origin Z and both bias
    // compensations to 0, so what they held before is lost once the operator agrees; after No
    // nothing changes.
    dialog->AddButton(SettingText("Get Current X/B Pos"), "RotateCenterBtn", [dialog, &p_hub] {
        CSysPara &sys = *GetSysPara();
        if (ConfirmCapture("Do you want to get current X/B axis position?"))
            Capture(*dialog, p_hub, {{&sys.m_mechCenterX, 0}, {&sys.m_levelFaceB, 3}},
                    {&sys.m_standardOriginZ, &sys.m_biasCompensationX, &sys.m_biasCompensationZ});
    });
    dialog->AddButton(SettingText("OK"), QString(), [dialog] { dialog->accept(); });
    dialog->RefreshPages();
    return dialog;
}

CSettingDlg *NewCalibCenterDialog(CTQMainService &p_hub)
{
    auto *dialog = new CSettingDlg(SettingText("Calib Center Settings"), QSize(500, 600), SettingToolFlags);
    dialog->AddPage(ManualParaTable, OriginPtXGuid, CalibPageLastGuid);
    // Passes no zero list and asks no question, so a click writes at once and changes only the
    // values it names. Each capture button below holds its own copy of this lambda.
    const auto capture = [dialog, &p_hub](std::initializer_list<CaptureTarget> p_targets) {
        Capture(*dialog, p_hub, p_targets);
    };
    CSysPara &sys = *GetSysPara();
    // The buttons keep pointers taken from this local view after it is gone, so its members have
    // to be references into the parameter storage; members holding copies would leave the pointers
    // dangling.
    EdgeSeekRecordView origin = sys.EdgeSeekRecord[0];
    double *const x = &origin.originX;
    double *const y = &origin.originY;
    double *const z = &origin.originZ;
    double *const b = &origin.originB;
    double *const centreX = &sys.m_rotateCenterX;
    // X goes into two values, the record's origin and the rotate centre, which makes them equal:
    // at X = 120.5 both become 120.5. The combined X/Z button does the same, while Y, Z and B fill
    // one value each.
    dialog->AddButton(SettingText("X Pos"), QString(), [=] { capture({{x, 0}, {centreX, 0}}); });
    dialog->AddButton(SettingText("Y Pos"), QString(), [=] { capture({{y, 1}}); });
    dialog->AddButton(SettingText("Z Pos"), QString(), [=] { capture({{z, 2}}); });
    dialog->AddButton(SettingText("B Pos"), QString(), [=] { capture({{b, 3}}); });
    dialog->AddButton(SettingText("Get X/Z Pos"), "RotateCenterBtn", [=] { capture({{x, 0}, {z, 2}, {centreX, 0}}); });
    dialog->AddButton(SettingText("Get Y/B Pos"), "RotateCenterBtn", [=] { capture({{y, 1}, {b, 3}}); });
    dialog->AddButton(SettingText("OK"), QString(), [dialog] { dialog->accept(); });
    dialog->AddButton(SettingText("Cancel"), QString(), [dialog] { dialog->reject(); });
    dialog->RefreshPages();
    return dialog;
}

CSettingDlg *NewVisionCalibDialog(CTQMainService &p_hub)
{
    auto *dialog = new CSettingDlg(QString(), QSize(500, 650), SettingToolFlags);
    dialog->AddPage(ManualParaTable, "{0B9A4761-8DAD-4FFB-8ED9-1555194819AD}", "{9459F9CC-C5C2-47FA-9441-527D50A73D4A}");
    dialog->AddButton(SettingText("Get Cur Pos"), QString(), [dialog, &p_hub] {
        CSysPara &sys = *GetSysPara();
        Capture(*dialog, p_hub,
                {{&sys.m_centerMarkX, 0}, {&sys.m_centerMarkY, 1}, {&sys.m_centerMarkZ, 2}, {&sys.m_centerMarkB, 3}});
    });
    dialog->AddButton(SettingText("Cancel"), QString(), [dialog] { dialog->reject(); });
    return dialog;
}

CSettingDlg *NewSeekTubeHeadDialog(CTQMainService &p_hub)
{
    auto *dialog = new CSettingDlg(QString(), QSize(500, 650), SettingDialogFlags);
    dialog->SetInfoText(&TubeHeadText);
    dialog->AddPage(ManualParaTable, "{751332E9-3DBF-481E-A160-496380A3799D}", "{BE939B4A-15CC-443D-8F14-2ED84C2DF978}");
    dialog->AddButton(SettingText("Start Seek"), "EdgeSeekBtn", [&p_hub] { p_hub.startSeekTubeHead(); });
    dialog->AddButton(SettingText("Cancel"), "EdgeSeekBtn", [dialog] { dialog->hide(); });
    return dialog;
}

CSettingDlg *NewGoOriginSettingDialog()
{
    auto *dialog = new CSettingDlg(SettingText("Go origin setting"), QSize(500, 600), SettingDialogFlags);
    dialog->AddPage(ManualParaTable, "{9EC55099-403A-4FEE-915C-2F3CE3321163}", "{82CDF159-F459-4ED0-85E9-AC0142EA47AA}");
    // These two entries come from the hardware table, while the page itself is made from the
    // manual one. The page must exist first, so they follow AddPage.
    dialog->AppendToLastPage(HardParaTable, "{7EE04861-D00B-4686-A5E2-9A8AD7A603C0}");
    dialog->AppendToLastPage(HardParaTable, "{15756EDD-4D22-4E90-B2ED-09493CA78695}");
    dialog->AddButton(SettingText("OK"), "EdgeSeekBtn", [dialog] { dialog->accept(); });
    dialog->AddButton(SettingText("Cancel"), "EdgeSeekBtn", [dialog] { dialog->reject(); });
    return dialog;
}

// Machines with a tail mode (types 2 and 6) set its rotate centre too.
CSettingDlg *NewRotateCenterDialog(CTQMainService &p_hub)
{
    // Read at each opening, as this dialog is built anew for every use, so a changed machine type
    // counts from the next one on.
    const int type = GetHardPara()->m_machineType;
    const bool tailMode = type == MachineThreeChuckCutterMove || type == MachineThreeChuckMiddleChuckMove;
    auto *dialog = new CSettingDlg(SettingText("Standard Rotate Center Settings"), QSize(500, 650), SettingToolFlags);
    dialog->AddPage(ManualParaTable, "{D165C0A0-D699-48A1-B18C-3D0B0C472F42}", tailMode ? TailYStartGuid : DynamicOriginBGuid);
    CSysPara &sys = *GetSysPara();
    // The name sys stands for the parameter object itself and no local copy, so the reference held
    // by the action stays good after this function returns. Besides taking X and B, the click sets
    // the origin Z and the rotate centre X and Z to 0.
    dialog->AddButton(SettingText("Get Current X/B Pos"), "RotateCenterBtn", [dialog, &p_hub, &sys] {
        if (ConfirmCapture("Do you want to get current X/B axis position?"))
            Capture(*dialog, p_hub, {{&sys.m_standardOriginX, 0}, {&sys.m_standardOriginB, 3}},
                    {&sys.m_standardOriginZ, &sys.m_standardRotateCenterX, &sys.m_standardRotateCenterZ});
    });
    dialog->AddButton(SettingText("Get Current Y Pos"), "RotateCenterBtn", [dialog, &p_hub, &sys] {
        if (ConfirmCapture("Do you want to get current Y axis position?"))
            Capture(*dialog, p_hub, {{&sys.m_yStartPosition, 1}});
    });
    if (tailMode) {
        // The tail mode has its own origin X and B, but the rotate centre set to 0 here is the
        // standard one, so a tail capture resets what the standard X/B button resets too. The
        // standard origin's X, Z and B stay as they are.
        dialog->AddButton(SettingText("Get Tail Mode X/B Pos"), "RotateCenterBtn", [dialog, &p_hub, &sys] {
            if (ConfirmCapture("Do you want to get current X/B axis position?"))
                Capture(*dialog, p_hub, {{&sys.m_tailModeStandardOriginX, 0}, {&sys.m_tailModeStandardOriginB, 3}},
                        {&sys.m_standardRotateCenterX, &sys.m_standardRotateCenterZ});
        });
        dialog->AddButton(SettingText("Get Tail Mode Y Pos"), "RotateCenterBtn", [dialog, &p_hub, &sys] {
            if (ConfirmCapture("Do you want to get current Y axis position?"))
                Capture(*dialog, p_hub, {{&sys.m_tailModeYStartPosition, 1}});
        });
    }
    dialog->AddButton(SettingText("OK"), QString(), [dialog] { dialog->accept(); });
    dialog->AddButton(SettingText("Cancel"), QString(), [dialog] { dialog->reject(); });
    dialog->RefreshPages();
    return dialog;
}

} // namespace

// The levelling turns the tube with the rotate-axis mode only while the B1
// drive is switched in and both B drives are doubled.
AdjustFlatDlg *MakeAdjustFlatDialog(CTQMainService &p_hub)
{
    // All three conditions must hold: with B1 switched in but the drive of AxisSlotB2ZV single,
    // the result is false. It is worked out once, so a dialog built earlier was given the state of
    // that moment.
    const CHardPara &hard = *GetHardPara();
    const bool rotaryMode = p_hub.Machine().GetActiveBAxis() == AxisSlotB1 && hard.m_axes[AxisSlotB1].doubleDriver
                            && hard.m_axes[AxisSlotB2ZV].doubleDriver;
    auto *dialog = new AdjustFlatDlg(rotaryMode);
    // The levelling dialog is passed on as a CSettingDlg, so it goes through the same access check
    // before its page 1. With the dialog as sender and context, the connection ends with it.
    QObject::connect(dialog, &AdjustFlatDlg::AdvancedSettingsClicked, dialog,
                     [dialog, &p_hub] { ShowAdvancedPage(*dialog, p_hub); });
    QObject::connect(dialog, &AdjustFlatDlg::StartAdjustClicked, &p_hub, &CTQMainService::startAdjustFlat);
    QObject::connect(dialog, &AdjustFlatDlg::MultiPtSeekClicked, &p_hub, &CTQMainService::MultiPtSeekCenter);
    QObject::connect(dialog, &AdjustFlatDlg::StandardSeekClicked, &p_hub, &CTQMainService::startSeekCenter);
    return dialog;
}

CSettingDlg *MakeMachineSettingDialog(MachineDialog p_kind, CTQMainService &p_hub)
{
    // There is no default label, so a compiler can warn when a new kind has no case here.
    switch (p_kind) {
    case MachineDialog::EdgeSeek:
        return NewEdgeSeekDialog(p_hub);
    case MachineDialog::SeekCenter:
        return NewSeekCenterDialog(p_hub);
    case MachineDialog::SingleSidedCenter:
        return NewSingleSidedCenterDialog();
    case MachineDialog::SeekRotateMechCenter:
        return NewSeekRotateMechCenterDialog(p_hub);
    case MachineDialog::CalibCenter:
        return NewCalibCenterDialog(p_hub);
    case MachineDialog::VisionCalib:
        return NewVisionCalibDialog(p_hub);
    case MachineDialog::SeekTubeHead:
        return NewSeekTubeHeadDialog(p_hub);
    case MachineDialog::GoOriginSetting:
        return NewGoOriginSettingDialog();
    case MachineDialog::RotateCenter:
        return NewRotateCenterDialog(p_hub);
    }
    // Only a value outside the enum gets here, since each kind returns above.
    return nullptr;
}

QString RotateCenterText(double p_x, double p_z)
{
    // Both numbers go in with one arg call, each with three decimals: 1.23456 and -2 give "Rotate
    // Center (1.235, -2.000)".
    return SettingText("Rotate Center (%1, %2)").arg(QString::number(p_x, 'f', 3), QString::number(p_z, 'f', 3));
}

QString EdgeSeekInfoText()
{
    const CSysPara &sys = *GetSysPara();
    // The negated comparison also catches a NaN result, which "<= 0.0" would let through as valid
    // data.
    if (!(sys.EdgeSeekRecord[0].seekResult > 0.0))
        return SettingText("No Valid Data");
    return RotateCenterText(sys.EdgeSeekRotateCenterX, sys.EdgeSeekRotateCenterZ);
}

QString TubeHeadText()
{
    const double head = GetSysPara()->TubeHeadPosition;
    // The largest double marks that no head is held, so a head at 0 is valid and shows as "Tube
    // Head: 0.000". The comparison is exact: the marker has to be stored as this very value.
    if (head == std::numeric_limits<double>::max())
        return SettingText("No Valid Data");
    return SettingText("Tube Head: %1").arg(QString::number(head, 'f', 3));
}
