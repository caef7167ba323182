#pragma once

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

using IniValues = QVector<QPair<QString, QVariant>>;

// Sets the keys of an INI file, keeping its other keys, and writes it at once.
// False, and the operator is told, when the file could not be written.
bool WriteIniValues(const QString &p_iniPath, const IniValues &p_values);
