#pragma once

#include <QString>

// Installs the translation of the user interface that the machine parameter
// "Software.Software Language" chooses; a change takes effect at the next start.
class CTranslatorManager
{
public:
    virtual ~CTranslatorManager();

    static CTranslatorManager *GetInstance();

    // The folder of the translation files, created when missing.
    static QString GetLangDir();

    // 0 Chinese, 2 Spanish, 3 Russian; 1 and any other value keep the English
    // source texts.  A missing or damaged translation file leaves the texts in
    // English and writes a line naming the file in the day's log.
    static void LoadLanguage();
};
