// The parameter dialogs reached from the real window: the title bar's
// Options opens the machine parameter dialog, the layer bar's LAYER the
// process parameter dialog on the layers the part uses, the ribbon's PLC
// Config the PLC configuration dialog.

#include "WindowFixture.h"
#include "WaitFor.h"
#include "WaitForExposed.h"

#include "CustomPLCDialogTest.h"
#include "PaceKernelLoop.h"
#include "SquareRowDocument.h"
#include "Graph/TubeDocument.h"
#include "service/CHubDialogs.h"
#include "ui/AccessLevel.h"
#include "ui/CHardParamDlg.h"
#include "ui/CLayerParamDlg.h"
#include "ui/CPLCConfigDlg.h"
#include "ui/CParaGroupWidget.h"
#include "view/GraphService.h"

#include <QButtonGroup>
#include <QPointer>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>

TEST_F(WindowTest, TheParameterDialogsOpenFromTheWindow)
{
    const int savedLevel = UserAccessLevel;
    UserAccessLevel = 2;
    GetHardPara()->m_machineType = 2;
    BuildWindow();
    window->resize(1280, 900);
    window->show();
    ASSERT_TRUE(WaitForExposed(window.get()));
    QApplication::setActiveWindow(window.get());

    QAbstractButton *options = hub->Button("OptionsBtn");
    ASSERT_TRUE(options && options->isVisible() && options->isEnabled());
    QTest::mouseClick(options, Qt::LeftButton);
    auto *machine = qobject_cast<CHardParamDlg *>(hub->KeptDialogOf(CHubDialogs::KeptDialog::MachineParameters));
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(machine->isVisible());
    EXPECT_EQ(machine->GroupWidget()->PageStack()->count(), 40);
    machine->hide();

    hub->GetGraphService()->SetDocument(MakeSquareRow(2, 300.0, SquareRowPitch).document);
    QAbstractButton *layers = hub->Button("LayerSetBtn");
    ASSERT_TRUE(layers && layers->isVisible());
    QTest::mouseClick(layers, Qt::LeftButton);
    CLayerParamDlg *layer = hub->LayerParamDialog();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->CurrentLayer(), 0);
    EXPECT_FALSE(layer->GetTabGroup()->button(1)->isHidden());
    layer->hide();
    UserAccessLevel = savedLevel;
}

// The PLC configuration dialog opened with the ribbon's "PLC Config" in the
// program's look: a step whose editors need more room than their columns
// (a port named by its function, the time-out handling) widens the columns
// and the dialog with them, so that the table shows every step whole.
TEST_F(WindowTest, ThePLCConfigurationDialogShowsItsStepsWhole)
{
    QFile look("Resources/QSS/Vorlan-Black.qss");
    ASSERT_TRUE(look.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(look.readAll()));
    const int savedLevel = UserAccessLevel;
    const auto restore = qScopeGuard([savedLevel] {
        qApp->setStyleSheet(QString());
        UserAccessLevel = savedLevel;
    });
    UserAccessLevel = 3;
    GetHardPara()->m_enableVirtualMode = true;
    GetHardPara()->m_dustExtractionOutput.port = 5;
    PaceKernelLoop(machine);
    machine.Init();
    BuildWindow();
    window->resize(1280, 900);
    window->show();
    ASSERT_TRUE(WaitForExposed(window.get()));
    QApplication::setActiveWindow(window.get());

    int opened = 0;
    QObject::connect(&hub->Dialogs(), &CHubDialogs::DialogStarted, window.get(), [&](QDialog *p_dialog) {
        ++opened;
        QPointer<QDialog> dialog(p_dialog);
        QTimer::singleShot(0, p_dialog, [dialog] {
            const auto close = qScopeGuard([dialog] {
                if (dialog)
                    dialog->reject();
            });
            ASSERT_TRUE(dialog && qobject_cast<CPLCConfigDlg *>(dialog.data()));
            const int widthBefore = dialog->width();
            ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"DO", "Open DO", "5 Dust Extraction DO"}));
            ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"DI", "Wait DI On", "4"}));
            ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Logic", "Delay"}));
            auto *table = dialog->findChild<QTableWidget *>("RegTable");
            const auto columns = [table] {
                int width = 0;
                for (int column = 1; column < table->columnCount(); ++column)
                    width += table->columnWidth(column);
                return width;
            };
            // Each widening is a request to the display server, whose answers
            // to the earlier ones may still come in meanwhile.
            WaitFor([&] { return table->viewport()->width() >= columns(); }, 60000);
            EXPECT_EQ(ExpectEditorsFitTheirCells(*table), 5);
            EXPECT_GE(table->viewport()->width(), columns());
            EXPECT_GT(dialog->width(), widthBefore);
        });
    });
    QAbstractButton *plcConfig = hub->Button("PLCConfigBtn");
    ASSERT_TRUE(plcConfig && plcConfig->isEnabled());
    plcConfig->click();
    EXPECT_EQ(opened, 1);
}
