/*
 * Builds the program's dialogs and runs them, so that callers need not know the dialog classes.
 * Modal dialogs live on the stack of their method and pass through Run, which announces them and
 * blocks until they close; the file choosers go through runFileDialog on top of it. Kept dialogs
 * take another path: CreateKeptDialog makes them on the heap, RefreshKeptDialog brings them up to
 * date and ShowModeless shows them without waiting.
 */
#include "service/CHubDialogs.h"

#include "service/CTQMainService.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "devices/CSysRemoter.h"
#include "ui/AddContourDlg.h"
#include "ui/CAFStatusDlg.h"
#include "ui/CAboutDlg.h"
#include "ui/CCustomPLCDlg.h"
#include "ui/CDxfPreviewDlg.h"
#include "ui/CECStatusDlg.h"
#include "ui/CGraphicWarehouseDlg.h"
#include "ui/CPLCConfigDlg.h"
#include "ui/CHVTMonitoringDlg.h"
#include "ui/CHardParamDlg.h"
#include "ui/CJoystickMatchDlg.h"
#include "ui/CNewFileDlg.h"
#include "ui/CNewRailComponentDlg.h"
#include "ui/CPRXStatusDlg.h"
#include "ui/CQuickDrawDlg.h"
#include "ui/CPreviewFileDlg.h"
#include "ui/COpenFileDlg.h"
#include "ui/CPwdVerifyDlg.h"
#include "ui/CRecordParamDlg.h"
#include "ui/CSaveFileDlg.h"
#include "ui/CRotateCenterDlg.h"
#include "ui/CSoftParamDlg.h"
#include "ui/CZFStatusDlg.h"
#include "ui/ChuckHolderDlg.h"

#include <memory>

namespace {

// The Manual table's entries from one GUID to another; false when the
// table holds either not or they come in the wrong order.
bool hubManualRange(const QString &p_firstGuid, const QString &p_lastGuid, int &p_first, int &p_last)
{
    p_first = GetParaIndex(p_firstGuid);
    p_last = GetParaIndex(p_lastGuid);
    // One comparison also covers a missing last entry: once p_first is at least 0, a p_last of -1
    // lies below it. Equal indexes pass, as a range of one entry.
    return p_first >= 0 && p_last >= p_first;
}

} // namespace

CHubDialogs::~CHubDialogs() = default;

int CHubDialogs::Run(QDialog &p_dialog)
{
    p_dialog.setModal(true);
    // Emitted before exec(), which returns only when the dialog has closed; a signal after it
    // would come too late to reach the open dialog. The callers here destroy the dialog soon after
    // Run returns, so a receiver must not keep the pointer.
    emit DialogStarted(&p_dialog);
    return p_dialog.exec();
}

bool CHubDialogs::EditParameters(const CParaDataInfo *p_table, int p_first, int p_last)
{
    CSoftParamDlg dialog(p_table, p_first, p_last);
    return Run(dialog) == QDialog::Accepted;
}

bool CHubDialogs::EditManualParameters(const QString &p_firstGuid, const QString &p_lastGuid)
{
    int first = 0;
    int last = 0;
    // The indexes count in the Manual table, so that table must go with them. A bad range stops at
    // the && and opens no dialog; the caller gets the same false as for a cancelled one.
    return hubManualRange(p_firstGuid, p_lastGuid, first, last) && EditParameters(ManualParaTable, first, last);
}

bool CHubDialogs::EditRecordParameters(const QString &p_firstGuid, const QString &p_lastGuid)
{
    int first = 0;
    int last = 0;
    // As in EditManualParameters, false means either a bad range or a dialog that was not
    // accepted.
    if (!hubManualRange(p_firstGuid, p_lastGuid, first, last))
        return false;
    CRecordParamDlg dialog(ManualParaTable, first, last);
    return Run(dialog) == QDialog::Accepted;
}

bool CHubDialogs::RunNewPartWizard(int p_mode)
{
    CNewFileDlg dialog(p_mode, nullptr);
    return Run(dialog) == QDialog::Accepted;
}

bool CHubDialogs::RunPartLibrary()
{
    CGraphicWarehouseDlg dialog;
    return Run(dialog) == QDialog::Accepted;
}

bool CHubDialogs::RunQuickDraw(IQuickDrawHost &p_host)
{
    CQuickDrawDlg dialog(p_host, nullptr);
    return Run(dialog) == QDialog::Accepted;
}

bool CHubDialogs::RunRailComponent()
{
    CNewRailComponentDlg dialog;
    return Run(dialog) == QDialog::Accepted;
}

bool CHubDialogs::AskPassword()
{
    CPwdVerifyDlg dialog(nullptr);
    // The answer is the dialog's result alone; the password itself does not pass through here.
    return Run(dialog) == QDialog::Accepted;
}

void CHubDialogs::ShowAbout(QWidget *p_parent)
{
    CAboutDlg dialog(p_parent);
    Run(dialog);
}

// The kept dialogs whose own windows the program does not have yet are
// titled dialogs named after them.
QDialog *CHubDialogs::CreateKeptDialog(KeptDialog p_kind, CTQMainService &p_hub)
{
    // The new dialog outlives this call and gets no parent here, so the caller has to see to its
    // deletion.
    switch (p_kind) {
    case KeptDialog::MachineParameters:
        return new CHardParamDlg(&p_hub.Machine());
    case KeptDialog::CardStatus:
        return new CPRXStatusDlg(p_hub.Machine());
    case KeptDialog::FollowerStatus:
        return new CZFStatusDlg(p_hub);
    case KeptDialog::FocusHeadStatus:
        return new CAFStatusDlg(p_hub);
    case KeptDialog::ExtensionCardStatus:
        return new CECStatusDlg(p_hub);
    case KeptDialog::ChuckHolder:
        return new ChuckHolderDlg(p_hub);
    }
    // A kind without a case above yields null, which the caller must check before using the
    // dialog.
    return nullptr;
}

// The follower's and the focus head's windows read their device again, the
// machine parameters the live values; the others show live values by
// themselves.
void CHubDialogs::RefreshKeptDialog(KeptDialog p_kind, QDialog &p_dialog)
{
    // The kind chooses the branch and qobject_cast then checks the object: if the two do not
    // match, the cast gives null and nothing is refreshed.
    if (p_kind == KeptDialog::FollowerStatus) {
        if (auto *follower = qobject_cast<CZFStatusDlg *>(&p_dialog))
            follower->RefreshCurrentPage();
    } else if (p_kind == KeptDialog::FocusHeadStatus) {
        if (auto *head = qobject_cast<CAFStatusDlg *>(&p_dialog))
            head->RefreshProperties();
    } else if (p_kind == KeptDialog::MachineParameters) {
        if (auto *machineParameters = qobject_cast<CHardParamDlg *>(&p_dialog))
            machineParameters->RefreshPages();
    }
}

void CHubDialogs::RunPLCDialog(PLCDialog p_kind, const CVirtualMachine &p_machine, QWidget *p_parent)
{
    // Every kind other than Configuration opens the custom PLC dialog below; the return keeps the
    // two from opening one after the other.
    if (p_kind == PLCDialog::Configuration) {
        CPLCConfigDlg dialog(p_machine, p_parent);
        Run(dialog);
        return;
    }
    CCustomPLCDlg dialog(p_machine, p_parent);
    Run(dialog);
}

void CHubDialogs::RunFollowerMonitoring(CVirtualMachine &p_machine)
{
    CHVTMonitoringDlg dialog(p_machine);
    Run(dialog);
}

void CHubDialogs::RunJoystickMatch(const QString &p_prompt, const QString &p_keyText, CSysRemoter *p_remoter)
{
    CJoystickMatchDlg dialog(p_prompt, p_keyText, QString(), nullptr, p_remoter);
    Run(dialog);
}

CHubDialogs::FileChoice CHubDialogs::runFileDialog(CFileDialogFrame &p_dialog)
{
    FileChoice choice;
    // The selection is read after the dialog has closed but while the object still exists on the
    // caller's stack. When it was not accepted, files and nameFilter stay as FileChoice starts
    // them, so callers should look at accepted first.
    choice.accepted = Run(p_dialog) == QDialog::Accepted;
    if (choice.accepted) {
        choice.files = p_dialog.SelectedFiles();
        choice.nameFilter = p_dialog.SelectedNameFilter();
    }
    return choice;
}

CHubDialogs::FileChoice CHubDialogs::ChooseSaveFile(const QString &p_nameFilter, const QString &p_settingsKey,
                                                    bool p_folderOnly)
{
    CSaveFileDlg dialog(p_nameFilter, p_settingsKey, p_folderOnly);
    return runFileDialog(dialog);
}

CHubDialogs::FileChoice CHubDialogs::ChooseOpenFiles(const QString &p_nameFilter, const QString &p_settingsKey)
{
    COpenFileDlg dialog(p_nameFilter, p_settingsKey);
    return runFileDialog(dialog);
}

CHubDialogs::FileChoice CHubDialogs::ChoosePreviewFiles(const QString &p_nameFilter, const QString &p_settingsKey,
                                                        QWidget *p_parent)
{
    CPreviewFileDlg dialog(p_nameFilter, p_settingsKey, p_parent);
    return runFileDialog(dialog);
}

CHubDialogs::FileChoice CHubDialogs::ChooseDxfFiles(const QString &p_nameFilter, const QString &p_settingsKey,
                                                    QWidget *p_parent)
{
    CDxfPreviewDlg dialog(p_nameFilter, p_settingsKey, p_parent);
    return runFileDialog(dialog);
}

void CHubDialogs::RunAddContour(int p_sideCount, CGraphService &p_graphService)
{
    AddContourDlg dialog(p_sideCount, p_graphService);
    // The result is dropped: the caller cannot tell an accepted dialog from a cancelled one.
    Run(dialog);
}

bool CHubDialogs::EditRotateCenter(CTQMainService &p_hub, QWidget *p_parent)
{
    CRotateCenterDlg dialog(p_hub, p_parent);
    return Run(dialog) == QDialog::Accepted;
}

void CHubDialogs::ShowModeless(QDialog &p_dialog)
{
    // For a dialog that is already open but covered, raise() is what brings it forward, as show()
    // does nothing to a visible window.
    p_dialog.raise();
    p_dialog.show();
    // Unlike DialogStarted, this comes after the dialog is shown: show() returns at once, and the
    // dialog stays open after this method ends. It must therefore not live on the caller's stack
    // for a shorter time than it is open.
    emit DialogShown(&p_dialog);
}
