#pragma once

// The main window on a screen of its own width (a child of the suite's
// executable on a private X server, PrivateScreen.h) in each of the
// program's languages and looks.

#include "WindowFixture.h"
#include "WaitForExposed.h"

#include "PrivateScreen.h"
#include "ScreenshotCheck.h"
#include "TextFitCheck.h"
#include "app/CTranslatorManager.h"
#include "ui/AccessLevel.h"
#include "widgets/UiHelpers.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFile>
#include <QTranslator>

#include <functional>

struct Language
{
    int setting; // "Software.Software Language"
    const char *name;
};

// The program's languages, English (the sources' own) first.
inline const Language EveryLanguage[] = {{1, "English"}, {0, "Chinese"}, {2, "Spanish"}, {3, "Russian"}};

// The disabled cases that a case of the suite runs on a screen of a width
// (RunOnScreen), in the width they are given.
class TranslatedOnScreen : public WindowTest
{
protected:
    void SetUp() override
    {
        width = qEnvironmentVariableIntValue(ScreenWidthVariable);
        ASSERT_GT(width, 0) << "run only on a screen of its own, by the case that names it";
        ASSERT_EQ(DesktopWidth(), width);
        savedLevel = UserAccessLevel;
        // The machine dialog's pages of the highest level: the most texts.
        UserAccessLevel = 2;
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        UserAccessLevel = savedLevel;
    }

    // The picture and the findings of one window, with what it is named by.
    void Check(QWidget &p_window, const QString &p_reference, const QList<const QWidget *> &p_skip = {})
    {
        SCOPED_TRACE(p_reference.toStdString());
        ASSERT_TRUE(WaitForExposed(&p_window));
        const QStringList findings = TextFitFindings(p_window, p_skip);
        EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
        EXPECT_TRUE(MatchesReferenceScreenshot(p_window, p_reference));
    }

    // The style sheet p_sheet of the program's look applied, and the main
    // window built on the whole screen and shown.
    void ShowWindowInTheLook(const char *p_sheet)
    {
        QFile sheet(QString(PELMORA_SOURCE_DIR) + "/Resources/QSS/" + p_sheet);
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        BuildWindow();
        window->setGeometry(QApplication::desktop()->geometry());
        window->show();
    }

    // For each language its translation installed (English none), the look
    // pinned with the language's font, and the main window shown with the
    // style sheet p_sheet for p_check; the window, the hub, the sheet and the
    // translation go after it.
    template <typename Languages>
    void InEachLanguage(const Languages &p_languages, const char *p_sheet,
                        const std::function<void(const Language &, const QTranslator &)> &p_check)
    {
        for (const Language &language : p_languages) {
            SCOPED_TRACE(language.name);
            QTranslator translator;
            const QString file = CTranslatorManager::TranslationFile(language.setting);
            // English is the sources' own: it has no translation to load.
            if (!file.isEmpty()) {
                ASSERT_TRUE(translator.load(file, PELMORA_APP_DIR "/Resources/Lang"));
                QCoreApplication::installTranslator(&translator);
            }
            {
                PinnedScreenshotLook look;
                CTranslatorManager::UseLanguageFont(language.setting);
                ShowWindowInTheLook(p_sheet);
                if (!HasFatalFailure())
                    p_check(language, translator);
                window.reset();
                hub.reset();
                qApp->setStyleSheet(QString());
            }
            QCoreApplication::removeTranslator(&translator);
        }
    }

    // What the window's check leaves out: the view's buttons, which float
    // over its left edge on purpose.
    static QList<const QWidget *> NotChecked(const VorlanMainWindow &p_window)
    {
        QList<const QWidget *> widgets;
        for (const QWidget *button : p_window.findChildren<QWidget *>("ViewToolBtn"))
            widgets << button;
        return widgets;
    }

    int width = 0;
    int savedLevel = 0;
};
