#include "AdjustFlatDlg.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"

#include <QPushButton>

namespace {

// The flattening's pages of the Manual table.
const char *const FlatBasicFirst = "{6D355C96-2AAF-4117-9E69-80DDF73A4697}";
const char *const FlatBasicLast = "{5C112FA8-4DC5-4DF6-BD0B-B10278B04547}";
const char *const FlatAdvancedFirst = "{93454664-6DEF-4789-A432-6ECA9D375D9E}";
// "Axis B.Rotate Axis Mode", and the entry before it, "Axis B.Rotate Speed".
const char *const FlatRotateAxisModeGuid = "{71E43BF2-CB4C-4F04-B21D-5C51E42BF4DA}";
const char *const FlatRotateSpeedGuid = "{4E81EEA6-A2BC-47A6-92BD-69B18D7BDA04}";
const char *const FlatButtonName = "EdgeSeekBtn";

} // namespace

// The texts are the other setting dialogs': they share their translations.
AdjustFlatDlg::AdjustFlatDlg(bool p_rotaryMode)
    : CSettingDlg(CSettingDlg::tr("Please confirm the laser header is on the long side"), QSize(500, 600),
                  Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    if (!p_rotaryMode)
        GetSysPara()->m_rotateAxisMode = 0;
    AddPage(ManualParaTable, FlatBasicFirst, FlatBasicLast);
    AddPage(ManualParaTable, FlatAdvancedFirst, p_rotaryMode ? FlatRotateAxisModeGuid : FlatRotateSpeedGuid);
    ShowOnlyPage(0);
    AddButton(CSettingDlg::tr("Adv Settings"), FlatButtonName, [this] { emit AdvancedSettingsClicked(); });
    m_startAdjustBtn = AddButton(CSettingDlg::tr("Start Adjust"), FlatButtonName, [this] { emit StartAdjustClicked(); });
    m_multiPtSeekBtn = AddButton(CSettingDlg::tr("Multi-Pts Seek"), FlatButtonName, [this] { emit MultiPtSeekClicked(); });
    m_standardSeekBtn = AddButton(CSettingDlg::tr("Standard Seek"), FlatButtonName, [this] { emit StandardSeekClicked(); });
    AddButton(CSettingDlg::tr("Cancel"), FlatButtonName, [this] { hide(); });
    SetMode(Levelling);
}

void AdjustFlatDlg::SetMode(int p_mode)
{
    m_mode = p_mode;
    m_startAdjustBtn->setVisible(p_mode == Levelling);
    m_multiPtSeekBtn->setVisible(p_mode == EdgeSeek);
    m_standardSeekBtn->setVisible(p_mode == EdgeSeek);
}
