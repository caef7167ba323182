// Writes the installed copies of the parameter files ("Hard" and "Layer"
// below the given folder) from the catalogue's default texts, so that the
// files delivered beside the program always match the catalogue.

#include "params/ParaCatalogue.h"
#include "params/ParaFileNames.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct TableFile
{
    const CParaDataInfo *table;
    int count;
    QString path;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Config folder>\n", argv[0]);
        return 2;
    }
    const QString configDir = QString::fromLocal8Bit(argv[1]);
    const QString hardDir = configDir + QLatin1String("/Hard");
    const QString layerDir = configDir + QLatin1String("/Layer");
    if (!QDir().mkpath(hardDir) || !QDir().mkpath(layerDir)) {
        std::fprintf(stderr, "cannot create the folders below %s\n", argv[1]);
        return 1;
    }

    BuildManualParaIndex();
    BuildHardParaIndex();

    QList<TableFile> files = {
        {ManualParaTable, ManualParaCount, hardDir + QLatin1String(ManualParaFileName)},
        {HardParaTable, HardParaCount, hardDir + QLatin1String(HardParaFileName)},
        {PLCParaTable, PLCParaCount, hardDir + QLatin1String(PLCParaFileName)},
        {CustomPLCParaTable, CustomPLCParaCount, hardDir + QLatin1String(CustomPLCParaFileName)},
    };
    for (int layer = 0; layer < LayerCount; ++layer) {
        files.append({GetLayerParaTableOf(layer), LayerParaCount,
                      layerDir + QLatin1String(LayerParaFilePrefix) + QString::number(layer) +
                          QLatin1String(".ini")});
    }

    // Reading a file that does not exist gives every entry its default text.
    const QTemporaryDir emptyDir;
    const QString noFile = emptyDir.path() + QLatin1String("/none.ini");
    for (const TableFile &file : files) {
        QFile::remove(file.path);
        ReadParaTable(file.table, file.count - 1, noFile);
        if (!WriteParaTable(file.table, file.count - 1, file.path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.path));
            return 1;
        }
    }
    return 0;
}
