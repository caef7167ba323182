/*
 * Offers two pages of Manual parameters, of which the basic one is shown first, with buttons to
 * capture Y, reach the advanced page, start the search and accept. The search itself runs in the
 * host, which gets it as a named command; the dialog only edits the shared parameters.
 */
#include "CSeekCenterDlg.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

namespace {

const char *const SeekCenterSafeUpHeightGuid = "{23B240C5-9662-405A-84C3-32FB93AF7F20}";
// "Workpiece Y Axis Zero.Y Start Position".
const char *const SeekCenterYStartGuid = "{0D922D85-1B01-4B7E-81FA-5DE23AEDD3AB}";
const char *const SeekCenterFastModeGuid = "{4FBE1CEE-3787-4166-B003-3470693D1FA6}";
const char *const SeekCenterRotateSpeedGuid = "{058E4972-2425-47A8-9235-D521FE2A57B9}";

} // namespace

CSeekCenterDlg::CSeekCenterDlg(IDialogHost &p_hub)
    : CSettingDlg(tr("Please confirm the laser header is on the long side"), QSize(500, 600),
                  Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_hub(p_hub)
{
    AddPage(ManualParaTable, SeekCenterSafeUpHeightGuid, SeekCenterYStartGuid);
    AddPage(ManualParaTable, SeekCenterFastModeGuid, SeekCenterRotateSpeedGuid);
    // Both pages are built up front; page 0 is the basic one, so the order of the two AddPage
    // calls matters.
    ShowOnlyPage(0);
    AddButton(tr("Get Current Y Pos"), "RotateCenterBtn", [this] { captureYStart(); });
    AddButton(tr("Adv Settings"), "SeekCenterBtn", [this] { OpenAdvancedPage(m_hub); });
    // The button does not accept the dialog itself, unlike OK.
    AddButton(tr("Multi-Pts Seek"), "EdgeSeekBtn", [this] { m_hub.RunCommand("FourPtSeekCenterEx"); });
    AddButton(tr("OK"), "SeekCenterBtn", [this] { accept(); });
}

void CSeekCenterDlg::captureYStart()
{
    if (!AnswerIsNotNo(tr("Do you want to get current Y axis position?")))
        return;
    // Y is the only target and no values are listed for clearing.
    CapturePosition(m_hub.Machine(), {{&GetSysPara()->m_yStartPosition, CaptureY}});
}
