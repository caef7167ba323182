// The window and its two parameter dialogs in Chinese and in Russian, on
// screens 1600 and 1920 pixels wide (a child of this executable on a private
// X server of each width): every text fits its widget, no two widgets lie on
// each other, and each picture matches its reference.  The dialogs keep one
// size on any screen, so each has one reference a language for both widths.
// The look is the program's: the white style sheet, Chinese in the CJK font.
// In the black look, the manual panel in each translation and the START
// page's marker of the buttons it has no room for.

#include "TranslatedOnScreen.h"

#include "ManualPanelChecks.h"
#include "SquareRowDocument.h"
#include "Graph/TubeDocument.h"
#include "ui/CHardParamDlg.h"
#include "ui/CLayerParamDlg.h"
#include "view/GraphService.h"
#include "widgets/UiHelpers.h"
#include "vm/CVMState.h"
#include "window/CFuncFrame.h"

#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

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
// also the mark point's name and the paused run's Resume that the hub's
// refresh puts on their buttons, a word split inside is split between its
// syllables, and no page's name runs into its check box.
TEST_F(TranslatedOnScreen, DISABLED_TheManualPanelReadsInEachTranslation)
{
    const Language languages[] = {{2, "Spanish"}, {3, "Russian"}, {0, "Chinese"}};
    InEachLanguage(languages, "Vorlan-Black.qss", [this](const Language &, const QTranslator &p_translator) {
        ASSERT_TRUE(WaitForExposed(window.get()));
        GetSysPara()->m_markPointIndex = 5;
        machine.SetState(VMStatePaused);
        hub->updateStatusLabels();
        // The new text's layout request reaches the panel as a posted event.
        QCoreApplication::sendPostedEvents();
        auto *panel = window->findChild<CManuFrame *>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(UnwrappedText(hub->Button("MarkPtIndexBtn")->text()).toStdString(),
                  p_translator.translate("QObject", "Mark Pt 6").toStdString());
        ExpectTheManualPanelReads(*panel);
        EXPECT_EQ(UnwrappedText(hub->Button("StartBtn")->text()).toStdString(),
                  p_translator.translate("CTQMainService", "Resume").toStdString());
        ExpectTheManualPanelsTextsReadable(*panel);
        ExpectWordsSplitBetweenSyllables(*panel);
        ExpectThePageNamesClearOfTheirBoxes(*panel);
        machine.SetState(VMStateIdle);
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
