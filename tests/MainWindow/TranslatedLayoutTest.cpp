// The window and its two parameter dialogs in Chinese and in Russian, on
// screens 1600 and 1920 pixels wide (a child of this executable on a private
// X server of each width): every text fits its widget, no two widgets lie on
// each other, and each picture matches its reference.  The dialogs keep one
// size on any screen, so each has one reference a language for both widths.
// The look is the program's: the white style sheet, Chinese in the CJK font.
// In the black look, the manual panel in each translation and the START
// page's marker of the buttons it has no room for.

#include "WindowFixture.h"
#include "WaitForExposed.h"
#include "window/CFuncFrame.h"
#include "window/RibbonItems.h"

#include "ManualPanelChecks.h"
#include "PrivateScreen.h"
#include "ScreenshotCheck.h"
#include "SquareRowDocument.h"
#include "TextFitCheck.h"
#include "Graph/TubeDocument.h"
#include "app/CTranslatorManager.h"
#include "ui/AccessLevel.h"
#include "ui/CHardParamDlg.h"
#include "ui/CLayerParamDlg.h"
#include "view/GraphService.h"
#include "widgets/UiHelpers.h"

#include <QDesktopWidget>
#include <QFile>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <functional>

namespace {

struct Language
{
    int setting; // "Software.Software Language"
    const char *name;
};

const Language Languages[] = {{0, "Chinese"}, {3, "Russian"}};

// How far a colour's grey lies from another's, 0 to 255.
int GreyDistance(QRgb p_colour, QRgb p_other)
{
    return std::abs(qGray(p_colour) - qGray(p_other));
}

// The ribbon's marker of the buttons a page has no room for stands out from
// the ribbon as the buttons' texts do: its strongest stroke lies at least
// four fifths as far from the ribbon's colour as the texts' colour.
void ExpectTheOverflowMarkerReads(const QToolBar &p_page)
{
    auto *marker = p_page.findChild<QToolButton *>("qt_toolbar_ext_button");
    ASSERT_TRUE(marker && marker->isVisible()) << "the page has more buttons than room";
    const auto *button = p_page.findChild<QToolButton *>("ToolBarBtn");
    ASSERT_TRUE(button);
    const QImage picture = marker->grab().toImage();
    // The marker's corner shows the ribbon behind it.
    const QRgb ribbon = picture.pixel(1, 1);
    int strongest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            strongest = std::max(strongest, GreyDistance(picture.pixel(x, y), ribbon));
    const int text = GreyDistance(button->palette().color(QPalette::ButtonText).rgb(), ribbon);
    EXPECT_GT(text, 100) << "the texts stand out from the ribbon";
    EXPECT_GE(strongest * 5, text * 4) << "the marker's strongest stroke lies " << strongest
                                       << " from the ribbon's grey, the texts " << text;
}

class TranslatedOnScreen : public WindowTest
{
protected:
    void SetUp() override
    {
        width = qEnvironmentVariableIntValue(ScreenWidthVariable);
        ASSERT_GT(width, 0) << "run only on a screen of its own, by the case below";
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

    // For each language the program's translation installed, the look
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
            ASSERT_TRUE(translator.load(CTranslatorManager::TranslationFile(language.setting),
                                        PELMORA_APP_DIR "/Resources/Lang"));
            QCoreApplication::installTranslator(&translator);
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

} // namespace

TEST_F(TranslatedOnScreen, DISABLED_WindowAndDialogsFitTheirTexts)
{
    GetHardPara()->m_machineType = MachineThreeChuckCutterMove;
    InEachLanguage(Languages, "Vorlan-White.qss", [this](const Language &p_language, const QTranslator &) {
        Check(*window, QString("MainWindow%1%2").arg(p_language.name).arg(width), NotChecked(*window));

        hub->GetGraphService()->SetDocument(MakeSquareRow(2, 300.0, SquareRowPitch).document);
        QTest::mouseClick(hub->Button("OptionsBtn"), Qt::LeftButton);
        QDialog *machineDialog = hub->KeptDialogOf(CHubDialogs::KeptDialog::MachineParameters);
        ASSERT_TRUE(machineDialog);
        Check(*machineDialog, QString("MachineDialog%1").arg(p_language.name));
        machineDialog->hide();

        QTest::mouseClick(hub->Button("LayerSetBtn"), Qt::LeftButton);
        CLayerParamDlg *layerDialog = hub->LayerParamDialog();
        ASSERT_TRUE(layerDialog);
        Check(*layerDialog, QString("ProcessDialog%1").arg(p_language.name));
        layerDialog->hide();
    });
}

// The manual panel in Spanish, Russian and Chinese in the program's own look
// (the black style sheet): every text reads whole and in the panel's font,
// also the mark point's name the hub's refresh puts on its button, and no
// page's name runs into its check box.
TEST_F(TranslatedOnScreen, DISABLED_TheManualPanelReadsInEachTranslation)
{
    const Language languages[] = {{2, "Spanish"}, {3, "Russian"}, {0, "Chinese"}};
    InEachLanguage(languages, "Vorlan-Black.qss", [this](const Language &, const QTranslator &p_translator) {
        ASSERT_TRUE(WaitForExposed(window.get()));
        GetSysPara()->m_markPointIndex = 5;
        hub->updateStatusLabels();
        // The new text's layout request reaches the panel as a posted event.
        QCoreApplication::sendPostedEvents();
        auto *panel = window->findChild<CManuFrame *>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(UnwrappedText(hub->Button("MarkPtIndexBtn")->text()).toStdString(),
                  p_translator.translate("QObject", "Mark Pt 6").toStdString());
        ExpectTheManualPanelReads(*panel);
        ExpectTheManualPanelsTextsReadable(*panel);
        ExpectThePageNamesClearOfTheirBoxes(*panel);
    });
}

// At 1600 pixels the START page of a three-chuck machine has no room for
// its last chuck buttons in Spanish and in Russian: its marker of the
// buttons left out reads in the black look as the page's texts do.
TEST_F(TranslatedOnScreen, DISABLED_TheStartPagesOverflowMarkerReads)
{
    GetHardPara()->m_machineType = MachineThreeChuckCutterMove;
    const Language languages[] = {{2, "Spanish"}, {3, "Russian"}};
    InEachLanguage(languages, "Vorlan-Black.qss", [this](const Language &, const QTranslator &) {
        ASSERT_TRUE(WaitForExposed(window.get()));
        QCoreApplication::processEvents();
        ExpectTheOverflowMarkerReads(*window->findChild<CFuncFrame *>()->ToolBar(CFuncFrame::StartPage));
    });
}

TEST(TranslatedLayout, TheStartPagesOverflowMarkerReadsAt1600)
{
    EXPECT_TRUE(RunOnScreen(1600, "TranslatedOnScreen.DISABLED_TheStartPagesOverflowMarkerReads"));
}

TEST(TranslatedLayout, TheManualPanelReadsInEachTranslation)
{
    for (int width : {1600, 1920})
        EXPECT_TRUE(RunOnScreen(width, "TranslatedOnScreen.DISABLED_TheManualPanelReadsInEachTranslation"));
}

TEST(TranslatedLayout, TheWindowAndDialogsFitTheirTextsInChineseAndRussian)
{
    for (int width : {1600, 1920})
        EXPECT_TRUE(RunOnScreen(width, "TranslatedOnScreen.DISABLED_WindowAndDialogsFitTheirTexts"));
}
