// The exit of the program.
#include "service/CTQMainService.h"

#include "devices/IMCDevice.h"
#include "ui/MessageBoxes.h"
#include "view/CommandHistory.h"
#include "vm/CVirtualMachine.h"

#include <QCoreApplication>
#include <QTimer>

bool CTQMainService::confirmExitSys()
{
    IMCDevice *card = m_machine.Card();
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
        history.Clear();
        return true;
    case QMessageBox::Yes:
        // Only a file that was written lets the program end.
        m_saveDone = false;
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

void CTQMainService::closeSys()
{
    SetLampState(-1);
    if (m_statusTimer)
        m_statusTimer->stop();
    QCoreApplication::exit(0);
}
