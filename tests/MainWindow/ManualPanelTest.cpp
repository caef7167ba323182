// The manual panel's buttons: jogs act while held by the left button, the
// laser emits only while its button is held, toggles keep their state until
// the hub's refresh sets it, and a parameter edit saves the Manual file.

#include "WindowFixture.h"

#include "OnOffRowCheck.h"
#include "ParaTestSupport.h"
#include "params/ParaStore.h"
#include "ManualPanelChecks.h"
#include "window/CManuFrame.h"

#include <QCheckBox>
#include <QDesktopWidget>
#include <QTest>

namespace {

class ManualPanel : public WindowTest
{
protected:
    void SetUp() override
    {
        BuildManualParaIndex();
        BuildHardParaIndex();
        BuildWindow();
        // On the whole screen, as the program shows it: a smaller window
        // scrolls the panel.
        window->setGeometry(QApplication::desktop()->geometry());
        window->show();
        RecordCommands();
    }
};

} // namespace

TEST_F(ManualPanel, AJogRunsOneStartAndOneStopPerLeftPressAndNoneForOtherButtons)
{
    const struct {
        const char *name;
        const char *start;
        const char *stop;
    } jogs[] = {{"XSubBtn", "XSub", "XStop"}, {"YPlusBtn", "YPlus", "YStop"},
                {"ASubBtn", "ASub", "AStop"}, {"ZSubBtn", "ZSub", "ZStop"}};
    for (const auto &jog : jogs) {
        SCOPED_TRACE(jog.name);
        QAbstractButton *button = hub->Button(jog.name);
        ASSERT_TRUE(button);
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(TakeCommand(), jog.start);
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(TakeCommand(), jog.stop);
        for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mousePress(button, other);
            QTest::mouseRelease(button, other);
            EXPECT_EQ(TakeCommand(), "<none>");
        }
    }
}

TEST_F(ManualPanel, TheLaserEmitsOnlyWhileHeldAlsoWhenTheRefreshDisablesItMidHold)
{
    QAbstractButton *laser = hub->Button("LaserBtn");
    ASSERT_TRUE(laser);
    QTest::mousePress(laser, Qt::LeftButton);
    EXPECT_EQ(TakeCommand(), "Laser");
    QTest::mouseRelease(laser, Qt::LeftButton);
    EXPECT_EQ(TakeCommand(), "LaserOff");

    QTest::mousePress(laser, Qt::LeftButton);
    EXPECT_EQ(TakeCommand(), "Laser");
    // The status refresh disables the button while the operator holds it.
    hub->SetCommandEnabled("LaserBtn", false);
    EXPECT_EQ(TakeCommand(), "LaserOff");
    QTest::mouseRelease(laser, Qt::LeftButton);
    EXPECT_EQ(TakeCommand(), "<none>");

    // The gas switches on the press alone.
    QAbstractButton *gas = hub->Button("GasBtn");
    QTest::mousePress(gas, Qt::LeftButton);
    QTest::mouseRelease(gas, Qt::LeftButton);
    EXPECT_EQ(TakeCommand(), "Gas");
}

TEST_F(ManualPanel, ATogglesStateChangesOnlyByTheRefresh)
{
    for (const char *name : {"ZFollowBtn", "LaserGateBtn", "RedLightBtn", "LaserBtn", "GasBtn"}) {
        SCOPED_TRACE(name);
        QAbstractButton *toggle = hub->Button(name);
        ASSERT_TRUE(toggle);
        ASSERT_TRUE(toggle->isCheckable());
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_FALSE(toggle->isChecked());
        hub->SetButtonChecked(name, true);
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_TRUE(toggle->isChecked());
        hub->SetButtonChecked(name, false);
        EXPECT_FALSE(toggle->isChecked());
    }
}

TEST_F(ManualPanel, AFastModeEditStoresTheValueAndSavesTheManualFile)
{
    GetSysPara()->m_fastMode = false;
    QFile::remove(UserHardFile("ParaManual.ini"));
    auto *panel = window->findChild<CManuFrame *>();
    ASSERT_TRUE(panel);
    QList<QCheckBox *> boxes = panel->findChildren<QCheckBox *>();
    ASSERT_FALSE(boxes.isEmpty());
    QCheckBox *fastMode = boxes.first();
    fastMode->click();
    EXPECT_TRUE(GetSysPara()->m_fastMode);
    const int index = GetParaIndex("{ABFF235F-0FA0-43E8-9995-30BA7567A673}");
    ASSERT_GE(index, 0);
    EXPECT_EQ(IniValueByPython(UserHardFile("ParaManual.ini"), GetManualParaTable()[index].guid), "1");
}

// In either look, the panel's on/off rows show a box the operator sees
// beside its label, reads checked or not and clicks to store the value.
TEST_F(ManualPanel, OnOffRowsShowABoxThatIsSeenReadAndClickedInEitherLook)
{
    const struct
    {
        const char *key;
        bool CSysPara::*value;
    } rows[] = {{"Fast Mode", &CSysPara::m_fastMode},
                {"Step Move", &CSysPara::m_stepMove},
                {"Only Process Select Graphics", &CSysPara::m_onlyProcessSelectGraphics}};
    auto *panel = window->findChild<CManuFrame *>();
    ASSERT_TRUE(panel);
    for (const char *sheet : {"Vorlan-Black.qss", "Vorlan-White.qss"}) {
        SCOPED_TRACE(sheet);
        ScopedLook look(sheet);
        ASSERT_TRUE(look.Loaded());
        for (const auto &row : rows) {
            auto *box = panel->findChild<QCheckBox *>(row.key);
            ASSERT_NE(box, nullptr) << row.key;
            ExpectSeenReadAndClicked(*box, [&row] { return GetSysPara()->*row.value; });
        }
    }
}

TEST_F(ManualPanel, ButtonsStandAtTheirPlaces)
{
    const struct {
        const char *name;
        int x;
        int y;
        int width;
    } places[] = {{"ASubBtn", 10, 10, 50},    {"YAxisChangeBtn", 189, 10, 50}, {"ZSubBtn", 248, 70, 50},
                  {"MarkPtIndexBtn", 10, 130, 96}, {"GasBtn", 107, 221, 96},    {"StartBtn", 10, 330, 96},
                  {"QuickWorkDebugParamBtn", 204, 453, 96}};
    for (const auto &place : places) {
        SCOPED_TRACE(place.name);
        QAbstractButton *button = hub->Button(place.name);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->geometry(), QRect(place.x, place.y, place.width, place.width == 50 ? 50 : 40));
    }
}

// The panel's texts fit also when a translation is a third longer than the
// English: each text grows by a third and the panel fits them again.
TEST_F(ManualPanel, TextsAThirdLongerStillReadWhole)
{
    auto *panel = window->findChild<CManuFrame *>();
    ASSERT_TRUE(panel);
    ExpectTheManualPanelReads(*panel);
    for (QPushButton *button : panel->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString text = QString(button->text()).replace('\n', ' ');
        if (!text.isEmpty())
            button->setText(text + QString(text).remove(' ').left((text.size() + 2) / 3).toLower());
    }
    panel->FitButtonTexts();
    ExpectTheManualPanelReads(*panel);
}
