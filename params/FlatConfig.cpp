/*
 * Reads and writes single settings by joining a folder and a file name and handing the path to one
 * of two helpers. Reads go through QSettings, writes through WriteIniValues; only the two per-user
 * files have a write function.
 */
#include "FlatConfig.h"

#include "IniFileWriter.h"
#include "ParaDirs.h"
#include "ParaFileNames.h"

#include "Tools/AppDirs.h"

#include <QSettings>

static QVariant readKey(const QString &iniPath, const QString &key, const QVariant &defaultValue)
{
    // INI files store text, so a value that is found usually comes back as a string while the
    // default keeps its own type; callers should convert the result.
    QSettings settings(iniPath, QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

static bool writeKey(const QString &iniPath, const QString &key, const QVariant &value)
{
    // A list with one pair, so just this key is passed on.
    return WriteIniValues(iniPath, {{key, value}});
}

QVariant ReadSysConfig(const QString &p_key, const QVariant &p_default)
{
    return readKey(GetAppConfigDir() + QLatin1String("/SysConfig.ini"), p_key, p_default);
}

QVariant ReadTestConfig(const QString &p_key, const QVariant &p_default)
{
    return readKey(GetAppConfigDir() + QLatin1String("/TestConfig.ini"), p_key, p_default);
}

QVariant ReadSoftConfig(const QString &p_key, const QVariant &p_default)
{
    return readKey(GetResourcesDir() + QLatin1String("/SoftConfig.ini"), p_key, p_default);
}

static QString uiConfigPath()
{
    return GetUserHardDir() + QLatin1String("/UIConfig.ini");
}

QVariant ReadUIConfig(const QString &p_key, const QVariant &p_default)
{
    return readKey(uiConfigPath(), p_key, p_default);
}

bool WriteUIConfig(const QString &p_key, const QVariant &p_value)
{
    return writeKey(uiConfigPath(), p_key, p_value);
}

static QString plcConfigPath()
{
    // No separator is added here, unlike in uiConfigPath, so the constant has to bring its own.
    return GetUserHardDir() + QLatin1String(PLCParaFileName);
}

QVariant ReadPLCConfig(const QString &p_key, const QVariant &p_default)
{
    return readKey(plcConfigPath(), p_key, p_default);
}

bool WritePLCConfig(const QString &p_key, const QVariant &p_value)
{
    return writeKey(plcConfigPath(), p_key, p_value);
}
