#pragma once

#include <QDialog>
#include <QString>

#include <map>

class CParaGroupWidget;
class CVirtualMachine;
struct CParaDataInfo;

// The machine ("system") parameter dialog: the hardware parameters that the
// machine's type uses, in a tree of pages.  Edits are only collected while it
// is open and stored into the live values and the machine parameter files
// on Save or OK; OK then reopens the devices with the new values, or, after a
// change that takes effect only at the next start, offers to restart the
// program.  The whole hardware table is imported from and exported to ".ini"
// files.  The hub keeps the dialog for the run.
class CHardParamDlg : public QDialog
{
    Q_OBJECT

public:
    // The machine whose devices OK reopens (none: nothing to reopen).
    explicit CHardParamDlg(CVirtualMachine *p_machine = nullptr);

    // Shows the live values, and the edits still collected (left by Escape)
    // over them; the opener calls it after every show.  Edits made meanwhile
    // are not recorded.
    void RefreshPages();
    CParaGroupWidget *GroupWidget() const { return m_paraGroupWidget; }
    const std::map<const CParaDataInfo *, QString> &ChangedParas() const { return m_changedParas; }
    bool NeedsRestart() const { return m_needRestart; }
    // The restart program OK starts (the application folder's "Reboot").
    void SetRestartProgram(const QString &p_path) { m_restartProgram = p_path; }

    // Reads the whole hardware table from that file and saves it; false, with
    // the warning, when the file is not a machine parameter file or unreadable.
    bool ImportFile(const QString &p_path);
    // Writes the whole hardware table to that file (".ini" appended unless it
    // ends so); false, with the warning, when the file cannot be written.
    bool ExportFile(const QString &p_chosenPath);

public slots:
    void SlotImport();
    void SlotExport();
    void SlotSave();
    void SlotOK();
    void SlotCancel();
    // Stores the collected edits and saves the machine files; false when the
    // files could not be saved.  The edits are kept.
    bool saveParam();
    // Asks whether to save collected edits, saves on Yes; forgets them.
    // False when the save failed: the edits are kept.
    bool checkSaveChange();

private:
    CParaGroupWidget *BuildParamTree();
    void SlotParaChanged(const CParaDataInfo *p_paraDataInfo, const QString &p_text);
    void SlotExitBtnClicked();
    static void storeValue(const CParaDataInfo &p_item, const QString &p_text);
    void offerRestart();
    void reconnectDevices();

    CVirtualMachine *m_machine;
    CParaGroupWidget *m_paraGroupWidget;
    std::map<const CParaDataInfo *, QString> m_changedParas;
    bool m_acceptChanges = false;
    bool m_needRestart = false;
    QString m_restartProgram;
};
