// A custom PLC group composed in its dialog, opened from the window's hub,
// runs from its own DYNAMICS button after a restart, on the simulated card.
#include "WindowFixture.h"

#include "CustomPLCDialogTest.h"
#include "WaitFor.h"

#include "devices/CDeviceSettings.h"
#include "devices/IMCDevice.h"
#include "params/LiveValueParsers.h"
#include "params/ParaCatalogue.h"
#include "params/ParaDirs.h"
#include "params/ParaStore.h"
#include "service/CHubDialogs.h"
#include "ui/AccessLevel.h"
#include "window/CFuncFrame.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

namespace {

class CustomPLCEndToEnd : public WindowTest
{
protected:
    void SetUp() override
    {
        QDir(GetUserConfigDir()).removeRecursively();
        GetHardPara()->m_enableVirtualMode = true;
        // No group here is the straddle chuck's, which would add its Y extension.
        GetHardPara()->m_straddleChuckAction = 99;
        GetHardPara()->m_machineType = MachineOneChuck;
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(CDeviceSettings()), 1);
        GetSysPara()->m_customPLCText = DefaultCustomPLCProcessText;
        ParseCustomPLCGroups();
        m_accessLevel = UserAccessLevel;
        UserAccessLevel = 3;
    }
    void TearDown() override
    {
        UserAccessLevel = m_accessLevel;
        WindowTest::TearDown();
        machine.Card()->Close();
        QDir(GetUserConfigDir()).removeRecursively();
    }

    // Open DO 3, a delay, Close DO 3 in the first group, flagged for a button.
    void Compose(QDialog &p_dialog)
    {
        ASSERT_TRUE(InsertThroughMenu(p_dialog, "Insert After", {"DO", "Open DO", "3"}));
        ASSERT_TRUE(InsertThroughMenu(p_dialog, "Insert After", {"Logic", "Delay"}));
        auto *table = p_dialog.findChild<QTableWidget *>("RegTable");
        qobject_cast<CellFrame *>(table->cellWidget(1, 2))->SetValueText("1500");
        ASSERT_TRUE(InsertThroughMenu(p_dialog, "Insert After", {"DO", "Close DO", "3"}));
        QTest::mouseClick(ToolButton(p_dialog, "Save"), Qt::LeftButton);
        auto *list = p_dialog.findChild<QListWidget *>();
        PickFromGroupMenu(list, list->visualItemRect(list->item(0)).center(), "Add To Main Menu Button");
        boxes.Answer({"No"});
        for (QPushButton *button : p_dialog.findChildren<QPushButton *>()) {
            if (button->text() == "Cancel")
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    QToolButton *DynamicsButton(const QString &p_text) const
    {
        QToolBar *bar = window->findChild<CFuncFrame *>()->ToolBar(CFuncFrame::DynamicsPage);
        for (QAction *action : bar->actions()) {
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
            if (button && button->text() == p_text)
                return button;
        }
        return nullptr;
    }

    int m_accessLevel = 0;
};

} // namespace

TEST_F(CustomPLCEndToEnd, AComposedGroupRunsFromItsDynamicsButtonAfterARestart)
{
    BuildWindow();
    int opened = 0;
    QObject::connect(&hub->Dialogs(), &CHubDialogs::DialogStarted, window.get(), [&](QDialog *p_dialog) {
        ++opened;
        QPointer<QDialog> dialog(p_dialog);
        QTimer::singleShot(0, p_dialog, [&, dialog] {
            if (!dialog)
                return;
            Compose(*dialog);
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "CustomPLC"));
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(boxes.Texts(), QStringList{"Current changed parameters will be effective after software restart, "
                                         "restart the software now ?"});
    EXPECT_EQ(DynamicsButton("Custom PLC 1"), nullptr);

    // The restart: the groups read from the CustomPLC file, the window built anew.
    GetSysPara()->m_customPLCGroups.clear();
    LoadCustomPLCParams();
    BuildWindow();
    QToolButton *button = DynamicsButton("Custom PLC 1");
    ASSERT_NE(button, nullptr);
    IMCDevice *card = machine.Card();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->GetDO(3));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return card->GetDO(3); }, 60000)) << MachineLines().join('\n').toStdString();
    EXPECT_TRUE(WaitFor([&] { return !card->GetDO(3); }, 60000)) << MachineLines().join('\n').toStdString();
    // The console's line comes from the kernel thread a moment after the output went off.
    EXPECT_TRUE(WaitFor([&] { return MachineLines().contains("Close DO 3"); }, 60000))
        << MachineLines().join('\n').toStdString();
}
