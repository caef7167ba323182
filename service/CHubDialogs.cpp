#include "service/CHubDialogs.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/COpenFileDlg.h"
#include "ui/CSaveFileDlg.h"
#include "ui/CSoftParamDlg.h"

CHubDialogs::~CHubDialogs() = default;

int CHubDialogs::Run(QDialog &p_dialog)
{
    p_dialog.setModal(true);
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
    const int first = GetParaIndex(p_firstGuid);
    const int last = GetParaIndex(p_lastGuid);
    if (first < 0 || last < first)
        return false;
    return EditParameters(ManualParaTable, first, last);
}

CHubDialogs::FileChoice CHubDialogs::runFileDialog(CFileDialogFrame &p_dialog)
{
    FileChoice choice;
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
