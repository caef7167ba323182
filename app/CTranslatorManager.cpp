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

QString CTranslatorManager::TranslationFile(int p_language)
{
    switch (p_language) {
    case 0:
        return "lang_zh.qm";
    case 2:
        return "lang_sp.qm";
    case 3:
        return "lang_rs.qm";
    default:
        return QString();
    }
}

QString CTranslatorManager::ToolkitTranslationFile(int p_language)
{
    switch (p_language) {
    case 0:
        return "qtbase_zh_CN.qm";
    case 2:
        return "qtbase_es.qm";
    case 3:
        return "qtbase_ru.qm";
    default:
        return QString();
    }
}

void CTranslatorManager::LoadLanguage()
{
    const int language = GetSysParaExt()->m_softwareLanguage;
    const QString file = TranslationFile(language);
    if (file.isEmpty())
        return;
    if (!installTranslation(file, GetLangDir()))
        return;
    installTranslation(ToolkitTranslationFile(language), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    UseLanguageFont(language);
}

bool CTranslatorManager::installTranslation(const QString &p_file, const QString &p_folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(p_file, p_folder)) {
        // The operator chose a language and sees English: the log says why.
        CSysLogger::Write(QCoreApplication::translate("CTranslatorManager",
                                                      "The translation %1 is missing or damaged; "
                                                      "the texts stay in English")
                              .arg(QDir(p_folder).filePath(p_file)));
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
