// The chooser of the remote's custom key: it opens on the function the
// parameter names, and OK keeps and saves the choice at once; the pairing
// dialog runs it and stays open.

#include "ui/CJoystickMatchDlg.h"
#include "ui/JoystickFnSelectDlg.h"

#include "ParaTestSupport.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using CustomKeyChooser = ParaStoreFixture;

// Key of the custom function's entry in ParaManual.ini, used to read the saved value back from the
// file.
const char *const CustomFnGuid = "{11133134-513C-4CD4-AE0D-ABAEC60EDB69}";

} // namespace

TEST_F(CustomKeyChooser, OpensOnTheNamedFunctionAndOkSavesTheChoiceAtOnce)
{
    // Each row gives the stored name, the text the chooser opens on, the index picked, the button
    // pressed and the name expected afterwards. Index 0 stands for the empty name, shown as
    // "Disabled", which is also where an unknown name such as "NoSuchCommand" lands.
    const struct
    {
        QString stored;
        QString shown;
        int chosen;
        const char *button;
        QString kept;
    } cases[] = {
        {"", "Disabled", 3, "OK", "Holder2Switch"},
        {"Holder2Switch", "Holder 2 Up/Down", 5, "OK", "AllHolderSwitch"},
        {"NoSuchCommand", "Disabled", 1, "OK", "TailChuckSwitch"},
        {"AllHolderSwitch", "All Holders Up/Down", 0, "OK", ""},
        {"TailChuckSwitch", "Tail Chuck Clamp/Loose", 2, "Cancel", "TailChuckSwitch"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // Without this, the file saved by an earlier row would still exist when the Cancel row
        // expects none.
        ClearFolders();
        // Set before the chooser is built, because its selection is read without showing it.
        GetRawSysPara()->m_joystickCustomFn = c.stored;
        JoystickFnSelectDlg chooser;
        auto *functions = chooser.findChild<QComboBox *>();
        ASSERT_NE(functions, nullptr);
        ASSERT_EQ(functions->count(), 6);
        EXPECT_EQ(functions->currentText(), c.shown);
        functions->setCurrentIndex(c.chosen);
        QTest::mouseClick(ButtonNamed(chooser, c.button), Qt::LeftButton);
        EXPECT_EQ(GetRawSysPara()->m_joystickCustomFn, c.kept);
        // Only OK may create the file; after Cancel the parameter keeps its stored name, although
        // index 2 was picked.
        const bool saved = QString(c.button) == "OK";
        EXPECT_EQ(chooser.result(), saved ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(QFile::exists(UserHardFile("ParaManual.ini")), saved);
        if (saved) {
            EXPECT_EQ(IniValueByPython(UserHardFile("ParaManual.ini"), CustomFnGuid), c.kept);
        }
    }
}

// "Custom Fn" runs the chooser modally; the pairing dialog stays open.
TEST_F(CustomKeyChooser, ThePairingDialogRunsItAndStaysOpen)
{
    CJoystickMatchDlg pairing("prompt", "key", QString());
    pairing.open();
    QString chooserShown;
    // Polls until the chooser is the active modal window, since the click below does not return
    // while it runs.
    QTimer choose;
    QObject::connect(&choose, &QTimer::timeout, [&] {
        auto *chooser = qobject_cast<JoystickFnSelectDlg *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        // Stopped before OK is clicked, so no later tick handles a chooser again.
        choose.stop();
        auto *functions = chooser->findChild<QComboBox *>();
        chooserShown = functions->currentText();
        functions->setCurrentIndex(4);
        QTest::mouseClick(ButtonNamed(*chooser, "OK"), Qt::LeftButton);
    });
    choose.start(10);
    QTest::mouseClick(ButtonNamed(pairing, "Custom Fn"), Qt::LeftButton);
    EXPECT_EQ(chooserShown, "Disabled");
    // Index 4, picked in the timer's handler, gives this name.
    EXPECT_EQ(GetRawSysPara()->m_joystickCustomFn, "Holder3Switch");
    EXPECT_TRUE(pairing.isVisible());
    pairing.reject();
}
