/*
 * Puts two parameter pages and the buttons of two procedures into one settings dialog. Every
 * button is made once, and SetMode only shows or hides those that belong to a procedure.
 */
#include "CFlatSeekDlg.h"

#include "params/ParaCatalogue.h"
#include "ui/IDialogHost.h"

#include <QPushButton>

namespace {

const char *const FlatSeekButtonName = "EdgeSeekBtn";

} // namespace

CFlatSeekDlg::CFlatSeekDlg(IDialogHost &p_hub, const QString &p_basicFirst, const QString &p_basicLast,
                           const QString &p_advancedFirst, const QString &p_advancedLast)
    : CSettingDlg(tr("Please confirm the laser header is on the long side"), QSize(500, 600),
                  Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    AddPage(ManualParaTable, p_basicFirst, p_basicLast);
    AddPage(ManualParaTable, p_advancedFirst, p_advancedLast);
    ShowOnlyPage(0);
    // The button actions keep this pointer, so the hub must outlive the dialog.
    IDialogHost *hub = &p_hub;
    m_advSettingsBtn =
        AddButton(tr("Adv Settings"), FlatSeekButtonName, [this, hub] { OpenAdvancedPage(*hub); });
    m_startAdjustBtn = AddButton(tr("Start Adjust"), FlatSeekButtonName, [hub] { hub->RunCommand("startAdjustFlat"); });
    m_multiPtSeekBtn = AddButton(tr("Multi-Pts Seek"), FlatSeekButtonName, [hub] { hub->RunCommand("MultiPtSeekCenter"); });
    m_standardSeekBtn = AddButton(tr("Standard Seek"), FlatSeekButtonName, [hub] { hub->RunCommand("startSeekCenter"); });
    AddButton(tr("Cancel"), FlatSeekButtonName, [this] { hide(); });
    // Has to follow the AddButton calls, because SetMode uses the three button pointers.
    SetMode(Levelling);
}

// Mode 1 hides Start Adjust and shows both searches. A value other than 0 or 1 hides all three.
void CFlatSeekDlg::SetMode(int p_mode)
{
    m_mode = p_mode;
    m_startAdjustBtn->setVisible(p_mode == Levelling);
    m_multiPtSeekBtn->setVisible(p_mode == EdgeSeek);
    m_standardSeekBtn->setVisible(p_mode == EdgeSeek);
}
