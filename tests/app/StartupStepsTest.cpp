/*
 * Checks the steps a start of the program takes one by one: the look, the language with its font,
 * the log line for a translation that cannot be loaded, and the Modbus server. Each case writes
 * the live parameters it depends on, calls the startup function and reads the outcome from the
 * application object, the log, the recorded boxes or the port. The parameters, the translators and
 * the style sheet belong to the whole process. The translation fixtures therefore undo their
 * translators and font, while the parameters are simply set again by the next case that needs
 * them.
 */
#include "AppFolder.h"
#include "Server/TQModbusServer.h"
#include "Tools/SysLogger.h"
#include "app/CTranslatorManager.h"
#include "app/StartupSequence.h"
#include "params/ParaLiveValues.h"
#include "platform/LabelFont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

// A file that cannot be opened gives empty text, not a failure, so the caller has to rule that out
// itself.
static QString fileText(const QString &p_path)
{
    QFile file(p_path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(file.readAll());
}

struct ThemeCase
{
    int theme;
    const char *styleSheet;
};

class ApplyStyleSheetTest : public ::testing::TestWithParam<ThemeCase>
{
};

TEST_P(ApplyStyleSheetTest, ThemeZeroIsBlackAnyOtherValueWhite)
{
    // Resource paths are relative to the application folder.
    QDir::setCurrent(PELMORA_APP_DIR);
    GetSysParaExt()->m_themeColor = GetParam().theme;
    ApplyStyleSheet(*qApp);
    const QString expected = fileText(QString("Resources/QSS/") + GetParam().styleSheet);
    // A missing sheet would leave both sides of the comparison empty and let it pass.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(qApp->styleSheet(), expected);
}

INSTANTIATE_TEST_SUITE_P(Themes, ApplyStyleSheetTest,
                         ::testing::Values(ThemeCase{0, "Vorlan-Black.qss"},
                                           ThemeCase{1, "Vorlan-White.qss"},
                                           ThemeCase{7, "Vorlan-White.qss"}),
                         [](const auto &p_case) {
                             // The number keeps the names apart, as gtest refuses two cases of the
                             // same name.
                             return "Theme" + std::to_string(p_case.param.theme);
                         });

TEST(ApplyStyleSheet, MissingFileGivesTheDefaultLook)
{
    // The sheet is looked up from the current folder, so an empty one makes it missing.
    QTemporaryDir emptyFolder;
    QDir::setCurrent(emptyFolder.path());
    // Set beforehand, so that an empty sheet afterwards proves the call cleared it and not that
    // none was ever set.
    qApp->setStyleSheet("QWidget { color: red; }");
    GetSysParaExt()->m_themeColor = 0;
    ApplyStyleSheet(*qApp);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

// This is also the lookup key: the toolkit finds a translation by its exact source text, so a
// change of wording has to be made here and in the translations alike.
static const char ModbusText[] =
    "Listening port %1 is occupied, now reset the modbus interface to enable status";

struct LanguageCase
{
    // 0 is Chinese, 1 English, 2 Spanish and 3 Russian; 7, outside these, is expected to give
    // English.
    int language;
    const char *translation; // null: the English source text
    const char *yes;         // the toolkit's standard Yes button
};

// The translators a case installed are removed after it, so that every case
// starts with the English source texts whatever ran before it.
class TranslationTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        QApplication::setFont(m_font);
        // Finds the translators whose parent is the application, directly or through other
        // objects. The list is the loop's own, so deleting its members does not disturb it.
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // The application's font before the case, put back after it.
    const QFont m_font = QApplication::font();
};

// The translations of the build are put beside the test program.
class LoadLanguageTest : public TranslationTest, public ::testing::WithParamInterface<LanguageCase>
{
protected:
    void SetUp() override
    {
        const QString folder = CTranslatorManager::GetLangDir(); // created on the way
        for (const char *file : {"lang_zh.qm", "lang_sp.qm", "lang_rs.qm"}) {
            // QFile::copy does not overwrite and fails on an existing file, so what an earlier
            // case left goes first.
            QFile::remove(folder + '/' + file);
            ASSERT_TRUE(QFile::copy(PELMORA_APP_DIR "/Resources/Lang/" + QString(file),
                                    folder + '/' + file));
        }
    }
};

TEST_P(LoadLanguageTest, LanguageParameterChoosesTheTranslation)
{
    GetSysParaExt()->m_softwareLanguage = GetParam().language;
    CTranslatorManager::LoadLanguage();
    const QString shown = QCoreApplication::translate("QObject", ModbusText);
    // With no translation installed, translate returns the source text itself.
    EXPECT_EQ(shown, GetParam().translation ? QString(GetParam().translation) : ModbusText);
    // The toolkit's own texts, such as a question's buttons, in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString(GetParam().yes));
    // Chinese is drawn in the CJK font, at the size the texts had.
    const QFont font = QApplication::font();
    // Compares two conditions, so it also fails when a language other than Chinese gets the CJK
    // font.
    EXPECT_EQ(font.family() == LabelFontName(), GetParam().language == 0) << font.family().toStdString();
    EXPECT_EQ(font.pointSizeF(), m_font.pointSizeF());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LoadLanguageTest,
    ::testing::Values(
        LanguageCase{0, "监听端口 %1 已被占用，现已重置 Modbus 接口的启用状态", "是(&Y)"},
        LanguageCase{1, nullptr, "&Yes"},
        LanguageCase{2,
                     "El puerto de escucha %1 está ocupado; se restablece el estado de "
                     "activación de la interfaz Modbus",
                     "&Sí"},
        LanguageCase{3,
                     "Порт прослушивания %1 занят, состояние включения интерфейса Modbus "
                     "сброшено",
                     "&Да"},
        LanguageCase{7, nullptr, "&Yes"}),
    [](const auto &p_case) { return "Language" + std::to_string(p_case.param.language); });

TEST_F(TranslationTest, MissingFolderIsCreatedAndTheTextsStayEnglish)
{
    // GetLangDir makes the folder when asked for it, so the removal has to come after that call.
    QDir(CTranslatorManager::GetLangDir()).removeRecursively();
    GetSysParaExt()->m_softwareLanguage = 2;
    CTranslatorManager::LoadLanguage();
    // The path is spelled out because asking GetLangDir here would create the folder and hide that
    // LoadLanguage had not.
    EXPECT_TRUE(QDir(QCoreApplication::applicationDirPath() + "/Resources/Lang").exists());
    EXPECT_EQ(QCoreApplication::translate("QObject", ModbusText), ModbusText);
}

struct UnusableTranslationCase
{
    const char *name;
    QByteArray content; // written as the chosen language's file; null: no file
};

// A chosen translation that cannot be loaded leaves the English texts and
// names its file in the day's log.
class UnusableTranslationTest : public TranslationTest,
                                public ::testing::WithParamInterface<UnusableTranslationCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_logFolder.isValid());
        CSysLogger::Init(m_logFolder.path(), "day.log");
    }
    // The base version has to be called by name, as this override replaces it; otherwise the
    // translators and the font would carry over into the next case.
    void TearDown() override
    {
        CSysLogger::Close();
        TranslationTest::TearDown();
    }

    // Reads the file while the logger is still open, so a line counts only once it has been
    // written out. A log that cannot be opened gives no lines, which fails a check for one.
    static QStringList LogLinesWith(const QString &p_text)
    {
        QFile log(CSysLogger::GetLogFilePath());
        QStringList lines;
        if (log.open(QIODevice::ReadOnly))
            for (const QString &line : QString::fromLocal8Bit(log.readAll()).split("\r\n"))
                if (line.contains(p_text))
                    lines << line;
        return lines;
    }

    // A new folder for each case keeps earlier lines out of the count. It is removed with the
    // fixture, after TearDown has closed the log.
    QTemporaryDir m_logFolder;
};

// The build's translation one byte short: its last block ends past the file.
static QByteArray truncatedTranslation()
{
    // Runs while gtest gathers the parameters, before any SetUp, and so reads the build's own file
    // and not the copy beside the test program.
    QFile built(PELMORA_APP_DIR "/Resources/Lang/lang_rs.qm");
    built.open(QIODevice::ReadOnly);
    return built.readAll().chopped(1);
}

TEST_P(UnusableTranslationTest, TextsStayEnglishAndTheLogNamesTheFile)
{
    const QString path = CTranslatorManager::GetLangDir() + "/lang_rs.qm";
    // A good file left by another case would otherwise be loaded in the "Missing" case.
    QFile::remove(path);
    // Null and empty differ here: an empty but non-null content would still write a file, of no
    // bytes.
    if (!GetParam().content.isNull()) {
        // The file closes at the end of this block, so its bytes are on disk before LoadLanguage
        // reads them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    GetSysParaExt()->m_softwareLanguage = 3;
    CTranslatorManager::LoadLanguage();
    EXPECT_EQ(QCoreApplication::translate("QObject", ModbusText), ModbusText);
    EXPECT_EQ(LogLinesWith(path).size(), 1);
    QFile::remove(path);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableTranslationTest,
    ::testing::Values(UnusableTranslationCase{"Missing", QByteArray()},
                      UnusableTranslationCase{"NotATranslation", QByteArray("not a translation file")},
                      UnusableTranslationCase{"Truncated", truncatedTranslation()}),
    [](const auto &p_case) { return std::string(p_case.param.name); });

// The answers to modal boxes and the boxes shown go through the test hooks.
class StartModbusServerTest : public ::testing::Test
{
protected:
    // Each case has a hook folder of its own, so the boxes it reads are not those of an earlier
    // case.
    void SetUp() override { qputenv("PELMORA_TEST_HOOKS", m_hooks.path().toLocal8Bit()); }

    QStringList Boxes() const { return ReadLines(m_hooks.filePath("boxes.txt")); }

    // Tries to listen on the port itself; the probe closes on return and leaves the port as it
    // was.
    static bool PortIsFree(quint16 p_port)
    {
        QTcpServer probe;
        return probe.listen(QHostAddress::Any, p_port);
    }

    QTemporaryDir m_hooks;
    TQModbusServer m_server;
};

TEST_F(StartModbusServerTest, BusyPortAsksAndSwitchesTheInterfaceOffForThisRun)
{
    QTcpServer occupant;
    // Port 0 lets the system pick a free one, which the occupant then holds to the end of the
    // case.
    ASSERT_TRUE(occupant.listen(QHostAddress::Any, 0));
    GetHardPara()->m_enableModbusInterface = true;
    GetHardPara()->m_modbusInterfacePort = occupant.serverPort();
    StartModbusServer(m_server);
    // The port takes the place of %1: for 40001 the line reads "Listening port 40001 is occupied,
    // ...". The text is English as long as no translator is installed.
    EXPECT_EQ(Boxes(), QStringList{'\t' + QString(ModbusText).arg(occupant.serverPort())});
    EXPECT_FALSE(GetHardPara()->m_enableModbusInterface);
}

TEST_F(StartModbusServerTest, FreePortIsListenedOnUntilTheServerStops)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::Any, 0));
    // Read before the close, since a server that no longer listens reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    GetHardPara()->m_enableModbusInterface = true;
    GetHardPara()->m_modbusInterfacePort = port;
    StartModbusServer(m_server);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_TRUE(GetHardPara()->m_enableModbusInterface);
    EXPECT_FALSE(PortIsFree(port));
    // A second start on the same port has to succeed without disturbing the first.
    EXPECT_TRUE(m_server.startServer(port)); // already listening
    m_server.stopServer();
    EXPECT_TRUE(PortIsFree(port));
}

TEST_F(StartModbusServerTest, DisabledInterfaceStartsNoServer)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::Any, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    GetHardPara()->m_enableModbusInterface = false;
    // A usable port, so that a server started in spite of the flag would occupy it and fail the
    // check below.
    GetHardPara()->m_modbusInterfacePort = port;
    StartModbusServer(m_server);
    EXPECT_TRUE(PortIsFree(port));
    EXPECT_TRUE(Boxes().isEmpty());
}
