#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class CFileDialogFrame;
class CGraphService;
class CSysRemoter;
class CTQMainService;
class CVirtualMachine;
class IQuickDrawHost;
class QDialog;
class QWidget;
struct CParaDataInfo;

// The dialogs the command hub asks its questions with.  The hub never builds
// a dialog itself: it calls these members, each of which runs one dialog
// modally and hands back what the operator chose, or makes a dialog the hub
// keeps.  A main window may give the hub a factory of its own
// (CTQMainService::SetDialogs).
//
// Every dialog is announced with DialogStarted just before its modal run, so
// that its result comes from the events of that run only (a receiver that
// answers it queued acts inside the run).
class CHubDialogs : public QObject
{
    Q_OBJECT

public:
    struct FileChoice
    {
        bool accepted = false;
        QStringList files;
        QString nameFilter;
    };

    // The dialogs the hub makes once and keeps, shown without a modal run
    // (the chuck and holder test is run modally after its show).
    enum class KeptDialog {
        MachineParameters,
        CardStatus,
        FollowerStatus,
        FocusHeadStatus,
        ExtensionCardStatus,
        ChuckHolder
    };
    // The modal dialogs of the PLC sequences.
    enum class PLCDialog { Configuration, CustomPrograms };

    ~CHubDialogs() override;

    // One page of a parameter table, from the first to the last entry
    // (inclusive); the dialog writes what the operator accepts into the live
    // values.  True when accepted.
    virtual bool EditParameters(const CParaDataInfo *p_table, int p_first, int p_last);
    // The same over the Manual table, the entries given by their GUIDs; false,
    // without a dialog, when the table holds either not.
    bool EditManualParameters(const QString &p_firstGuid, const QString &p_lastGuid);

    // The file to save to, or with p_folderOnly the folder; the folder of an
    // accepted choice is remembered under the UI-settings key.
    virtual FileChoice ChooseSaveFile(const QString &p_nameFilter, const QString &p_settingsKey,
                                      bool p_folderOnly);
    // Existing files to open.
    virtual FileChoice ChooseOpenFiles(const QString &p_nameFilter, const QString &p_settingsKey);
    // Part files to open, in the dialog with a preview of the part, over that
    // parent.
    virtual FileChoice ChoosePreviewFiles(const QString &p_nameFilter, const QString &p_settingsKey,
                                          QWidget *p_parent);
    // DXF drawings, in the dialog with a preview of the drawing
    // ("CDxfPreviewDlg"), over that parent.
    virtual FileChoice ChooseDxfFiles(const QString &p_nameFilter, const QString &p_settingsKey, QWidget *p_parent);

    // The process-record page over the Manual table, the entries given by
    // their GUIDs; true when accepted.
    bool EditRecordParameters(const QString &p_firstGuid, const QString &p_lastGuid);
    // The new part wizard in that mode (0 the tube's length and end cuts,
    // 1 a drawing); true when accepted.  It records its choices in the live
    // values.
    virtual bool RunNewPartWizard(int p_mode);
    // The part library; true when accepted.  It records the chosen profile
    // kind and end style in the live values.
    virtual bool RunPartLibrary();
    // The stair railing's sizes and materials; true when accepted.  It
    // records them in the live values.
    virtual bool RunRailComponent();
    // The password dialog; true when a known code was entered (it then set
    // the access level).
    virtual bool AskPassword();
    // The about box, with that parent.
    virtual void ShowAbout(QWidget *p_parent);
    // A new dialog of that kind, without a parent, owned by the caller; its
    // commands go to that hub and its values come from the hub's machine.
    virtual QDialog *CreateKeptDialog(KeptDialog p_kind, CTQMainService &p_hub);
    // Brings what a kept dialog shows up to date with the live values (its
    // pages, its current page, its property table).
    virtual void RefreshKeptDialog(KeptDialog p_kind, QDialog &p_dialog);
    // Runs a kept dialog modally; its result.
    int RunKeptDialog(QDialog &p_dialog) { return Run(p_dialog); }
    // A PLC dialog over that parent, modal, gone afterwards; its steps are
    // the actions that machine registers.
    virtual void RunPLCDialog(PLCDialog p_kind, const CVirtualMachine &p_machine, QWidget *p_parent);
    // The height follower's monitoring dialog on that machine, modal, without
    // a parent.
    virtual void RunFollowerMonitoring(CVirtualMachine &p_machine);
    // The remote's pairing dialog with its prompt and first key text; the
    // remote's pairing press shows the remote's words in it (the program's
    // remote when none is given).
    virtual void RunJoystickMatch(const QString &p_prompt, const QString &p_keyText, CSysRemoter *p_remoter);
    // The dialog that cuts a standard hole into the part the graph service
    // shows (its placement's side index bounded by the side count), modal;
    // accepted, it has made the part with the hole current.
    virtual void RunAddContour(int p_sideCount, CGraphService &p_graphService);
    // The quick-draw window over that host, run modally; true when its part
    // was handed over.
    virtual bool RunQuickDraw(IQuickDrawHost &p_host);
    // The standard rotate-centre settings over that parent, run modal; true
    // when accepted.
    virtual bool EditRotateCenter(CTQMainService &p_hub, QWidget *p_parent);
    // Raises and shows a dialog the hub keeps, modeless, and announces it
    // (DialogShown).
    void ShowModeless(QDialog &p_dialog);

signals:
    void DialogStarted(QDialog *p_dialog);
    void DialogShown(QDialog *p_dialog);

protected:
    // Announces the dialog and runs it modally; its result.
    int Run(QDialog &p_dialog);

private:
    FileChoice runFileDialog(CFileDialogFrame &p_dialog);
};
