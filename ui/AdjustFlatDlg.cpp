/*
 * Opens the flattening seek dialog with page bounds chosen from the state of the machine's B axes.
 * The public constructor works out the rotary mode once and hands it to the private one, which
 * needs it before the base class is built.
 */
#include "AdjustFlatDlg.h"

#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"
#include "vm/CVirtualMachine.h"

namespace {

// The flattening's pages of the Manual table.
const char *const FlatBasicFirst = "{6D355C96-2AAF-4117-9E69-80DDF73A4697}";
const char *const FlatBasicLast = "{5C112FA8-4DC5-4DF6-BD0B-B10278B04547}";
const char *const FlatAdvancedFirst = "{93454664-6DEF-4789-A432-6ECA9D375D9E}";
// "Axis B.Rotate Axis Mode", and the entry before it, "Axis B.Rotate Speed".
const char *const FlatRotateAxisModeGuid = "{71E43BF2-CB4C-4F04-B21D-5C51E42BF4DA}";
const char *const FlatRotateSpeedGuid = "{4E81EEA6-A2BC-47A6-92BD-69B18D7BDA04}";

} // namespace

AdjustFlatDlg::AdjustFlatDlg(IDialogHost &p_hub)
    : AdjustFlatDlg(p_hub, isRotaryMode(p_hub))
{
}

// The last GUID sets the advanced page's length: without rotary mode the page stops one entry
// earlier, at the rotate speed.
AdjustFlatDlg::AdjustFlatDlg(IDialogHost &p_hub, bool p_rotaryMode)
    : CFlatSeekDlg(p_hub, FlatBasicFirst, FlatBasicLast, FlatAdvancedFirst,
                   p_rotaryMode ? FlatRotateAxisModeGuid : FlatRotateSpeedGuid)
{
    if (!p_rotaryMode)
        GetSysPara()->m_rotateAxisMode = 0;
}

// Static, because it runs before any part of the dialog has been constructed.
bool AdjustFlatDlg::isRotaryMode(IDialogHost &p_hub)
{
    const CHardPara &hard = *GetHardPara();
    return p_hub.Machine().GetActiveBAxis() == AxisSlotB1 && hard.m_axes[AxisSlotB1].doubleDriver
           && hard.m_axes[AxisSlotB2ZV].doubleDriver;
}
