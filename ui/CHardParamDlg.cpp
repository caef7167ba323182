/*
 * Collects parameter edits in a map keyed by table entry and moves them into the live values and
 * files on request. The page tree reports each edit to SlotParaChanged; saveParam later writes the
 * map out through storeValue and saves the hardware parameters. It leaves clearing the map to its
 * callers. Import and export work on the live table directly, not on the map. Recording is off at
 * first, so RefreshPages has to run before edits count.
 */
#include "CHardParamDlg.h"

#include "CParaGroupWidget.h"
#include "MachineParaPages.h"
#include "ParaFileTransfer.h"
#include "ParaValueWriters.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/ParaValueLock.h"
#include "platform/RestartProgram.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// BuildParamTree runs in the initializer list, before the members declared after m_paraGroupWidget
// exist. It must therefore not touch the edit map, the two flags or the restart path.
CHardParamDlg::CHardParamDlg(CVirtualMachine *p_machine)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      m_machine(p_machine),
      m_paraGroupWidget(BuildParamTree()),
      m_restartProgram(RestartProgramPath())
{
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { SlotExitBtnClicked(); });

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    const auto addButton = [this, buttons](const QString &p_text, void (CHardParamDlg::*p_slot)()) {
        auto *button = new QPushButton(p_text, this);
        connect(button, &QPushButton::clicked, this, p_slot);
        buttons->addWidget(button);
    };
    addButton(tr("Import"), &CHardParamDlg::SlotImport);
    addButton(tr("Export"), &CHardParamDlg::SlotExport);
    buttons->addStretch();
    addButton(tr("Save"), &CHardParamDlg::SlotSave);
    addButton(tr("OK"), &CHardParamDlg::SlotOK);
    addButton(tr("Cancel"), &CHardParamDlg::SlotCancel);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addWidget(m_paraGroupWidget);
    layout->addLayout(buttons);
    setFixedSize(1000, 700);
    MoveToDesktopCentre(this);
}

// The pages follow the machine's type (and the one-chuck machine's follower
// connection) live when the dialog is made: both take effect at the next
// start, so the tree never changes during a run.
CParaGroupWidget *CHardParamDlg::BuildParamTree()
{
    auto *widget = new CParaGroupWidget(CParaGroupWidget::TreeMode, this);
    const CHardPara &hard = *GetHardPara();
    const std::vector<CParaGroupInfo> pages = MachineParaPages(hard.m_machineType, hard.m_zfConnectType);
    widget->AddGroup(pages.data(), int(pages.size()));
    // Connected after the pages are added, so that filling the tree cannot reach SlotParaChanged
    // while the edit map is still unconstructed.
    connect(widget, &CParaGroupWidget::SignalParaChanged, this, &CHardParamDlg::SlotParaChanged);
    return widget;
}

// Edits left by Escape stay for the next showing, and show there: a field
// showing the stored value while OK stores the edit would store what no one
// sees.
void CHardParamDlg::RefreshPages()
{
    // Refilling the fields may raise the same signal as an operator's edit. With the flag off such
    // a signal is dropped, which also keeps the map from changing while the loop below walks it.
    m_acceptChanges = false;
    m_paraGroupWidget->UpdateItems(0);
    for (const auto &[item, text] : m_changedParas)
        m_paraGroupWidget->ShowPendingEdit(item, text);
    m_acceptChanges = true;
}

// A later edit of the same item replaces the earlier one: 5 and then 7 leaves only 7 to store.
// Typing the old value back does not remove the entry, so it still counts as a change.
void CHardParamDlg::SlotParaChanged(const CParaDataInfo *p_paraDataInfo, const QString &p_text)
{
    if (m_acceptChanges)
        m_changedParas[p_paraDataInfo] = p_text;
}

// The machine pages also edit tables of rows (custom inputs and outputs),
// stored as their text.
void CHardParamDlg::storeValue(const CParaDataInfo &p_item, const QString &p_text)
{
    // The cast is unchecked: a table item's valuePtr must point to a QString. A table item with a
    // null pointer goes to StoreParaValue like the other types.
    if (p_item.typeCode == ParaTypeTable && p_item.valuePtr)
        AssignParaValue(*static_cast<QString *>(p_item.valuePtr), p_text);
    else
        StoreParaValue(&p_item, p_text);
}

bool CHardParamDlg::saveParam()
{
    // All edits reach the live values before anything is saved, and one item flagged for restart
    // is enough to set m_needRestart for the whole batch.
    for (const auto &[item, text] : m_changedParas) {
        if (item->flags & ParaFlagRestart)
            m_needRestart = true;
        storeValue(*item, text);
    }
    return SaveHardParams();
}

bool CHardParamDlg::checkSaveChange()
{
    if (m_changedParas.empty())
        return true;
    // Answering No skips saveParam and goes on to the clear below: the edits are dropped and the
    // result is still true, so closing or exporting continues without them.
    if (AnswerSaveChanges() && !saveParam()) {
        // The dialog stays open: the edits stay for another try.
        ShowWarningBox(tr("System parameters save is error"));
        return false;
    }
    m_changedParas.clear();
    return true;
}

void CHardParamDlg::SlotSave()
{
    if (m_changedParas.empty())
        return;
    if (!saveParam()) {
        ShowWarningBox(tr("System parameters save is error"));
        return;
    }
    m_changedParas.clear();
}

void CHardParamDlg::SlotOK()
{
    // With nothing collected, OK only hides the dialog; no file is written and the devices stay as
    // they are.
    if (m_changedParas.empty()) {
        hide();
        return;
    }
    if (!saveParam()) {
        ShowWarningBox(tr("System parameters save is error"));
        return;
    }
    m_changedParas.clear();
    // The two branches exclude each other: once a restart is due, the devices are not reopened
    // here, even if the operator declines it.
    if (m_needRestart)
        offerRestart();
    else
        reconnectDevices();
    hide();
}

void CHardParamDlg::offerRestart()
{
    const bool restart =
        RunFramelessBox(QMessageBox::Question,
                        tr("Current changed parameters will be effective after software restart, restart the "
                           "software now ?"),
                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    // Declining clears the flag, so the question returns only after another flagged item has been
    // edited and saved.
    if (!restart) {
        m_needRestart = false;
        return;
    }
    // exit only tells the event loop to stop; control still returns to SlotOK, which hides the
    // dialog. If the restart program does not start, the flag stays set and the next OK that saves
    // an edit asks again.
    if (StartRestartProgram(m_restartProgram))
        QCoreApplication::exit(0);
    else
        ShowWarningBox(tr("Fail to reboot!"));
}

void CHardParamDlg::reconnectDevices()
{
    if (!m_machine)
        return;
    // SlotOK comes here only after a successful save, so the new values are already in place when
    // the devices are opened again.
    m_machine->DisconnectDevices();
    m_machine->ConnectDevices();
}

void CHardParamDlg::SlotCancel()
{
    if (!m_changedParas.empty() && AnswerSaveChanges() && !saveParam())
        ShowWarningBox(tr("System parameters save is error"));
    m_changedParas.clear();
    hide();
}

void CHardParamDlg::SlotExitBtnClicked()
{
    if (checkSaveChange())
        hide();
}

void CHardParamDlg::SlotImport()
{
    const QString path = ChooseIniImportFile();
    if (!path.isEmpty() && AnswerOverwriteParameters())
        ImportFile(path);
}

bool CHardParamDlg::ImportFile(const QString &p_path)
{
    // The table's first entry serves as the test for the file type. It is looked up before
    // ReadParaTable runs, so a file without it is refused with the live values untouched.
    if (!IsParaInIniFile(&HardParaTable[0], 0, p_path)) {
        ShowWarningBox(tr("Not the correct file type"));
        return false;
    }
    if (!ReadParaTable(HardParaTable, HardParaCount - 1, p_path)) {
        ShowWarningBox(tr("System parameters import Failed"));
        return false;
    }
    SaveHardParams();
    // An import does not discard collected edits: they are shown again over the imported values,
    // and a later Save stores them.
    RefreshPages();
    RunFramelessBox(QMessageBox::Information, tr("System parameters import OK"), QMessageBox::Ok);
    return true;
}

// After a failed save the live values hold edits that no file does: they
// are not exported as if saved.
void CHardParamDlg::SlotExport()
{
    // Collected edits are settled first because the export takes the live values: Yes gets them
    // into the file, No leaves them out.
    if (!checkSaveChange()) {
        ShowWarningBox(tr("System parameters export Failed"));
        return;
    }
    const QString path = ChooseIniExportFile();
    if (!path.isEmpty())
        ExportFile(path);
}

bool CHardParamDlg::ExportFile(const QString &p_chosenPath)
{
    if (!WriteParaTable(HardParaTable, HardParaCount - 1, IniExportPath(p_chosenPath))) {
        ShowWarningBox(tr("System parameters export Failed"));
        return false;
    }
    RunFramelessBox(QMessageBox::Information, tr("System parameters export OK"), QMessageBox::Ok);
    return true;
}
