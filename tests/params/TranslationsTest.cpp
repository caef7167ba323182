// Every text the program shows has a finished translation in each of the
// three translation sources, and the build's ".qm" files give it: the
// parameter catalogue's keys, options and units through the translator, as the
// parameter pages ask for them, and every text lupdate extracts from the ".ts"
// files themselves.

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const QString LangDir = PELMORA_SOURCE_DIR "/Resources/Lang/";

struct Message
{
    QString translation;
    bool finished = false;
};

// (context, source) of every message of a ".ts" file.
using Messages = QMap<QPair<QString, QString>, Message>;

Messages ReadTs(const QString &p_path)
{
    QFile file(p_path);
    Messages messages;
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            messages[{context, source}] = {xml.readElementText(), !unfinished};
        }
    }
    return messages;
}

// The texts the glossary keeps untranslated in the language's column (1
// Chinese, 2 Spanish, 3 Russian).
QSet<QString> KeptTexts(int p_column)
{
    QFile file(LangDir + "glossary.tsv");
    QSet<QString> kept;
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        const QStringList fields = QString(line).replace("\\n", "\n").split('\t');
        if (!line.startsWith('#') && fields.size() == 4 && fields[p_column] == "=")
            kept.insert(fields[0]);
    }
    return kept;
}

// A term the glossary settles for every entry: where the English text holds
// the term, the translation holds the language's words for it.
struct SettledTerm
{
    QString english;
    QRegularExpression inSource;
    QString words;
    QRegularExpression inTranslation;
};

// Words as a pattern: any case, a "*" standing for a changing ending and a
// blank for any run of blanks; whole words where the script parts words by
// blanks (Chinese does not).
QRegularExpression WordsPattern(const QString &p_words, bool p_wholeWords)
{
    QStringList parts;
    for (const QString &part : p_words.split('*'))
        parts << QRegularExpression::escape(part).replace("\\ ", "\\s+");
    const QString pattern = parts.join("\\w*");
    return QRegularExpression(p_wholeWords ? "(?<![\\w-])" + pattern + "(?![\\w-])" : pattern,
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

constexpr int ChineseColumn = 1;

// The rows of the glossary's block of settled terms in the language's
// column; "=" there stands for the English term, "-" for none.
QList<SettledTerm> SettledTerms(int p_column)
{
    QFile file(LangDir + "glossary.tsv");
    QList<SettledTerm> terms;
    if (!file.open(QIODevice::ReadOnly))
        return terms;
    bool inBlock = false, rowsSeen = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('#')) {
            if (rowsSeen)
                break;
            inBlock = inBlock || line.startsWith("# Settled terms:");
            continue;
        }
        const QStringList fields = line.split('\t');
        if (!inBlock || fields.size() != 4)
            continue;
        rowsSeen = true;
        const QString words = fields[p_column] == "=" ? fields[0] : fields[p_column];
        if (words != "-")
            terms.append({fields[0], WordsPattern(fields[0], true), words, WordsPattern(words, p_column != ChineseColumn)});
    }
    return terms;
}

bool HasLetter(const QString &p_text)
{
    for (const QChar c : p_text)
        if (c.isLetter())
            return true;
    return false;
}

QStringList Arguments(const QString &p_text)
{
    static const QRegularExpression argument("%L?\\d+");
    QStringList found;
    for (auto it = argument.globalMatch(p_text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// What the parameter pages translate, with its translation context: each
// row's key, option texts and unit.
using ContextText = QPair<QString, QString>;

QList<ContextText> CatalogueTexts(QSet<QString> *p_keys = nullptr)
{
    QList<ContextText> texts;
    const std::pair<const CParaDataInfo *, int> tables[] = {
        {ManualParaTable, ManualParaCount}, {HardParaTable, HardParaCount},
        {LayerParaTable, LayerParaCount},   {PLCParaTable, PLCParaCount},
        {CustomPLCParaTable, CustomPLCParaCount}};
    for (const auto &[table, count] : tables)
        for (int row = 0; row < count; ++row) {
            texts << ContextText("QObject", table[row].keyText) << ContextText("QObject", UnitLabel(table[row].unitCode));
            if (p_keys)
                p_keys->insert(table[row].keyText);
            for (int option = 0; option < table[row].optionCount; ++option)
                texts << ContextText(table[row].OptionContext(), table[row].OptionText(option));
        }
    QList<ContextText> distinct;
    QSet<ContextText> seen;
    for (const ContextText &text : texts)
        if (!text.second.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            distinct << text;
        }
    return distinct;
}

struct Language
{
    const char *file; // without the suffix
    int glossaryColumn;
};

class TranslationsTest : public ::testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        m_messages = ReadTs(LangDir + GetParam().file + ".ts");
        ASSERT_FALSE(m_messages.isEmpty());
        m_kept = KeptTexts(GetParam().glossaryColumn);
    }

    bool Kept(const QString &p_source) const { return !HasLetter(p_source) || m_kept.contains(p_source); }

    Messages m_messages;
    QSet<QString> m_kept;
};

TEST_P(TranslationsTest, EveryExtractedTextIsFinishedTranslatedAndKeepsItsArguments)
{
    QStringList faults;
    for (auto it = m_messages.cbegin(); it != m_messages.cend(); ++it) {
        const QString &source = it.key().second;
        const QString where = it.key().first + ": \"" + source + "\"";
        if (!it->finished || it->translation.isEmpty())
            faults << "unfinished " + where;
        else if (it->translation == source && !Kept(source))
            faults << "same as English and not in the glossary " + where;
        else if (Arguments(it->translation) != Arguments(source))
            faults << "arguments differ " + where;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << m_messages.size() << " entries:\n"
                                  << faults.mid(0, 40).join('\n').toStdString();
}

// A term reads the same on every page: mixed words for one thing, or a
// word that says the opposite to an operator, show up here.
TEST_P(TranslationsTest, EveryEntryUsesTheGlossarysSettledTerms)
{
    const QList<SettledTerm> terms = SettledTerms(GetParam().glossaryColumn);
    ASSERT_GE(terms.size(), 5) << "the glossary's block of settled terms";
    QStringList faults;
    for (const SettledTerm &term : terms) {
        ASSERT_TRUE(term.inSource.isValid() && term.inTranslation.isValid()) << term.english.toStdString();
        int uses = 0;
        for (auto it = m_messages.cbegin(); it != m_messages.cend(); ++it) {
            if (!term.inSource.match(it.key().second).hasMatch())
                continue;
            ++uses;
            if (!term.inTranslation.match(it->translation).hasMatch())
                faults << QString("\"%1\" without \"%2\": %3: \"%4\" -> \"%5\"")
                              .arg(term.english, term.words, it.key().first, it.key().second, it->translation);
        }
        EXPECT_GT(uses, 0) << "no entry holds \"" << term.english.toStdString() << "\"";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " entries:\n" << faults.mid(0, 60).join('\n').toStdString();
}

TEST_P(TranslationsTest, EveryCatalogueTextIsExtractedAndTheBuildTranslatesIt)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString(GetParam().file) + ".qm", PELMORA_APP_DIR "/Resources/Lang"));
    QStringList faults;
    QSet<QString> keys;
    for (const auto &[context, text] : CatalogueTexts(&keys)) {
        if (Kept(text))
            continue;
        const auto message = m_messages.constFind({context, text});
        const QString shown = translator.translate(context.toUtf8().constData(), text.toUtf8().constData());
        if (message == m_messages.cend())
            faults << "not extracted: " + context + " \"" + text + "\"";
        else if (shown.isEmpty() || shown != message->translation)
            faults << "not in the build's translation: \"" + text + "\"";
        // The pages split a key at its points into group title and name.
        else if (keys.contains(text) && shown.count('.') != text.count('.'))
            faults << "points of the key changed: \"" + text + "\" -> \"" + shown + "\"";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts:\n" << faults.mid(0, 40).join('\n').toStdString();
}

// "Open" and "Close" of an output's logic are its two states, which read as
// such beside the commands "Open" and "Close" of the same English words.
TEST_P(TranslationsTest, TheOutputLogicOptionsReadAsStatesNotAsTheCommands)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString(GetParam().file) + ".qm", PELMORA_APP_DIR "/Resources/Lang"));
    int rows = 0;
    for (int row = 0; row < HardParaCount; ++row) {
        const CParaDataInfo &item = HardParaTable[row];
        if (!item.keyText.endsWith("DO Logic"))
            continue;
        ++rows;
        for (int option = 0; option < item.optionCount; ++option) {
            const QString text = item.OptionText(option);
            const QString shown = translator.translate(item.OptionContext(), text.toUtf8().constData());
            EXPECT_FALSE(shown.isEmpty()) << item.keyText.toStdString() << " option " << text.toStdString();
            QStringList commands;
            for (auto it = m_messages.cbegin(); it != m_messages.cend(); ++it)
                if (it.key().second == text && it.key().first != item.OptionContext())
                    commands << it.key().first + ": " + it->translation;
            EXPECT_FALSE(commands.isEmpty()) << "the command \"" << text.toStdString() << "\"";
            for (const QString &command : commands)
                EXPECT_FALSE(command.endsWith(": " + shown)) << item.keyText.toStdString() << " reads as " << command.toStdString();
        }
    }
    EXPECT_EQ(rows, 48);
}

// Texts an operator saw in English beside translated ones: console lines
// of the run, the planner and the manual process, some of them names of the
// program's own variables, and the register tables' headers.  Each is
// extracted in its context and translated; a PLC program's name inside one
// may stay.
const ContextText ShownInEnglishOnce[] = {
    {"CTQMainService", "Manu End"},
    {"CTQMainService", "%1 TubeManuOrigin RotateCenter X %2 Z %3"},
    {"WorkPlanner", "Plan use time: %1 ms"},
    {"WorkPlanner", "curWorkPartID: %1"},
    {"CVirtualMachine", "curContourID: %1"},
    {"CVirtualMachine", "Resume Fifo(%1)"},
    {"CSimulator", "Plan Error: %1"},
    {"WorkPartTimeEstimater", "%1: Estimate Time: %2 s"},
    {"NCDispatcherEx", "Deform X: %1  Z: %2"},
    {"CZFStatusDlg", "ZF ADD"},
    {"CZFStatusDlg", "NAME"},
    {"CZFStatusDlg", "VALUE"},
};

TEST_P(TranslationsTest, TheConsoleLinesAndRegisterHeadersOnceShownInEnglishAreTranslated)
{
    QStringList faults;
    for (const auto &[context, source] : ShownInEnglishOnce) {
        const auto message = m_messages.constFind({context, source});
        if (message == m_messages.cend())
            faults << "not extracted: " + context + " \"" + source + "\"";
        else if (message->translation == source)
            faults << "kept in English: " + context + " \"" + source + "\"";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Console lines that tell the operator to press Stop: the button is named
// by the words it shows, quoted, so that the operator finds it on the panel.
const ContextText LinesNamingTheStopButton[] = {
    {"CVirtualMachine", "The motion card is lost or does not answer and has not taken the pause: the machine's motion "
                        "is not known. Use the emergency stop. The pause goes to the card as soon as it answers again. "
                        "Stop replaces it with a stop, which also waits until the card takes it; a second Stop ends "
                        "the run in the program."},
    {"CVirtualMachine", "The motion card refused the pause (result %1): the machine's motion is not known. Use the "
                        "emergency stop. The pause goes to the card again until it takes it. Stop replaces it with a "
                        "stop, which also waits until the card takes it; a second Stop ends the run in the program."},
    {"CVirtualMachine", "The motion card is lost or does not answer and has not taken the stop: the machine's motion "
                        "is not known. Use the emergency stop. The stop goes to the card as soon as it answers again; "
                        "Stop ends the run in the program."},
    {"CVirtualMachine", "The motion card refused the stop (result %1): the machine's motion is not known. Use the "
                        "emergency stop. The stop goes to the card again until it takes it; Stop ends the run in the "
                        "program."},
    {"CTQMainService", "The run is not resumed: the motion card has not taken the pause, so the machine's motion is "
                       "not known. Resume once the card has taken the pause, or use Stop."},
    {"CTQMainService", "Back and Forward are refused: the motion card has not taken the pause, so the machine's "
                       "motion is not known. Use them once the card has taken the pause, or use Stop."},
};

TEST_P(TranslationsTest, TheLinesThatSendTheOperatorToStopNameTheButtonAsItReads)
{
    const auto button = m_messages.constFind({"CManuFrame", " Stop "});
    ASSERT_NE(button, m_messages.cend()) << "the panel's Stop button";
    const QString shown = button->translation.trimmed();
    ASSERT_FALSE(shown.isEmpty());
    const QRegularExpression quoted("[\"“«]" + QRegularExpression::escape(shown) + "[\"”»]");
    QStringList faults;
    for (const auto &[context, source] : LinesNamingTheStopButton) {
        const auto message = m_messages.constFind({context, source});
        if (message == m_messages.cend())
            faults << "not extracted: " + context + " \"" + source + "\"";
        else if (!quoted.match(message->translation).hasMatch())
            faults << "without the button \"" + shown + "\": " + message->translation;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest,
                         ::testing::Values(Language{"lang_zh", 1}, Language{"lang_sp", 2}, Language{"lang_rs", 3}),
                         [](const auto &p_case) { return std::string(p_case.param.file); });

// The folders whose texts the translation sources are refreshed from, as
// scripts/update-translations.sh lists them.
QStringList TranslatedFolders()
{
    QFile script(PELMORA_SOURCE_DIR "/scripts/update-translations.sh");
    if (!script.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression list(R"(for folder in ([^;]+); do)");
    return list.match(QString::fromUtf8(script.readAll())).captured(1).split(' ', Qt::SkipEmptyParts);
}

// A line for the console is a text of tr or translate: one written out as a
// bare string, or a QString of one, reached the operator in English beside
// the translated lines.  The calls looked at are the message sink's and those
// of the program's ways to it.
TEST(ConsoleLines, EveryLineForTheConsoleIsATranslatableText)
{
    static const QRegularExpression bareText(
        R"(\b(OutputMsg|PostConsoleLine|ReportLine|PlannerMessage|PostMeasure|PostWarning|PostTrace|)"
        R"(reportFailure|ReportQueued|ReportNotWritten|ReportIgesFailure|trace|Log)\s*\()"
        R"(\s*(QString(Literal)?\s*\(\s*)?"[^"]*[A-Za-z][^"]*")");
    const QStringList folders = TranslatedFolders();
    ASSERT_GE(folders.size(), 10) << "the folders of scripts/update-translations.sh";
    QStringList found;
    int sources = 0;
    for (const QString &folder : folders) {
        QDirIterator files(QStringLiteral(PELMORA_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            ++sources;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = bareText.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch call = it.next();
                found << QString("%1:%2: %3")
                             .arg(QDir(PELMORA_SOURCE_DIR).relativeFilePath(file.fileName()))
                             .arg(text.left(call.capturedStart()).count('\n') + 1)
                             .arg(call.captured().simplified());
            }
        }
    }
    EXPECT_GT(sources, 100);
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

// Russian writes its units in its own letters ("мм", "мс", "Гц", "с"), in
// the units the pages show and inside every sentence (a time in seconds
// beside one in milliseconds): no Russian translation holds an English unit.
TEST(RussianTranslation, WritesEveryUnitInRussianLetters)
{
    const Messages messages = ReadTs(LangDir + "lang_rs.ts");
    ASSERT_FALSE(messages.isEmpty());
    static const QRegularExpression englishUnit(R"((^|[^A-Za-z])(\d*)(mm|ms|us|Hz|s)(/s\d?)?($|[^A-Za-z]))");
    QStringList found;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        if (englishUnit.match(it->translation).hasMatch())
            found << it.key().first + ": \"" + it.key().second + "\" -> \"" + it->translation + "\"";
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

} // namespace
