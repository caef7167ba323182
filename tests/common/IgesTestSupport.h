#pragma once

// IGES parts for the tests, modelled and written by the modelling
// library's own command interpreter (occt-draw) from the script in
// tests/data/import/iges, once per test run, into a temporary folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace iges_test {

inline QString DrawScriptDir()
{
    return QStringLiteral(PELMORA_TEST_DATA_DIR "/import/iges");
}

// Runs the interpreter on the commands; its standard output, or the reason it failed.
inline bool RunDraw(const QString &p_commands, QString &p_output)
{
    QProcess draw;
    draw.setWorkingDirectory(DrawScriptDir());
    draw.setProcessChannelMode(QProcess::MergedChannels);
    draw.start(QStringLiteral("occt-draw"), {QStringLiteral("-b"), QStringLiteral("-c"), p_commands});
    if (!draw.waitForStarted(-1)) {
        p_output = QStringLiteral("occt-draw did not start: ") + draw.errorString();
        return false;
    }
    draw.waitForFinished(-1);
    p_output = QString::fromLocal8Bit(draw.readAll());
    return draw.exitStatus() == QProcess::NormalExit && draw.exitCode() == 0;
}

// The folder of the generated parts; fails the calling test when the
// interpreter could not make them.
inline QString PartsDir()
{
    static QTemporaryDir folder;
    static bool made = false;
    static QString output;
    if (!made) {
        made = RunDraw(QStringLiteral("set outdir {%1}; source make_iges_parts.tcl; exit")
                           .arg(folder.path()),
                       output);
    }
    EXPECT_TRUE(made) << output.toStdString();
    return folder.path();
}

// A file of the given content in the folder; its path.
inline QString WrittenFile(const QTemporaryDir &p_folder, const char *p_name,
                           const QByteArray &p_content)
{
    const QString path = p_folder.filePath(QString::fromLatin1(p_name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(p_content);
    return path;
}

inline QString PartPath(const QString &p_name)
{
    return PartsDir() + QStringLiteral("/") + p_name + QStringLiteral(".igs");
}

// Reads a written file back with the interpreter's own IGES reader and checks
// the shape; the interpreter's report.
inline QString ReadBackAndCheck(const QString &p_path)
{
    QString output;
    RunDraw(QStringLiteral("pload MODELING DATAEXCHANGE; igesbrep {%1} back *; "
                           "puts \"NB [nbshapes back]\"; puts \"CHECK [checkshape back]\"; exit")
                .arg(p_path),
            output);
    return output;
}

} // namespace iges_test
