#include "SeekTubeHeadDlg.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"

#include <QLabel>

namespace {

// "General.Auto Seek Tube Head Before Process Start" to "After Seek Tube
// Done.DO Auto Close After Delay".
const char *const TubeHeadFirstGuid = "{751332E9-3DBF-481E-A160-496380A3799D}";
const char *const TubeHeadLastGuid = "{BE939B4A-15CC-443D-8F14-2ED84C2DF978}";

} // namespace

SeekTubeHeadDlg::SeekTubeHeadDlg(IDialogHost &p_hub)
    : CSettingDlg(tr("Please confirm the laser header is on top of the tube"), QSize(500, 650),
                  Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    SetInfoText(&SeekTubeHeadDlg::InfoText);
    AddInfoButton(tr("Clear Data"), [this] { clearData(); });
    AddPage(ManualParaTable, TubeHeadFirstGuid, TubeHeadLastGuid);
    // The hub's start refuses while the machine is busier than idle.
    IDialogHost *hub = &p_hub;
    AddButton(tr("Start Seek"), "EdgeSeekBtn", [hub] { hub->RunCommand("startSeekTubeHead"); });
    AddButton(tr("Cancel"), "EdgeSeekBtn", [this] { hide(); });
}

QString SeekTubeHeadDlg::InfoText()
{
    const double head = GetSysPara()->TubeHeadPosition;
    if (head == NoTubeHeadPosition)
        return tr("No Valid Data");
    return tr("Tube Head: %1").arg(QString::number(head, 'f', 3));
}

void SeekTubeHeadDlg::clearData()
{
    GetSysPara()->TubeHeadPosition = NoTubeHeadPosition;
    InfoLabel()->setText(tr("No Valid Data"));
}
