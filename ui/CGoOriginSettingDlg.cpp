/*
 * Fills one settings page from two parameter tables and ends the dialog through accept or reject.
 */
#include "CGoOriginSettingDlg.h"

#include "params/ParaCatalogue.h"

namespace {

const char *const GoOriginFirstGuid = "{9EC55099-403A-4FEE-915C-2F3CE3321163}";
const char *const GoOriginLastGuid = "{82CDF159-F459-4ED0-85E9-AC0142EA47AA}";
// "B1 Axis Go Origin.Go Origin Offset" and "B2 Axis Go Origin.Go Origin
// Offset" of the Hard table.
const char *const B1GoOriginOffsetGuid = "{7EE04861-D00B-4686-A5E2-9A8AD7A603C0}";
const char *const B2GoOriginOffsetGuid = "{15756EDD-4D22-4E90-B2ED-09493CA78695}";

} // namespace

CGoOriginSettingDlg::CGoOriginSettingDlg()
    : CSettingDlg(tr("Go origin setting"), QSize(500, 600),
                  Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Cancel and the title bar's exit both end in reject.
    PutBackOnCancel();
    AddPage(ManualParaTable, GoOriginFirstGuid, GoOriginLastGuid);
    // These entries belong to another table than the run above, so they are appended one by one,
    // after AddPage has made the page.
    AppendToLastPage(HardParaTable, B1GoOriginOffsetGuid);
    AppendToLastPage(HardParaTable, B2GoOriginOffsetGuid);
    AddButton(tr("OK"), "EdgeSeekBtn", [this] { accept(); });
    AddButton(tr("Cancel"), "EdgeSeekBtn", [this] { reject(); });
}
