// The window's own texts under the Chinese translation: the build's ".qm"
// file installed before the window is built, as the program does at start.

#include "WindowFixture.h"
#include "widgets/UiHelpers.h"

#include <QLabel>
#include <QTranslator>

namespace {

class WindowTranslation : public WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(translator.load("lang_zh.qm", PELMORA_APP_DIR "/Resources/Lang"));
        QCoreApplication::installTranslator(&translator);
        BuildWindow();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QCoreApplication::removeTranslator(&translator);
    }

    // The Chinese text of a source text of the window, which must differ
    // from the English one for the check to mean anything.
    QString Chinese(const char *p_source) const
    {
        const QString text = translator.translate("VorlanMainWindow", p_source);
        EXPECT_FALSE(text.isEmpty()) << p_source;
        EXPECT_NE(text, QString(p_source));
        return text;
    }

    QTranslator translator;
};

} // namespace

TEST_F(WindowTranslation, TheWindowsOwnTextsShowTranslated)
{
    auto *currentPos = window->findChild<QLabel *>("CurrentBarLabel");
    ASSERT_TRUE(currentPos);
    EXPECT_EQ(currentPos->text().toStdString(), Chinese("Current Pos").toStdString());
    const struct {
        const char *button;
        const char *source;
    } buttons[] = {{"StartTabBtn", "START"}, {"NestTabBtn", "NEST"}, {"UndoBtn", "Undo"}};
    for (const auto &b : buttons) {
        QAbstractButton *button = hub->Button(b.button);
        ASSERT_TRUE(button) << b.button;
        EXPECT_EQ(button->text().toStdString(), Chinese(b.source).toStdString()) << b.button;
    }
}

namespace {

// The window under each translation, built after the translator is
// installed, as the program does at start.
class WindowInEachLanguage : public WindowTest, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(translator.load(QString(GetParam()) + ".qm", PELMORA_APP_DIR "/Resources/Lang"));
        QCoreApplication::installTranslator(&translator);
        BuildWindow();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QCoreApplication::removeTranslator(&translator);
    }

    QTranslator translator;
};

} // namespace

// The hub's refresh names the chosen mark point on the panel's button in
// the operator's language, as the parameter page names it.
TEST_P(WindowInEachLanguage, TheMarkPointButtonNamesThePointTranslated)
{
    GetSysPara()->m_markPointIndex = 2;
    hub->updateStatusLabels();
    QAbstractButton *button = hub->Button("MarkPtIndexBtn");
    ASSERT_TRUE(button);
    const QString expected = translator.translate("QObject", "Mark Pt 3");
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_NE(expected, QString("Mark Pt 3"));
    // The panel may wrap the name onto two lines to fit it.
    EXPECT_EQ(UnwrappedText(button->text()).toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowInEachLanguage, ::testing::Values("lang_zh", "lang_sp", "lang_rs"),
                         [](const auto &p_case) { return std::string(p_case.param); });
