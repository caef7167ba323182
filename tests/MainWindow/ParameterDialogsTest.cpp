// The parameter dialogs reached from the real window: the title bar's
// Options opens the machine parameter dialog, the layer bar's LAYER the
// process parameter dialog on the layers the part uses.

#include "WindowFixture.h"

#include "SquareRowDocument.h"
#include "Graph/TubeDocument.h"
#include "ui/AccessLevel.h"
#include "ui/CHardParamDlg.h"
#include "ui/CLayerParamDlg.h"
#include "ui/CParaGroupWidget.h"
#include "view/GraphService.h"

#include <QButtonGroup>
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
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
