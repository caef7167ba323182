#pragma once

#include "params/ParaCatalogue.h"
#include "params/ParaDirs.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Helpers of the parameter store tests: entries by GUID, their live values and
// the files of both roots.

inline const CParaDataInfo *EntryOf(const CParaDataInfo *p_table, int p_count,
                                    const QString &p_guid)
{
    for (int i = 0; i < p_count; ++i) {
        if (p_table[i].guid == p_guid)
            return &p_table[i];
    }
    ADD_FAILURE() << "no entry " << p_guid.toStdString();
    return nullptr;
}

template <typename T> T &Live(const CParaDataInfo *p_entry)
{
    return *static_cast<T *>(p_entry->valuePtr);
}

inline bool HasTextForm(int p_typeCode)
{
    switch (p_typeCode) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 21:
    case 23:
    case 25:
        return true;
    default:
        return false;
    }
}

// The live value of an entry as text, by its type code.
inline QString LiveText(const CParaDataInfo &p_entry)
{
    switch (p_entry.typeCode) {
    case 1:
    case 9:
    case 23:
        return QString::number(Live<int>(&p_entry));
    case 3:
    case 5:
        return QString::number(Live<double>(&p_entry), 'g', 17);
    case 11:
        return Live<bool>(&p_entry) ? "true" : "false";
    default:
        return Live<QString>(&p_entry);
    }
}

// Every table back to its defaults: a file that does not exist reads as empty.
inline void ResetAllToDefaults()
{
    const QString none = QDir::tempPath() + "/pelmora-no-such-file.ini";
    ReadParaTable(HardParaTable, HardParaCount - 1, none);
    ReadParaTable(ManualParaTable, ManualParaCount - 1, none);
    ReadParaTable(PLCParaTable, PLCParaCount - 1, none);
    ReadParaTable(CustomPLCParaTable, CustomPLCParaCount - 1, none);
    for (int layer = 0; layer < LayerCount; ++layer)
        ReadParaTable(GetLayerParaTableOf(layer), LayerParaCount - 1, none);
}

inline QString UserHardFile(const char *p_name)
{
    return GetUserConfigDir() + "/Hard/" + p_name;
}

inline QString AppHardFile(const char *p_name)
{
    return GetAppConfigDir() + "/Hard/" + p_name;
}

inline QString UserLayerFile(int p_layer)
{
    return GetUserConfigDir() + QString("/Layer/ParaLayer%1.ini").arg(p_layer);
}

inline QString AppLayerFile(int p_layer)
{
    return GetAppConfigDir() + QString("/Layer/ParaLayer%1.ini").arg(p_layer);
}

inline QString IniValue(const QString &p_path, const QString &p_guid)
{
    return QSettings(p_path, QSettings::IniFormat).value(p_guid).toString();
}

// Each test starts with empty per-user and installed folders and the defaults
// in every live value.
class ParaStoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildManualParaIndex();
        BuildHardParaIndex();
        ClearFolders();
        ResetAllToDefaults();
    }
    void TearDown() override
    {
        ClearFolders();
        ResetAllToDefaults();
    }
    static void ClearFolders()
    {
        QDir(GetUserConfigDir()).removeRecursively();
        QDir(GetAppConfigDir() + "/Hard").removeRecursively();
        QDir(GetAppConfigDir() + "/Layer").removeRecursively();
    }
};
