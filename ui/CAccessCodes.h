#pragma once

#include <QString>

// The five access codes, kept in the system settings ("SysConfig.ini", keys
// "AccessCodes/Code1" to "AccessCodes/Code5") as salted hashes, never in
// clear: "<level>$<iterations>$<salt>$<key>", the key being PBKDF2 with
// HMAC-SHA256 of the code (salt and key in hexadecimal).  A key that is not
// set holds the code the machine is delivered with.
class CAccessCodes
{
public:
    enum { CodeCount = 5 };

    // The level of the first code (Code1 first) the text equals exactly, 0
    // when none does.
    static int LevelOf(const QString &p_text);

    // The stored form of a code for a level, with a new random salt.
    static QString StoredForm(int p_level, const QString &p_code);

    // "AccessCodes/Code<n>", n from 1.
    static QString SettingsKey(int p_number);
};
