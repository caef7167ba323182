#pragma once

#include <QString>
#include <QVariant>

// Settings that no parameter dialog shows, kept in flat INI files and read key
// by key with the caller's default.  Each call opens the file, reads or writes
// one key and closes it; nothing is cached.  A missing file or key gives the
// default.

// "SysConfig.ini" and "TestConfig.ini" in the installed "Config" folder.
QVariant ReadSysConfig(const QString &p_key, const QVariant &p_default);
QVariant ReadTestConfig(const QString &p_key, const QVariant &p_default);

// "SoftConfig.ini" in the "Resources" folder beside the program.
QVariant ReadSoftConfig(const QString &p_key, const QVariant &p_default);

// "UIConfig.ini" in the per-user "Hard" folder.  The write is flushed at once;
// it returns false, and tells the operator, when the file could not be written.
QVariant ReadUIConfig(const QString &p_key, const QVariant &p_default);
bool WriteUIConfig(const QString &p_key, const QVariant &p_value);

// Single keys of the per-user "ParaPLC.ini".
QVariant ReadPLCConfig(const QString &p_key, const QVariant &p_default);
bool WritePLCConfig(const QString &p_key, const QVariant &p_value);
