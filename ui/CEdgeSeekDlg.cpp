#include "CEdgeSeekDlg.h"

#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"

namespace {

// "HVT.Safe Up Height", the edge search's own entry of that key.
const char *const EdgeSeekSafeUpHeightGuid = "{23B240C5-9662-405A-84C3-32FB93AF7F20}";
// "General.Enable Fast Mode" to "Axis B.Rotate Speed", as the seek-centre
// dialog's advanced page.
const char *const EdgeSeekFastModeGuid = "{4FBE1CEE-3787-4166-B003-3470693D1FA6}";
const char *const EdgeSeekRotateSpeedGuid = "{058E4972-2425-47A8-9235-D521FE2A57B9}";

} // namespace

CEdgeSeekDlg::CEdgeSeekDlg(IDialogHost &p_hub)
    : CFlatSeekDlg(p_hub, EdgeSeekSafeUpHeightGuid, EdgeSeekSafeUpHeightGuid, EdgeSeekFastModeGuid,
                   EdgeSeekRotateSpeedGuid)
{
    SetInfoText(&CEdgeSeekDlg::InfoText);
    IDialogHost *hub = &p_hub;
    AddInfoButton(tr("Clear Data"), [hub] { hub->RunCommand("clearSeekCenterResult"); });
    SetMode(EdgeSeek);
}

QString CEdgeSeekDlg::RotateCenterText(double p_x, double p_z)
{
    return tr("Rotate Center (%1, %2)").arg(QString::number(p_x, 'f', 3), QString::number(p_z, 'f', 3));
}

QString CEdgeSeekDlg::InfoText()
{
    const CSysPara &sys = *GetSysPara();
    if (!(sys.EdgeSeekRecord[0].seekResult > 0.0))
        return tr("No Valid Data");
    return RotateCenterText(sys.EdgeSeekRotateCenterX, sys.EdgeSeekRotateCenterZ);
}
