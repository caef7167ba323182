#include "CTranslatorManager.h"

#include "Tools/AppDirs.h"
#include "params/ParaLiveValues.h"

#include <QCoreApplication>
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

static QString translationFile(int p_language)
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

void CTranslatorManager::LoadLanguage()
{
    const QString folder = GetLangDir();
    const QString file = translationFile(GetSysParaExt()->m_softwareLanguage);
    if (file.isEmpty())
        return;
    // Installed for the rest of the run, also when the file is missing: an
    // empty translator changes no text.
    auto *translator = new QTranslator(QCoreApplication::instance());
    translator->load(file, folder);
    QCoreApplication::installTranslator(translator);
}
