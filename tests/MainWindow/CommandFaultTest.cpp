// The operator's clicks on the real window never end the program: a command
// that throws is reported on the console, and the nest commands on the empty
// part of a fresh start end in the nest engine's own reason.

#include "WindowFixture.h"
#include "WaitForExposed.h"

#include "nest/TubeNestEngine.h"
#include "service/CHubDialogs.h"
#include "view/ViewConstants.h"

#include <Standard_ConstructionError.hxx>

#include <QDialog>
#include <QPointer>
#include <QTest>

#include <stdexcept>
#include <utility>

namespace {

class CommandFaults : public WindowTest
{
protected:
    void SetUp() override
    {
        BuildWindow();
        window->resize(1280, 900);
        window->show();
        ASSERT_TRUE(WaitForExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }

    // Clicks the control the hub registered under the name, as the operator does.
    void ClickControl(const char *p_name)
    {
        QAbstractButton *button = hub->Button(p_name);
        ASSERT_TRUE(button) << p_name;
        ASSERT_TRUE(button->isVisible()) << p_name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QStringList ErrorLines() const { return MessagesWith("Command Error: "); }
};

} // namespace

// The fresh start shows an empty part: "Import Current" offers it, "Auto
// Nest" asks for the nest parameters and OK nests it, which the engine
// refuses with its reason.  Every click is answered and the window goes on.
TEST_F(CommandFaults, NestingTheEmptyStartUpPartEndsInTheEnginesReason)
{
    ASSERT_TRUE(hub->IsDocumentEmpty());
    int parameterPages = 0;
    QObject::connect(&hub->Dialogs(), &CHubDialogs::DialogStarted, window.get(), [&parameterPages](QDialog *p_dialog) {
        ++parameterPages;
        QPointer<QDialog> dialog(p_dialog);
        QTimer::singleShot(0, p_dialog, [dialog] {
            if (dialog)
                QTest::mouseClick(ButtonNamed(*dialog, "OK"), Qt::LeftButton);
        });
    });
    ClickControl("NestTabBtn");
    ClickControl("ImportCurrentDocBtn");
    ASSERT_EQ(hub->NestEngine().entities.size(), 1u);
    ClickControl("AutoNestBtn");
    EXPECT_EQ(parameterPages, 1);
    EXPECT_EQ(boxes.Texts(), QStringList{"Nestted tube need two cut-off contour."});
    EXPECT_TRUE(hub->NestEngine().results.empty());
    EXPECT_TRUE(ErrorLines().isEmpty());
    // The window answers the next click as before.
    ClickControl("AutoNestBtn");
    EXPECT_EQ(parameterPages, 2);
    EXPECT_EQ(boxes.Texts().size(), 2);
}

// A command run by a click or a menu entry that throws, an OpenCASCADE
// fault or a standard exception, is written to the console in the warning
// colour with its reason; the next click runs its command.
TEST_F(CommandFaults, ACommandThatThrowsIsReportedAndTheNextClickRuns)
{
    int fault = 0;
    SetHubCommandInterceptor([this, &fault](const char *p_command) -> bool {
        switch (std::exchange(fault, 0)) {
        case 1:
            throw Standard_ConstructionError("the kernel refused the shape");
        case 2:
            throw std::runtime_error("the command met a fault");
        default:
            commands.push_back(p_command);
            return true;
        }
    });
    fault = 1;
    ClickControl("UndoBtn");
    fault = 2;
    ASSERT_TRUE(hub->Action("SelectAllBtn"));
    hub->Action("SelectAllBtn")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ErrorLines(), QStringList({"Command Error: the kernel refused the shape",
                                         "Command Error: the command met a fault"}));
    for (const CMsgInfo &message : messages) {
        if (message.text.startsWith("Command Error: ")) {
            EXPECT_EQ(message.color, WarningColour);
        }
    }
    ClickControl("UndoBtn");
    EXPECT_EQ(TakeCommand(), "Undo");
    EXPECT_TRUE(window->isVisible());
}
