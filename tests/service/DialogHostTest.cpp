// The dialogs below the hub name its commands through IDialogHost: every
// name a dialog registers or runs is one of the hub's invokable commands, and
// a click on the hub runs the command of that name.

#include "HubFixture.h"

#include "params/HardPara.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "ui/AdjustFlatDlg.h"
#include "ui/CAFStatusDlg.h"
#include "ui/CECStatusDlg.h"
#include "ui/CEdgeSeekDlg.h"
#include "ui/CSeekCenterDlg.h"
#include "ui/CSeekRotateMechCenterDlg.h"
#include "ui/CZFStatusDlg.h"
#include "ui/ChuckHolderDlg.h"
#include "ui/IDialogHost.h"
#include "ui/SeekTubeHeadDlg.h"
#include "ui/SeekWeldSeamDlg.h"
#include "widgets/CAxisMotionBtn.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Takes the dialogs' registrations and commands by name; a click runs
// nothing but is written down.
class RecordingHost : public IDialogHost
{
public:
    explicit RecordingHost(CVirtualMachine &p_machine) : m_machine(p_machine) {}

    CVirtualMachine &Machine() const override { return m_machine; }
    void RegisterCommandButton(QString, QAbstractButton *p_button, const char *p_command) override
    {
        named(p_command);
        QObject::connect(p_button, &QAbstractButton::clicked, [this, p_command] { RunCommand(p_command); });
    }
    void RegisterHoldCommandButton(QString, CAxisMotionBtn *, const char *p_press, const char *p_release) override
    {
        named(p_press);
        named(p_release);
    }
    void RunCommand(const char *p_command) override
    {
        named(p_command);
        ran.append(p_command);
    }
    bool AskPassword() override { return false; }
    void StartDetermination(CGraphService *) override {}
    void StopDetermination() override {}

    QStringList names;
    QStringList ran;

private:
    void named(const char *p_command)
    {
        if (p_command && !names.contains(p_command))
            names.append(p_command);
    }

    CVirtualMachine &m_machine;
};

bool hubOffers(const QString &p_command)
{
    return CTQMainService::staticMetaObject.indexOfMethod((p_command + "()").toLatin1().constData()) >= 0;
}

QAbstractButton *buttonOf(const QWidget &p_dialog, const QString &p_text)
{
    for (QAbstractButton *button : p_dialog.findChildren<QAbstractButton *>())
        if (button->text() == p_text)
            return button;
    return nullptr;
}

class DialogHost : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // The catalogue's values: a file that does not exist reads as empty.
        const QString none = QDir(folder.path()).filePath("none.ini");
        ReadParaTable(HardParaTable, HardParaCount - 1, none);
        ReadParaTable(ManualParaTable, ManualParaCount - 1, none);
        BuildManualParaIndex();
    }

    QTemporaryDir folder;
    RecordingHost host{machine};
};

} // namespace

// The status windows and the chuck bench of every machine type register
// their buttons at once: each name is a command of the hub.
TEST_F(DialogHost, EveryCommandADialogRegistersIsOneTheHubOffers)
{
    for (int link : {0, 1}) {
        GetHardPara()->m_afConnectType = link;
        CAFStatusDlg focus(host);
    }
    CECStatusDlg extension(host);
    CZFStatusDlg follower(host);
    for (int type = 0; type <= 6; ++type) {
        GetHardPara()->m_machineType = type;
        ChuckHolderDlg bench(host);
    }
    ASSERT_GT(host.names.size(), 60);
    for (const QString &name : host.names)
        EXPECT_TRUE(hubOffers(name)) << name.toStdString();
}

// The setting dialogs' buttons that start a search run the hub's command of
// that name.
TEST_F(DialogHost, TheSettingDialogsButtonsRunTheHubsCommands)
{
    const struct
    {
        std::function<std::unique_ptr<QWidget>(IDialogHost &)> make;
        const char *button;
        const char *command;
    } cases[] = {
        {[](IDialogHost &p_host) { return std::make_unique<CEdgeSeekDlg>(p_host); }, "Clear Data",
         "clearSeekCenterResult"},
        {[](IDialogHost &p_host) { return std::make_unique<CEdgeSeekDlg>(p_host); }, "Standard Seek",
         "startSeekCenter"},
        {[](IDialogHost &p_host) { return std::make_unique<CEdgeSeekDlg>(p_host); }, "Multi-Pts Seek",
         "MultiPtSeekCenter"},
        {[](IDialogHost &p_host) { return std::make_unique<AdjustFlatDlg>(p_host); }, "Start Adjust",
         "startAdjustFlat"},
        {[](IDialogHost &p_host) { return std::make_unique<CSeekCenterDlg>(p_host); }, "Multi-Pts Seek",
         "FourPtSeekCenterEx"},
        {[](IDialogHost &p_host) { return std::make_unique<CSeekRotateMechCenterDlg>(p_host); },
         "Start Seek Center", "rotateMechCenter"},
        {[](IDialogHost &p_host) { return std::make_unique<SeekTubeHeadDlg>(p_host); }, "Start Seek",
         "startSeekTubeHead"},
        {[](IDialogHost &p_host) { return std::make_unique<SeekWeldSeamDlg>(p_host, nullptr); },
         "Start Seek Seam", "startSeekWeldSeam"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        std::unique_ptr<QWidget> dialog = c.make(host);
        host.ran.clear();
        QAbstractButton *button = buttonOf(*dialog, c.button);
        ASSERT_NE(button, nullptr) << c.button;
        button->setEnabled(true);
        button->click();
        EXPECT_EQ(host.ran, QStringList{c.command});
        EXPECT_TRUE(hubOffers(c.command));
    }
}
