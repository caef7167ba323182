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
    // source texts.  The program's translation and then the toolkit's are
    // installed.  A missing or damaged translation file leaves the texts in
    // English and writes a line naming the file in the day's log.
    static void LoadLanguage();

    // The translation file of a language (0, 2 or 3); empty for English.
    static QString TranslationFile(int p_language);
    // The toolkit's own translation of a language, for its texts such as
    // the standard Yes and No buttons; empty for English.
    static QString ToolkitTranslationFile(int p_language);

    // The application font for a language's texts: Chinese in the CJK font
    // of the labels, at the size the font had.  A Latin font draws Chinese
    // through the font fallback glyph by glyph, each run of Han characters
    // in whatever font fontconfig finds first, with its own height and
    // baseline beside the Latin letters and digits of the same text.
    static void UseLanguageFont(int p_language);

private:
    // Installs the file of the folder; a missing or damaged file is logged.
    static bool installTranslation(const QString &p_file, const QString &p_folder);
};
