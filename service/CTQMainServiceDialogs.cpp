// The dialogs of the hub and the exit of the program.
#include "service/CTQMainService.h"

#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "service/BusyScope.h"
#include "ui/AccessLevel.h"
#include "view/CommandHistory.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

using Kept = CHubDialogs::KeptDialog;

// The process-record pages of the Manual table.
const char *const ProcessRecordFirst = "{BB7C7BF6-2BB9-4C31-BB38-FD55F0C251F1}";
const char *const ProcessRecordLast = "{3971A3C5-BFE1-486E-873D-5734A2F3E1A1}";
const char *const CircularRecordFirst = "{F3A68B0A-271A-47FC-8A5E-88D956FB04FA}";
const char *const CircularRecordLast = "{C307D8EC-493A-4072-BC04-444DD2CAF9E8}";

// The program's own custom PLC program.
constexpr int OwnCustomPLCProgram = 3;
// The PLC dialogs ask for this access level.
constexpr int PLCAccessLevel = 3;

} // namespace

// Only answers whether the program may end; ExitSys does the closing when it returns true. A
// running process refuses outright. Without unsaved work a plain yes/no question decides. With
// unsaved work, either No or a save that really wrote its file lets the program go.
bool CTQMainService::confirmExitSys()
{
    IMCDevice *card = m_machine.Card();
    // With no card the status counts as 0, so the test below cannot hold the program back on the
    // machine state alone.
    const int cardRunState = card ? card->GetStatusValue(0, 5) : 0;
    if (m_machine.State() >= 2 && cardRunState > 0) {
        ShowWarningBox(tr("System is running, please stop process first"));
        return false;
    }
    CCommandHistory &history = *CCommandHistory::Instance();
    if (!hasUnsavedWork())
        return RunFramelessBox(QMessageBox::Question, tr("Do you want to exit the system?"),
                               QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    switch (RunFramelessBox(QMessageBox::Question, tr("Do you want to save current graphics?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::No:
        // The history is emptied only once the exit is settled. Cancel or a save that did not
        // happen leaves it as it was, so the user can go on editing.
        history.Clear();
        return true;
    case QMessageBox::Yes:
        // Only a file that was written lets the program end.
        m_saveDone = false;
        // The outcome comes back through m_saveDone, not as a return value. That is why the flag
        // is reset first: a true left by an earlier save would pass off an abandoned dialog as a
        // written file.
        saveWithDialog();
        if (!m_saveDone)
            return false;
        history.Clear();
        return true;
    default:
        return false;
    }
}

void CTQMainService::ExitSys()
{
    if (confirmExitSys())
        closeSys();
}

// Asks nothing, so callers must have the user's consent first. QCoreApplication::exit only tells
// the event loop to return and control comes back here, hence the lamp and the timer are dealt
// with before it.
void CTQMainService::closeSys()
{
    SetLampState(-1);
    if (m_statusTimer)
        m_statusTimer->stop();
    QCoreApplication::exit(0);
}

// Gives null while no dialog of this kind exists. The slots are QPointers, so a dialog that was
// destroyed also reads as null.
QDialog *CTQMainService::KeptDialogOf(CHubDialogs::KeptDialog p_kind) const
{
    return m_keptDialogs[int(p_kind)];
}

// Builds the dialog on first use and shows the same one again later. The local name is a reference
// to the slot, so the assignment stores the new dialog for KeptDialogOf and the next call. A
// dialog destroyed in between is built anew.
QDialog &CTQMainService::showKeptDialog(CHubDialogs::KeptDialog p_kind)
{
    QPointer<QDialog> &dialog = m_keptDialogs[int(p_kind)];
    if (!dialog)
        dialog = m_dialogs->CreateKeptDialog(p_kind, *this);
    dialog->raise();
    dialog->show();
    return *dialog;
}

void CTQMainService::Options()
{
    if (!IsIdle() || m_busy)
        return;
    BusyScope busy(m_busy);
    if (UserAccessLevel <= 0 && !m_dialogs->AskPassword())
        return;
    // The slot is handled here and not through showKeptDialog, because the modality has to be set
    // before the dialog is first shown; Qt ignores a change on a visible window until it is shown
    // again.
    QPointer<QDialog> &dialog = m_keptDialogs[int(Kept::MachineParameters)];
    if (!dialog) {
        dialog = m_dialogs->CreateKeptDialog(Kept::MachineParameters, *this);
        dialog->setModal(true);
    }
    dialog->show();
    m_dialogs->RefreshKeptDialog(Kept::MachineParameters, *dialog);
}

void CTQMainService::About()
{
    if (!IsIdle() || m_busy)
        return;
    BusyScope busy(m_busy);
    m_dialogs->ShowAbout(m_mainWindow);
}

void CTQMainService::MinWnd()
{
    if (m_mainWindow)
        m_mainWindow->showMinimized();
}

void CTQMainService::PRXStatus()
{
    showKeptDialog(Kept::CardStatus);
}

void CTQMainService::HVTStatus()
{
    // The argument is evaluated first, so the dialog is already shown when it is refreshed. The
    // refresh runs on every call, as a kept dialog may still hold what it showed last time.
    m_dialogs->RefreshKeptDialog(Kept::FollowerStatus, showKeptDialog(Kept::FollowerStatus));
}

void CTQMainService::ECHStatus()
{
    m_dialogs->RefreshKeptDialog(Kept::FocusHeadStatus, showKeptDialog(Kept::FocusHeadStatus));
}

void CTQMainService::EXTStatus()
{
    showKeptDialog(Kept::ExtensionCardStatus);
}

// A test closed with result 0 is dropped: the next one is built anew, with
// the machine type of that moment.
void CTQMainService::ChuckHolderTest()
{
    // Held in a QPointer because the dialog may be destroyed while it runs; the test for null then
    // keeps the code below from touching it.
    QPointer<QDialog> dialog = &showKeptDialog(Kept::ChuckHolder);
    if (m_dialogs->RunKeptDialog(*dialog) != 0 || !dialog)
        return;
    dialog->deleteLater();
    // deleteLater only deletes once the event loop runs again, and until then the QPointer would
    // still be set. Emptying the slot now keeps the next test from being given the dying dialog.
    m_keptDialogs[int(Kept::ChuckHolder)] = nullptr;
}

void CTQMainService::ProcessRecord()
{
    if (IsIdle())
        m_dialogs->EditRecordParameters(ProcessRecordFirst, ProcessRecordLast);
}

void CTQMainService::CircularProcessRecord()
{
    if (IsIdle())
        m_dialogs->EditManualParameters(CircularRecordFirst, CircularRecordLast);
}

void CTQMainService::runPLCDialog(CHubDialogs::PLCDialog p_kind)
{
    if (!IsIdle())
        return;
    if (UserAccessLevel < PLCAccessLevel) {
        if (!m_dialogs->AskPassword())
            return;
        // An accepted password may still belong to too low a level, so the level is read again. A
        // user at level 1 whose password gives level 2 gets the warning; level 3 goes on to the
        // dialog.
        if (UserAccessLevel < PLCAccessLevel) {
            ShowWarningBox(tr("The access level of the password is not right"));
            return;
        }
    }
    m_dialogs->RunPLCDialog(p_kind, m_machine, m_mainWindow);
}

void CTQMainService::PLCConfig()
{
    runPLCDialog(CHubDialogs::PLCDialog::Configuration);
}

void CTQMainService::CustomPLC()
{
    runPLCDialog(CHubDialogs::PLCDialog::CustomPrograms);
}

// While the pairing dialog runs, the remote reports its pairing press
// instead of driving the machine.
void CTQMainService::JoystickMatch()
{
    if (!IsIdle())
        return;
    QStringList noKey;
    for (int word = 0; word < JoystickIdCount; ++word)
        noKey.append(QStringLiteral("000000000"));
    GetRawSysPara()->JoystickMatchActive = true;
    m_dialogs->RunJoystickMatch(tr("Please push the LEFT and RIGHT button simultaneously"),
                                noKey.join(QStringLiteral(" - ")), m_remoter);
    // The flag must fall again on every way out. A return added between the two assignments would
    // leave the remote reporting pairing presses after the dialog has closed.
    GetRawSysPara()->JoystickMatchActive = false;
}

QString CTQMainService::IPSetToolPath()
{
    // Built from the folder of the executable, so the working directory the program was started in
    // does not matter.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/ipset");
}

// The tool is found by its absolute path only, never through the search
// path, where a program of the same name may lie; its result is not read.
void CTQMainService::IPSet()
{
    if (!IsIdle())
        return;
    const QString tool = IPSetToolPath();
    QDir().mkpath(QFileInfo(tool).path());
    if (QProcess::startDetached(tool, {}))
        RunFramelessBox(QMessageBox::Information, tr("The computer's IP set done"), QMessageBox::Ok);
}

void CTQMainService::HVTMonitoring()
{
    if (IsIdle())
        m_dialogs->RunFollowerMonitoring(m_machine);
}

void CTQMainService::startCustomPLCProcess()
{
    if (IsIdle())
        m_machine.StartCustomPLCProcess(OwnCustomPLCProgram, false);
}

void CTQMainService::startCustomPLCProcessEx(int p_plcType)
{
    if (IsIdle())
        m_machine.StartCustomPLCProcess(p_plcType, true);
}
