// The chucks, clutches, holders and offloader by hand, the chuck modes, the
// short tail, the holders' main valve and the layer buttons.

#include "service/CTQMainService.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "geometry/TubeCore.h"
#include "params/ParaLiveValues.h"
#include "service/CHubDialogs.h"
#include "service/OriginRules.h"
#include "ui/CLayerParamDlg.h"
#include "view/AttachLayerCmd.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/ViewConstants.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <algorithm>
#include <set>

namespace {

// Turns the operator's manual buttons into single machine commands, parameter changes and view
// commands. The chuck, clutch, holder and offloader slots ask IsIdle() first and drop the press
// when it refuses; nothing is queued for later. The explicit holder lift and lay-down slots also
// pass through holdersSafe(), which looks at the Y axis. SetLayer() reads the layer from the
// pressed button and leaves the work to SetLayerImpl(), which shares m_currentLayer with
// LayerParams(). Layers count from 0 here, so 6 is the seventh button.
constexpr int LastLayer = 6;

} // namespace

// Clamp and loose each name the wanted state, so a second press asks for the same state again,
// unlike the switch slots further down.
void CTQMainService::MainChuckClamp()
{
    if (IsIdle())
        m_machine.ChuckClamp(ChuckMain);
}

void CTQMainService::MainChuckLoose()
{
    if (IsIdle())
        m_machine.ChuckLoose(ChuckMain);
}

void CTQMainService::MidChuckClamp()
{
    if (IsIdle())
        m_machine.ChuckClamp(ChuckMiddle);
}

void CTQMainService::MidChuckLoose()
{
    if (IsIdle())
        m_machine.ChuckLoose(ChuckMiddle);
}

void CTQMainService::TailChuckClamp()
{
    if (IsIdle())
        m_machine.ChuckClamp(ChuckTail);
}

void CTQMainService::TailChuckLoose()
{
    if (IsIdle())
        m_machine.ChuckLoose(ChuckTail);
}

// The clutches use the same chuck commands as the chucks; only the identifier passed to the
// machine tells them apart.
void CTQMainService::AuxClutchClamp()
{
    if (IsIdle())
        m_machine.ChuckClamp(ChuckAuxClutch);
}

void CTQMainService::AuxClutchLoose()
{
    if (IsIdle())
        m_machine.ChuckLoose(ChuckAuxClutch);
}

void CTQMainService::FlipClutchClamp()
{
    if (IsIdle())
        m_machine.ChuckClamp(ChuckFlipClutch);
}

void CTQMainService::FlipClutchLoose()
{
    if (IsIdle())
        m_machine.ChuckLoose(ChuckFlipClutch);
}

// The switches follow what they themselves did last, not the chuck's inputs.
void CTQMainService::MainChuckSwitch()
{
    if (IsIdle())
        m_machine.ToggleChuck(ChuckMain);
}

void CTQMainService::MidChuckSwitch()
{
    if (IsIdle())
        m_machine.ToggleChuck(ChuckMiddle);
}

void CTQMainService::TailChuckSwitch()
{
    if (IsIdle())
        m_machine.ToggleChuck(ChuckTail);
}

void CTQMainService::SwitchNormalMode()
{
    if (IsIdle())
        m_machine.SwitchNormalMode();
}

void CTQMainService::SwitchTailMode()
{
    if (IsIdle())
        m_machine.SwitchTailMode();
}

// A holder moves only while Y stands clear of it; with Y not homed its
// position means nothing and the operator decides.
bool CTQMainService::holdersSafe(std::initializer_list<int> p_holders)
{
    // Without the homed bit a Yes returns true at once, so no holder position is compared
    // afterwards.
    if (!(m_machine.GetCardStatusValue(0, 3) & YHomedBit))
        return RunFramelessBox(QMessageBox::Question,
                               tr("The Y axis is not go origin, the axis has the risk of crash, are you sure continue?"),
                               QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    const double y = m_machine.GetAxisCoord(true)[1];
    for (int holder : p_holders) {
        // Y exactly at the limit still passes: with a limit of 1500, 1500 is accepted and 1500.1
        // refused. The index counts from 0, so the message adds 1 and holder 0 is shown as holder
        // 1.
        if (y > GetHardPara()->m_holders[holder].autoDownPosition) {
            ShowWarningBox(tr("Y Axis is not in safe position, the holder %1 can not action").arg(holder + 1));
            // The first blocked holder ends the check, so a group request is refused as a whole
            // rather than moving the free holders.
            return false;
        }
    }
    return true;
}

void CTQMainService::holderLift(int p_holder)
{
    // IsIdle() stands first so that a busy machine never brings up the question or the warning of
    // holdersSafe().
    if (IsIdle() && holdersSafe({p_holder}))
        m_machine.HolderLiftUp(p_holder);
}

void CTQMainService::holderDown(int p_holder)
{
    if (IsIdle() && holdersSafe({p_holder}))
        m_machine.HolderLayDown(p_holder);
}

void CTQMainService::holderSwitch(int p_holder)
{
    if (IsIdle())
        m_machine.ToggleHolder(p_holder);
}

void CTQMainService::AllHolderLift()
{
    // All four holders go through one call, so with Y not homed the operator is asked once and not
    // four times.
    if (IsIdle() && holdersSafe({0, 1, 2, 3}))
        m_machine.AllHolderLiftUp();
}

void CTQMainService::AllHolderDown()
{
    if (IsIdle() && holdersSafe({0, 1, 2, 3}))
        m_machine.AllHolderLayDown();
}

void CTQMainService::AllHolderSwitch()
{
    if (IsIdle())
        m_machine.ToggleAllHolders();
}

void CTQMainService::TubeOffloaderLift()
{
    if (IsIdle())
        m_machine.TubeOffloaderLift();
}

void CTQMainService::TubeOffloaderDown()
{
    if (IsIdle())
        m_machine.TubeOffloaderDown();
}

// Sends nothing to the machine. It only stores the flag, which CheckDeterminationRange() later
// reads to lengthen the Y travel of a two-chuck machine.
void CTQMainService::ShortTail()
{
    QAbstractButton *button = Button("ShortTailBtn");
    if (IsIdle() && button)
        GetSysPara()->m_shortTailEnable = button->isChecked();
}

void CTQMainService::HolderMainValve()
{
    QAbstractButton *button = Button("HolderMainValveBtn");
    if (!IsIdle() || !button)
        return;
    const CIOInfo &valve = GetHardPara()->m_holderMainValveOutput;
    // The button's checked state decides the output, so the valve follows what the button shows
    // and no separate toggle state is kept.
    if (button->isChecked())
        m_machine.ActivateOutput(valve, false);
    else
        m_machine.DeactivateOutput(valve, false);
}

// A layer button is named after its layer number, 1 to 7.
void CTQMainService::SetLayer()
{
    // sender() is null when the slot is called directly instead of through a signal, and the name
    // is read from it below.
    if (!IsIdle() || !sender())
        return;
    bool isNumber = false;
    const int number = sender()->objectName().toInt(&isNumber, 10);
    if (!isNumber) {
        CSysMessenger::GetInstance()->OutputMsg(
            tr("The layer button \"%1\" names no layer, nothing is done").arg(sender()->objectName()), WarningColour,
            0, 0, false, true);
        return;
    }
    // Button "1" becomes layer 0 and "7" becomes layer 6. A name of "0" gives -1, which
    // SetLayerImpl() turns away.
    SetLayerImpl(number - 1);
}

void CTQMainService::SetLayerImpl(int p_layer)
{
    CGraph3DWidget *widget = view();
    if (!CanMove() || !widget || p_layer < 0)
        return;
    // Numbers above the last layer are clamped, not refused: 9 becomes 6. The stored layer and the
    // view command both take the clamped value and so agree.
    const int layer = std::min(p_layer, LastLayer);
    GetSysPara()->m_currentLayer = layer;
    widget->SetGraphOperateCmd(std::make_shared<CAttachLayerCmd>(widget, layer));
}

// The layer parameters open on the layer of the first selected contour, else
// on the lowest layer the part uses; only the tabs of used layers show.
void CTQMainService::LayerParams()
{
    const std::shared_ptr<CTubeDocument> doc = m_graphService ? m_graphService->Document() : nullptr;
    if (!doc || doc->GetTubeCore().Type() == NoneTube) {
        ShowWarningBox(tr("No valid tube graph data"));
        m_busy = false;
        return;
    }
    if (!CanMove())
        return;
    // The dialog is built on first use and then kept. The connection belongs inside this block:
    // made at each opening, it would pile up and run the slot several times per change.
    if (!m_layerParamDlg) {
        m_layerParamDlg = std::make_unique<CLayerParamDlg>();
        m_layerParamDlg->setModal(true);
        connect(m_layerParamDlg.get(), &CLayerParamDlg::SignalCorrectionSettingChanged, this,
                &CTQMainService::SlotSignalCorrection);
    }
    const std::set<int> used = doc->GetUsedLayers();
    // Starts at 7, one past the last tab tested, so any used tab is lower. With tabs 3 and 5 used,
    // lowest ends at 3 and page 2 opens; with no match page 6 opens.
    int lowest = LastLayer + 1;
    for (int tab = 1; tab < LastLayer + 1; ++tab) {
        m_layerParamDlg->GetTabGroup()->button(tab)->setVisible(used.count(tab) > 0);
        if (used.count(tab) > 0)
            lowest = std::min(lowest, tab);
    }
    int layer = lowest - 1;
    CGraph3DWidget *widget = view();
    const std::vector<CTubeContour *> selected = widget ? widget->SelectedContours() : std::vector<CTubeContour *>();
    // A selection overrides the lowest layer and also becomes the current layer. Without one, or
    // without a view, m_currentLayer stays as it was.
    if (!selected.empty()) {
        layer = selected.front()->GetLayer();
        GetSysPara()->m_currentLayer = layer;
    }
    m_layerParamDlg->ShowLayerPage(layer);
    m_layerParamDlg->UpdateLayerPages();
    m_dialogs->ShowModeless(*m_layerParamDlg);
}

// Null until LayerParams() has built the dialog. The service keeps ownership, so callers must not
// delete it.
CLayerParamDlg *CTQMainService::LayerParamDialog() const
{
    return m_layerParamDlg.get();
}
