#include "DesktopOpener.h"

#include "DetachedStart.h"

#include <QStandardPaths>

#include <cerrno>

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

// The program's file: a name without a folder is looked up on the search
// path here, before the start forks; empty when there is none.
static QString openerFile(const QString &p_program)
{
    return p_program.contains('/') ? p_program : QStandardPaths::findExecutable(p_program);
}

static bool notStarted(const QString &p_program, int p_error, QString *p_reason)
{
    if (p_reason)
        *p_reason = QStringLiteral("%1: %2").arg(p_program, qt_error_string(p_error));
    return false;
}

bool OpenWithDesktop(const QString &p_path, QString *p_reason)
{
    const QString program = DesktopOpenerProgram();
    const QString file = openerFile(program);
    if (file.isEmpty())
        return notStarted(program, ENOENT, p_reason);
    return StartDetachedInItsOwnSession(file, {p_path}) > 0 || notStarted(program, errno, p_reason);
}
