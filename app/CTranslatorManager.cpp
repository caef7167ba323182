/*
 * Selects the interface language at start-up and installs its translations and font. One table
 * ties a language number to the program's file and the toolkit's; a number without a row gives an
 * empty name, on which LoadLanguage stops. It reads the number from the system parameters, so
 * these must be loaded first, and the application object must exist to take the translators.
 */
#include "CTranslatorManager.h"

#include "Tools/AppDirs.h"
#include "Tools/SysLogger.h"
#include "params/ParaLiveValues.h"
#include "platform/LabelFont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

static CTranslatorManager translatorManager;

CTranslatorManager::~CTranslatorManager() = default;

CTranslatorManager *CTranslatorManager::GetInstance()
{
    return &translatorManager;
}

QString CTranslatorManager::GetLangDir()
{
    const QString folder = GetResourcesDir() + "/Lang";
    EnsureDirExists(folder);
    return folder;
}

namespace {

// The translation files of each language: the program's and the toolkit's.
struct LanguageFiles
{
    int language;
    const char *program;
    const char *toolkit;
};

constexpr LanguageFiles TranslatedLanguages[] = {
    {0, "lang_zh.qm", "qtbase_zh_CN.qm"},
    {2, "lang_sp.qm", "qtbase_es.qm"},
    {3, "lang_rs.qm", "qtbase_ru.qm"},
};

const LanguageFiles *FilesOf(int p_language)
{
    for (const LanguageFiles &files : TranslatedLanguages)
        if (files.language == p_language)
            return &files;
    // Null stands for a language without translation files, such as 1; both callers turn it into
    // an empty name.
    return nullptr;
}

} // namespace

QString CTranslatorManager::TranslationFile(int p_language)
{
    const LanguageFiles *files = FilesOf(p_language);
    return files ? QString(files->program) : QString();
}

QString CTranslatorManager::ToolkitTranslationFile(int p_language)
{
    const LanguageFiles *files = FilesOf(p_language);
    return files ? QString(files->toolkit) : QString();
}

void CTranslatorManager::LoadLanguage()
{
    const int language = GetSysParaExt()->m_softwareLanguage;
    const QString file = TranslationFile(language);
    if (file.isEmpty())
        return;
    // When the program's file fails, the toolkit's texts and the font are left alone too, so that
    // translated buttons do not appear beside English texts.
    if (!installTranslation(file, GetLangDir()))
        return;
    // The result is not needed: a missing toolkit file is logged, and the font is still set for
    // the program's translated texts. Qt searches the translator installed last first, so this one
    // is asked before the program's.
    installTranslation(ToolkitTranslationFile(language), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    UseLanguageFont(language);
}

bool CTranslatorManager::installTranslation(const QString &p_file, const QString &p_folder)
{
    // Installing does not pass ownership to Qt, and the translator must live as long as its texts
    // are used; the application as parent sees to both.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(p_file, p_folder)) {
        // The operator chose a language and sees English: the log says why.
        CSysLogger::Write(QCoreApplication::translate("CTranslatorManager",
                                                      "The translation %1 is missing or damaged; "
                                                      "the texts stay in English")
                              .arg(QDir(p_folder).filePath(p_file)));
        // Without this, the unused translator would stay a child of the application until the
        // exit.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void CTranslatorManager::UseLanguageFont(int p_language)
{
    if (p_language != 0)
        return;
    QFont font = QApplication::font();
    font.setFamily(LabelFontName());
    QApplication::setFont(font);
}
