#pragma once

#include <QByteArray>
#include <QVariantMap>

// The whole text of an INI file whose keys all lie in its general section,
// in the form the settings store (QSettings, INI format) reads back: numbers
// as they are, with every digit a double needs, anything else as text
// between double quotes (a comma inside stays part of the text).  Keys are
// letters and digits.  A file that one writer writes whole and replaces at
// once is written from it directly, without the settings store's lock file
// and its merge with the file on disk.
QByteArray IniGeneralText(const QVariantMap &p_values);
