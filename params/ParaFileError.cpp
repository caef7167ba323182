/*
 * Turns file and value problems into translated messages for the operator. The public functions
 * fill the markers of a fixed text and pass it to reportError(), the one place that hands it to
 * the system messenger. Paths are shown with the platform's own separators.
 */
#include "ParaFileError.h"

#include "Tools/SysMessenger.h"

#include <QCoreApplication>
#include <QDir>

static void reportError(const QString &p_text)
{
    CSysMessenger::GetInstance()->OutputMsg(p_text, Qt::red, false, true);
}

void ReportParaFileWriteError(const QString &p_path)
{
    reportError(QCoreApplication::translate("QObject", "Cannot write the file %1")
                    .arg(QDir::toNativeSeparators(p_path)));
}

void ReportDamagedParaFile(const QString &p_path, int p_fallenBack, const QString &p_copyPath)
{
    reportError(QCoreApplication::translate(
                    "QObject", "The file %1 is damaged: %2 values fell back to their defaults. "
                               "The file as it was found is kept as %3")
                    .arg(QDir::toNativeSeparators(p_path))
                    .arg(p_fallenBack)
                    .arg(QDir::toNativeSeparators(p_copyPath)));
}

void ReportParaValueLimited(const QString &p_path, const QString &p_key, const QString &p_text,
                            double p_bound)
{
    // The first call fills %1 to %3 with the key, the path and at most 40 characters of the text
    // read; %4 is left for the bound, written with up to 10 significant digits.
    reportError(QCoreApplication::translate(
                    "QObject", "%1 in the file %2: %3 lies outside its range and is set to %4")
                    .arg(p_key, QDir::toNativeSeparators(p_path), p_text.left(40))
                    .arg(p_bound, 0, 'g', 10));
}

void ReportUnreadableCustomPLCGroups(const QString &p_path)
{
    reportError(QCoreApplication::translate(
                    "QObject", "The custom PLC groups of the file %1 can not be read: no custom PLC group is loaded")
                    .arg(QDir::toNativeSeparators(p_path)));
}
