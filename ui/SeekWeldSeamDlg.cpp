#include "SeekWeldSeamDlg.h"

#include "params/ParaCatalogue.h"
#include "ui/IDialogHost.h"

namespace {

// "Seek Weld Seam.Axis ID" to "Seek Weld Seam.Time Process Mode".
const char *const WeldSeamFirstGuid = "{B21B70F6-ECB8-477A-B907-7DDC10756692}";
const char *const WeldSeamLastGuid = "{68393BEB-E302-40CF-B5A1-07E8029B99E4}";

} // namespace

SeekWeldSeamDlg::SeekWeldSeamDlg(IDialogHost &p_hub, QWidget *p_parent)
    : CSettingDlg(QString(), QSize(500, 650), Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint,
                  p_parent)
{
    AddPage(HardParaTable, WeldSeamFirstGuid, WeldSeamLastGuid);
    // The hub's start refuses while the machine is busier than idle.
    IDialogHost *hub = &p_hub;
    AddButton(tr("Start Seek Seam"), "EdgeSeekBtn", [hub] { hub->RunCommand("startSeekWeldSeam"); });
    AddButton(tr("Cancel"), "EdgeSeekBtn", [this] { hide(); });
}
