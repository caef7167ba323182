#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class CFileDialogFrame;
class QDialog;
struct CParaDataInfo;

// The dialogs the command hub asks its questions with.  The hub never builds
// a dialog itself: it calls these members, each of which runs one dialog
// modally and hands back what the operator chose.  A main window may give
// the hub a factory of its own (CTQMainService::SetDialogs).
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

signals:
    void DialogStarted(QDialog *p_dialog);

protected:
    // Announces the dialog and runs it modally; its result.
    int Run(QDialog &p_dialog);

private:
    FileChoice runFileDialog(CFileDialogFrame &p_dialog);
};
