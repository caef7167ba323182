// The device windows of the status bar (the follower's with each of its
// pages, the focus head's and the chuck bench) and the layer bar on a screen
// of 1280 x 800, the least the window is made for, and on one 1080 pixels
// wide, where the window takes its narrow layout and the layer bar stands
// beside the view (a child of this executable on a private X server of each
// width), in every language and both looks, at the highest access level:
// each window fits the screen, every text fits its widget, every widget lies
// inside its window, and the chuck bench's buttons read in the operator's
// language; on the wider screen the chuck bench keeps its chuck logic
// setting in the chuck row.

#include "TranslatedOnScreen.h"

#include "ui/CAFStatusDlg.h"
#include "ui/CZFStatusDlg.h"
#include "ui/ChuckHolderDlg.h"
#include "widgets/UiHelpers.h"
#include "window/CLayerFrame.h"

#include <QAbstractButton>
#include <QMap>

namespace {

constexpr int LeastScreenWidth = 1280;

// The machine types whose benches hold every button text between them: the
// middle and tail chucks with their modes, the flip clutch, and the feeder
// that names its rotary axes B and V.
const int BenchMachineTypes[] = {MachineThreeChuckCutterMove, MachineTwoChuck, MachineOneChuckThreeAxesAutoFeed};

// A bench button by the name the hub knows it by, and its text.
using BenchTexts = QMap<QString, QString>;

BenchTexts ButtonTexts(const ChuckHolderDlg &p_bench)
{
    BenchTexts texts;
    for (const QAbstractButton *button : p_bench.findChildren<QAbstractButton *>())
        if (button->property("registryName").isValid())
            texts.insert(button->property("registryName").toString(), UnwrappedText(button->text()));
    return texts;
}

const QAbstractButton *BenchButton(const ChuckHolderDlg &p_bench, const QString &p_registryName)
{
    for (const QAbstractButton *button : p_bench.findChildren<QAbstractButton *>())
        if (button->property("registryName").toString() == p_registryName)
            return button;
    return nullptr;
}

// Whether the chuck logic setting stands in the chuck row, beside the main
// chuck's buttons.
bool ChuckLogicBesideItsButtons(const ChuckHolderDlg &p_bench)
{
    const auto *logic = p_bench.findChild<QWidget *>("MainChuckLogicItems");
    const QAbstractButton *clamp = BenchButton(p_bench, "MainChuckClampBtn");
    if (!logic || !clamp)
        return false;
    const int middle = logic->geometry().center().y();
    return middle >= clamp->geometry().top() && middle <= clamp->geometry().bottom();
}

} // namespace

class DeviceWindowsOnScreen : public TranslatedOnScreen
{
protected:
    void SetUp() override
    {
        TranslatedOnScreen::SetUp();
        // The follower model with the DEBUG and MONITOR pages, and the focus
        // head on a link of its own, with its register page.
        GetHardPara()->m_zfModel = 1;
        GetHardPara()->m_afConnectType = 1;
    }

    // The window shown as the status bar shows it: on the screen, its texts
    // fit and it holds each of its widgets whole.
    void CheckShown(QDialog &p_window)
    {
        SCOPED_TRACE(p_window.objectName().toStdString());
        p_window.show();
        ASSERT_TRUE(WaitForExposed(&p_window));
        QCoreApplication::processEvents();
        const QSize screen = QApplication::desktop()->size();
        EXPECT_LE(p_window.frameGeometry().width(), screen.width());
        EXPECT_LE(p_window.frameGeometry().height(), screen.height());
        QStringList findings = TextFitFindings(p_window);
        findings << OutsideItsParentFindings(p_window);
        EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
        p_window.close();
    }

    // The English texts of the bench buttons, by the hub's name of each.
    QMap<int, BenchTexts> englishBenchTexts;
};

TEST_F(DeviceWindowsOnScreen, DISABLED_TheDeviceWindowsAndTheLayerBarReadWhole)
{
    for (const char *sheet : {"Vorlan-Black.qss", "Vorlan-White.qss"}) {
        SCOPED_TRACE(sheet);
        InEachLanguage(EveryLanguage, sheet, [this](const Language &p_language, const QTranslator &p_translator) {
            ASSERT_TRUE(WaitForExposed(window.get()));
            const QStringList layerFindings = TextFitFindings(*window->findChild<CLayerFrame *>());
            EXPECT_TRUE(layerFindings.isEmpty()) << layerFindings.join('\n').toStdString();

            CZFStatusDlg follower(*hub);
            CheckShown(follower);
            follower.ShowDebugPage();
            CheckShown(follower);
            follower.ShowMonitorPage();
            CheckShown(follower);
            CAFStatusDlg focusHead(*hub);
            CheckShown(focusHead);
            for (int type : BenchMachineTypes) {
                SCOPED_TRACE(type);
                GetHardPara()->m_machineType = type;
                ChuckHolderDlg bench(*hub);
                CheckShown(bench);
                // Where the bench has room, its layout is the one it always had.
                if (width >= LeastScreenWidth)
                    EXPECT_TRUE(ChuckLogicBesideItsButtons(bench));
                const BenchTexts texts = ButtonTexts(bench);
                if (p_language.setting == 1) {
                    englishBenchTexts[type] = texts;
                    continue;
                }
                ASSERT_EQ(texts.keys(), englishBenchTexts[type].keys());
                for (auto english = englishBenchTexts[type].cbegin(); english != englishBenchTexts[type].cend();
                     ++english) {
                    const QString translated =
                        p_translator.translate("ChuckHolderDlg", english.value().toUtf8().constData());
                    EXPECT_FALSE(translated.isEmpty())
                        << "no translation of \"" << english.value().toStdString() << "\"";
                    EXPECT_EQ(texts[english.key()].toStdString(), translated.toStdString());
                }
            }
        });
    }
}

TEST(DeviceWindows, TheDeviceWindowsAndTheLayerBarReadWholeOnNarrowScreens)
{
    for (int width : {1080, LeastScreenWidth})
        EXPECT_TRUE(RunOnScreen(width, "DeviceWindowsOnScreen.DISABLED_TheDeviceWindowsAndTheLayerBarReadWhole"));
}
