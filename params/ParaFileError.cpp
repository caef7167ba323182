#include "ParaFileError.h"

#include "Tools/SysMessenger.h"

#include <QCoreApplication>
#include <QDir>

void ReportParaFileWriteError(const QString &p_path)
{
    const QString text = QCoreApplication::translate("QObject", "Cannot write the file %1")
                             .arg(QDir::toNativeSeparators(p_path));
    CSysMessenger::GetInstance()->OutputMsg(text, Qt::red, false, true);
}
