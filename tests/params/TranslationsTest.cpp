// Every text the program shows has a finished translation in each of the
// three translation sources, and the build's ".qm" files give it: the
// parameter catalogue's keys, options and units through the translator, as the
// parameter pages ask for them, and every text lupdate extracts from the ".ts"
// files themselves.

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"

#include <QCoreApplication>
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

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest,
                         ::testing::Values(Language{"lang_zh", 1}, Language{"lang_sp", 2}, Language{"lang_rs", 3}),
                         [](const auto &p_case) { return std::string(p_case.param.file); });

} // namespace
