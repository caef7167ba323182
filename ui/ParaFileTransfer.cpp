/*
 * Runs the modal file dialogs and yes/no questions around parameter import and export. Both
 * choosers hand their dialog to one helper that reduces the outcome to a single path; no parameter
 * file is read or written here. Choosing an export name does not add the suffix: IniExportPath is
 * a separate step on the chosen path.
 */
#include "ParaFileTransfer.h"

#include "COpenFileDlg.h"
#include "CSaveFileDlg.h"
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QObject>

namespace {

QString IniNameFilter()
{
    return QObject::tr("ini files (*.ini)");
}

QString OneChosen(CFileDialogFrame &p_dialog)
{
    p_dialog.setModal(true);
    if (p_dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = p_dialog.SelectedFiles();
    return files.size() == 1 ? files.first() : QString();
}

} // namespace

// An empty path would become ".ini", so a cancelled choice must be caught before this call;
// "a.INI" stays, "a.txt" becomes "a.txt.ini".
QString IniExportPath(const QString &p_chosen)
{
    return p_chosen.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) ? p_chosen : p_chosen + ".ini";
}

QString ChooseIniImportFile()
{
    COpenFileDlg dialog(IniNameFilter(), "LastImportDir");
    return OneChosen(dialog);
}

QString ChooseIniExportFile()
{
    CSaveFileDlg dialog(IniNameFilter(), "LastExportDir", false);
    return OneChosen(dialog);
}

bool AnswerSaveChanges()
{
    return AnswerIsYes(QObject::tr("Save current changed parameters?"));
}

bool AnswerOverwriteParameters()
{
    return AnswerIsYes(QObject::tr("The current parameters will be overwritten, continue?"));
}
