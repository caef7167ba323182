#include "DesktopOpener.h"

#include <QProcess>

static QString &openerProgram()
{
    static QString program;
    return program;
}

void SetDesktopOpenerProgram(const QString &p_program)
{
    openerProgram() = p_program;
}

QString DesktopOpenerProgram()
{
    return openerProgram().isEmpty() ? QStringLiteral("xdg-open") : openerProgram();
}

bool OpenWithDesktop(const QString &p_path, QString *p_reason)
{
    QProcess opener;
    opener.setProgram(DesktopOpenerProgram());
    opener.setArguments({p_path});
    opener.setStandardInputFile(QProcess::nullDevice());
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    if (opener.startDetached())
        return true;
    if (p_reason)
        *p_reason = opener.errorString();
    return false;
}
