#pragma once

#include "app/CTranslatorManager.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

// One of the program's languages (0 Chinese, 1 English, 2 Spanish, 3
// Russian) for the scope, as the program starts in it: its own translation,
// then the toolkit's (the file dialog's texts, the places' names, the
// dates), and the language's font.  The suite defines PELMORA_APP_DIR, the
// application folder whose "Resources/Lang" holds the built translations.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(int p_language) : m_font(QApplication::font())
    {
        const QString program = CTranslatorManager::TranslationFile(p_language);
        if (!program.isEmpty()) {
            m_loaded = m_program.load(program, PELMORA_APP_DIR "/Resources/Lang") &&
                       m_toolkit.load(CTranslatorManager::ToolkitTranslationFile(p_language),
                                      QLibraryInfo::location(QLibraryInfo::TranslationsPath));
            QCoreApplication::installTranslator(&m_program);
            QCoreApplication::installTranslator(&m_toolkit);
        }
        CTranslatorManager::UseLanguageFont(p_language);
    }
    ~ScopedLanguage()
    {
        QCoreApplication::removeTranslator(&m_toolkit);
        QCoreApplication::removeTranslator(&m_program);
        QApplication::setFont(m_font);
    }
    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;

    // Whether both translations were found (English needs none).
    bool Loaded() const { return m_loaded; }

private:
    QFont m_font;
    QTranslator m_program;
    QTranslator m_toolkit;
    bool m_loaded = true;
};
