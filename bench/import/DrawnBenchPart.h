#pragma once

// Parts for the import benchmarks, written by the modelling library's own
// interpreter from a script of this folder, once per script and run, into a
// temporary folder.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>

// The path of a file the script writes; the benchmark ends when the script fails.
inline QString DrawnBenchPart(const char *p_script, const QString &p_file)
{
    static std::map<std::string, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir> &folder = folders[p_script];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        const QString script = QString(PELMORA_SOURCE_DIR "/bench/import/") + p_script;
        if (QProcess::execute("occt-draw", {"-b", "-c",
                                            QString("set outdir {%1}; source {%2}; exit")
                                                .arg(folder->path(), script)}) != 0) {
            std::cerr << "the benchmark parts of " << p_script << " could not be written\n";
            std::exit(1);
        }
    }
    return folder->path() + "/" + p_file;
}
