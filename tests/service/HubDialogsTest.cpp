// The hub's dialog commands: each opens its dialog through the factory, as
// its machine-state guard and the access level allow; the kept dialogs, the
// pairing dialog fed by the remote, the network set-up tool started by its
// full path, and the custom PLC runs.

#include "HubFixture.h"
#include "ScriptedHidRemote.h"
#include "VMTestSupport.h"
#include "WaitFor.h"
#include "WaitForExposed.h"

#include "nc/OpenDocumentPath.h"
#include "params/LiveValueParsers.h"
#include "params/ParaDirs.h"
#include "params/SysPara.h"
#include "ui/AccessLevel.h"
#include "ui/CAboutDlg.h"
#include "ui/CHardParamDlg.h"
#include "ui/CJoystickMatchDlg.h"
#include "ui/CParaItemWidget.h"
#include "ui/CPwdVerifyDlg.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace {

using Kept = CHubDialogs::KeptDialog;

// The factory of the program, with the refreshes of the kept dialogs
// counted.
class CountingDialogs : public CHubDialogs
{
public:
    void RefreshKeptDialog(KeptDialog p_kind, QDialog &p_dialog) override
    {
        refreshed.push_back(p_kind);
        CHubDialogs::RefreshKeptDialog(p_kind, p_dialog);
    }
    std::vector<KeptDialog> refreshed;
};

// A dialog as it ran.
struct SeenDialog
{
    QString className;
    QString objectName;
    QWidget *parent;
};

// The hub with the counting factory; every modal dialog is recorded and
// closed with the case's result, the password dialog given the case's code
// (none: Cancel).
class HubDialogsTest : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        auto dialogs = std::make_unique<CountingDialogs>();
        factory = dialogs.get();
        hub->SetDialogs(std::move(dialogs));
        answers = std::make_unique<HubDialogAnswers>(hub->Dialogs());
        answers->OnDialog([this](QDialog &p_dialog) { answer(p_dialog); });
        BuildManualParaIndex();
        UserAccessLevel = 0;
    }
    void TearDown() override
    {
        answers.reset();
        UserAccessLevel = 0;
        HubTest::TearDown();
    }

    void answer(QDialog &p_dialog)
    {
        seen.push_back(
            {p_dialog.metaObject()->className(), p_dialog.objectName(), p_dialog.parentWidget()});
        if (!qobject_cast<CPwdVerifyDlg *>(&p_dialog)) {
            if (inDialog)
                inDialog(p_dialog);
            if (p_dialog.isVisible())
                p_dialog.done(result);
            return;
        }
        if (code.isEmpty()) {
            p_dialog.reject();
            return;
        }
        QApplication::setActiveWindow(&p_dialog);
        QTest::keyClicks(p_dialog.findChild<QLineEdit *>(), code);
        QTest::mouseClick(ButtonNamed(p_dialog, "OK"), Qt::LeftButton);
    }

    QStringList classesSeen() const
    {
        QStringList names;
        for (const SeenDialog &dialog : seen)
            names.append(dialog.className);
        return names;
    }

    CountingDialogs *factory = nullptr;
    std::unique_ptr<HubDialogAnswers> answers;
    std::vector<SeenDialog> seen;
    QString code;
    int result = QDialog::Rejected;
    std::function<void(QDialog &)> inDialog;
    RecordedBoxes boxes;
};

} // namespace

// While a plan runs the guarded members open nothing, ask nothing and start
// nothing; the status dialogs open in any state.
TEST_F(HubDialogsTest, TheGuardedMembersDoNothingWhileAPlanRuns)
{
    const struct
    {
        const char *member;
        bool guarded;
    } cases[] = {
        {"Options", true},          {"About", true},
        {"ProcessRecord", true},    {"CircularProcessRecord", true},
        {"PLCConfig", true},        {"CustomPLC", true},
        {"JoystickMatch", true},    {"IPSet", true},
        {"HVTMonitoring", true},    {"startCustomPLCProcess", true},
        {"PRXStatus", false},       {"HVTStatus", false},
        {"ECHStatus", false},       {"EXTStatus", false},
        {"ChuckHolderTest", false},
    };
    // A refused IPSet does not even make the tool's folder.
    const QString resources = QFileInfo(CTQMainService::IPSetToolPath()).path();
    QFile::remove(CTQMainService::IPSetToolPath());
    QDir().rmdir(resources);
    ASSERT_FALSE(QDir(resources).exists());
    machine.SetState(VMStateFifoRunning);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        const int started = answers->Started();
        std::vector<QDialog *> before;
        for (int kind = 0; kind <= int(Kept::ChuckHolder); ++kind)
            before.push_back(hub->KeptDialogOf(Kept(kind)));
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), c.member));
        std::vector<QDialog *> after;
        for (int kind = 0; kind <= int(Kept::ChuckHolder); ++kind)
            after.push_back(hub->KeptDialogOf(Kept(kind)));
        const bool opened = answers->Started() != started || after != before;
        EXPECT_EQ(opened, !c.guarded);
    }
    EXPECT_TRUE(QMetaObject::invokeMethod(hub.get(), "startCustomPLCProcessEx", Q_ARG(int, 1)));
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_FALSE(QDir(resources).exists());
    EXPECT_EQ(machine.State(), VMStateFifoRunning);
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    EXPECT_FALSE(GetRawSysPara()->JoystickMatchActive);
    machine.SetState(VMStateIdle);
}

// The status dialogs: made once, kept, raised and shown without a modal
// run; the follower's and the focus head's refreshed at every opening.
TEST_F(HubDialogsTest, TheStatusDialogsAreMadeOnceAndRefreshedWhereTheyShowLiveValues)
{
    const struct
    {
        const char *member;
        Kept kind;
        const char *objectName;
        bool refreshed;
    } cases[] = {
        {"PRXStatus", Kept::CardStatus, "CPRXStatusDlg", false},
        {"HVTStatus", Kept::FollowerStatus, "CZFStatusDlg", true},
        {"ECHStatus", Kept::FocusHeadStatus, "CAFStatusDlg", true},
        {"EXTStatus", Kept::ExtensionCardStatus, "CECStatusDlg", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        factory->refreshed.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), c.member));
        QDialog *first = hub->KeptDialogOf(c.kind);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->objectName(), c.objectName);
        EXPECT_TRUE(first->isVisible());
        EXPECT_FALSE(first->isModal());
        EXPECT_EQ(first->parentWidget(), nullptr);
        first->hide();
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), c.member));
        EXPECT_EQ(hub->KeptDialogOf(c.kind), first);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(factory->refreshed, std::vector<Kept>(c.refreshed ? 2 : 0, c.kind));
        first->hide();
    }
    EXPECT_EQ(answers->Started(), 0);
}

// The chuck and holder test runs modally after its show; closed with result
// 0 it is dropped and the next opening makes a new one, any other result
// keeps it.
TEST_F(HubDialogsTest, AChuckHolderTestClosedWithResultZeroIsMadeAnewNextTime)
{
    const struct
    {
        int result;
        bool kept;
    } cases[] = {{QDialog::Rejected, false}, {QDialog::Accepted, true}, {7, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result);
        result = c.result;
        hub->ChuckHolderTest();
        QPointer<QDialog> first = hub->KeptDialogOf(Kept::ChuckHolder);
        EXPECT_EQ(first != nullptr, c.kept);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(first != nullptr, c.kept) << "a dropped test is deleted";
        result = QDialog::Accepted;
        hub->ChuckHolderTest();
        ASSERT_NE(hub->KeptDialogOf(Kept::ChuckHolder), nullptr);
        EXPECT_EQ(hub->KeptDialogOf(Kept::ChuckHolder) == first, c.kept);
        EXPECT_EQ(seen.back().objectName, "ChuckHolderDlg");
        EXPECT_EQ(seen.back().parent, nullptr);
        // Drop it for the next case.
        result = QDialog::Rejected;
        hub->ChuckHolderTest();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Options asks for the password only at access level 0, gives up when it
// is refused (and frees the re-entry flag), and shows the kept, modal
// machine parameter dialog with its pages refreshed.
TEST_F(HubDialogsTest, OptionsAsksForThePasswordOnlyAtLevelZero)
{
    const struct
    {
        int level;
        QString code;
        QStringList dialogs;
        bool opened;
    } cases[] = {
        {0, "", {"CPwdVerifyDlg"}, false},
        {0, "5802", {"CPwdVerifyDlg"}, true},
        {1, "", {}, true},
        {4, "", {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.code.toStdString());
        seen.clear();
        factory->refreshed.clear();
        UserAccessLevel = c.level;
        code = c.code;
        hub->Options();
        EXPECT_EQ(classesSeen(), c.dialogs);
        QDialog *dialog = hub->KeptDialogOf(Kept::MachineParameters);
        EXPECT_EQ(dialog && dialog->isVisible(), c.opened);
        EXPECT_EQ(factory->refreshed, std::vector<Kept>(c.opened ? 1 : 0, Kept::MachineParameters));
        if (dialog) {
            EXPECT_TRUE(dialog->isModal());
            EXPECT_NE(qobject_cast<CHardParamDlg *>(dialog), nullptr);
            dialog->hide();
        }
        // The re-entry flag is free again: the about box opens.
        seen.clear();
        hub->About();
        EXPECT_EQ(classesSeen(), QStringList{"CAboutDlg"});
    }
}

// The machine parameter dialog is made once.
TEST_F(HubDialogsTest, OptionsKeepsItsDialog)
{
    UserAccessLevel = 2;
    hub->Options();
    QDialog *first = hub->KeptDialogOf(Kept::MachineParameters);
    ASSERT_NE(first, nullptr);
    first->hide();
    hub->Options();
    EXPECT_EQ(hub->KeptDialogOf(Kept::MachineParameters), first);
    EXPECT_TRUE(first->isVisible());
    first->hide();
}

// The PLC dialogs need level 3: below it the password comes first, a code of
// too low a level gets the warning, a refused password nothing; the dialog
// runs over the main window.
TEST_F(HubDialogsTest, ThePLCDialogsNeedAccessLevelThree)
{
    QWidget window;
    hub->Init(&window);
    const struct
    {
        int level;
        QString code;
        bool password;
        bool warned;
        bool opened;
    } cases[] = {
        {3, "", false, false, true},    {4, "", false, false, true},
        {0, "8024", true, false, true}, {0, "6391", true, false, true},
        {0, "5802", true, true, false}, {2, "6147", true, true, false},
        {0, "", true, false, false},
    };
    const struct
    {
        const char *member;
        const char *objectName;
        const char *className;
    } members[] = {{"PLCConfig", "PLCConfigDlg", "CPLCConfigDlg"}, {"CustomPLC", "CustomPLCDlg", "CCustomPLCDlg"}};
    for (const auto &m : members) {
        for (const auto &c : cases) {
            SCOPED_TRACE(m.member);
            SCOPED_TRACE(c.level);
            SCOPED_TRACE(c.code.toStdString());
            seen.clear();
            UserAccessLevel = c.level;
            code = c.code;
            const int boxesBefore = int(boxes.Texts().size());
            ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), m.member));
            QStringList expected;
            if (c.password)
                expected << "CPwdVerifyDlg";
            if (c.opened)
                expected << m.className;
            EXPECT_EQ(classesSeen(), expected);
            if (c.opened) {
                EXPECT_EQ(seen.back().objectName, m.objectName);
                EXPECT_EQ(seen.back().parent, &window);
            }
            EXPECT_EQ(boxes.Texts().mid(boxesBefore),
                      c.warned ? QStringList{"The access level of the password is not right"}
                               : QStringList{});
        }
    }
}

// The about box runs over the main window; MinWnd minimises it.
TEST_F(HubDialogsTest, AboutRunsOverTheMainWindowAndMinWndMinimisesIt)
{
    hub->MinWnd(); // no main window yet: nothing to minimise
    QWidget window;
    hub->Init(&window);
    window.show();
    hub->About();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, "CAboutDlg");
    EXPECT_EQ(seen[0].parent, &window);
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    hub->MinWnd();
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
}

// The two process-record members run their pages over the Manual table.
TEST_F(HubDialogsTest, TheProcessRecordPagesCoverTheirParameters)
{
    const struct
    {
        const char *member;
        const char *className;
        const char *first;
        const char *last;
    } cases[] = {
        {"ProcessRecord", "CRecordParamDlg", "{BB7C7BF6-2BB9-4C31-BB38-FD55F0C251F1}",
         "{3971A3C5-BFE1-486E-873D-5734A2F3E1A1}"},
        {"CircularProcessRecord", "CSoftParamDlg", "{F3A68B0A-271A-47FC-8A5E-88D956FB04FA}",
         "{C307D8EC-493A-4072-BC04-444DD2CAF9E8}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        seen.clear();
        int items = -1;
        inDialog = [&items](QDialog &p_dialog) {
            if (auto *page = p_dialog.findChild<CParaItemWidget *>())
                items = page->ItemCount();
        };
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), c.member));
        EXPECT_EQ(classesSeen(), QStringList{c.className});
        const int first = GetParaIndex(c.first);
        ASSERT_GE(first, 0);
        EXPECT_EQ(items, GetParaIndex(c.last) - first + 1);
    }
}

// The follower's monitoring dialog runs modally without a parent.
TEST_F(HubDialogsTest, HVTMonitoringRunsItsDialog)
{
    QWidget window;
    hub->Init(&window);
    hub->HVTMonitoring();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectName, "CHVTMonitoringDlg");
    EXPECT_EQ(seen[0].parent, nullptr);
}

// While the pairing dialog runs the remote is in pairing mode: its LEFT +
// RIGHT press shows its five words in the dialog; afterwards the mode ends.
TEST_F(HubDialogsTest, JoystickMatchShowsTheWordsOfTheRemoteThatPressedLeftAndRight)
{
    const HidIdentity stranger{{0x11, 0x2233, 0x7fffffff, 0x00abcdef, 0x5}};
    auto shared = std::make_shared<ScriptedReportSource::Shared>();
    CSysRemoter remoter(std::make_unique<ScriptedReportSource>(shared));
    remoter.Open();
    hub->ConnectRemoter(&remoter);
    const auto press = [&](uint32_t p_keyWord) {
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->queue.emplace_back(CSysRemoter::ReportSize, makeReport(stranger, p_keyWord));
        }
        shared->arrived.notify_all();
    };
    QString prompt;
    QString firstText;
    bool pairing = false;
    QString shown;
    inDialog = [&](QDialog &p_dialog) {
        pairing = GetRawSysPara()->JoystickMatchActive;
        prompt = p_dialog.findChild<QLabel *>()->text();
        auto *field = p_dialog.findChild<QLineEdit *>();
        firstText = field->text();
        press(0x20002);
        WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return field->text() != firstText;
            },
            HubPatienceMs);
        shown = field->text();
    };
    hub->JoystickMatch();
    EXPECT_EQ(classesSeen(), QStringList{"CJoystickMatchDlg"});
    EXPECT_TRUE(pairing);
    EXPECT_EQ(prompt, "Please push the LEFT and RIGHT button simultaneously");
    EXPECT_EQ(firstText, "000000000 - 000000000 - 000000000 - 000000000 - 000000000");
    EXPECT_EQ(shown, "00000011 - 00002233 - 7fffffff - 00abcdef - 00000005");
    EXPECT_FALSE(GetRawSysPara()->JoystickMatchActive);
    hub->ConnectRemoter(nullptr);
}

// OK in the pairing dialog pairs the remote that pressed LEFT + RIGHT: its
// words become "Match Joystick ID 1" to 5, live and in "ParaManual.ini" (a
// word above 0x7FFFFFFF bit for bit).  Before any press, at a zero word (all
// five words or none: the words before it are not taken either) and on
// Cancel nothing is stored; with no remote open OK closes and stores nothing.
TEST_F(HubDialogsTest, OkPairsTheRemoteThatPressedLeftAndRight)
{
    const int old[JoystickIdCount] = {1, 2, 3, 4, 5};
    const HidIdentity stranger{{0x11, 0x2233, int(0x80000001u), 0x00abcdef, 0x5}};
    const HidIdentity zeroThird{{0x21, 0x22, 0, 0x24, 0x25}};
    const struct
    {
        const char *name;
        bool open;
        const HidIdentity *pressed;
        const char *button;
        int result;
        std::array<int, JoystickIdCount> paired;
        bool saved;
    } cases[] = {
        {"paired", true, &stranger, "OK", QDialog::Accepted, {0x11, 0x2233, int(0x80000001u), 0x00abcdef, 0x5}, true},
        {"no press", true, nullptr, "OK", QDialog::Rejected, {1, 2, 3, 4, 5}, false},
        {"zero third word", true, &zeroThird, "OK", QDialog::Rejected, {1, 2, 3, 4, 5}, false},
        {"cancelled", true, &stranger, "Cancel", QDialog::Rejected, {1, 2, 3, 4, 5}, false},
        {"no remote", false, nullptr, "OK", QDialog::Accepted, {1, 2, 3, 4, 5}, false},
    };
    const QString manualFile = GetUserConfigDir() + "/Hard/ParaManual.ini";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(manualFile);
        std::copy_n(old, JoystickIdCount, GetRawSysPara()->m_joystickIds);
        auto shared = std::make_shared<ScriptedReportSource::Shared>();
        shared->present = c.open;
        CSysRemoter remoter(std::make_unique<ScriptedReportSource>(shared));
        remoter.Open();
        ASSERT_EQ(remoter.IsConnected(), c.open);
        hub->ConnectRemoter(&remoter);
        int closedWith = -1;
        inDialog = [&](QDialog &p_dialog) {
            auto *field = p_dialog.findChild<QLineEdit *>();
            const QString before = field->text();
            if (c.pressed) {
                {
                    std::lock_guard<std::mutex> lock(shared->mutex);
                    shared->queue.emplace_back(CSysRemoter::ReportSize, makeReport(*c.pressed, 0x20002));
                }
                shared->arrived.notify_all();
                EXPECT_TRUE(WaitFor(
                    [&] {
                        QCoreApplication::processEvents();
                        return field->text() != before;
                    },
                    HubPatienceMs));
            }
            QTest::mouseClick(ButtonNamed(p_dialog, c.button), Qt::LeftButton);
            closedWith = p_dialog.isVisible() ? -1 : p_dialog.result();
        };
        hub->JoystickMatch();
        hub->ConnectRemoter(nullptr);
        EXPECT_EQ(closedWith, c.result);
        std::array<int, JoystickIdCount> paired;
        std::copy_n(GetRawSysPara()->m_joystickIds, JoystickIdCount, paired.begin());
        EXPECT_EQ(paired, c.paired);
        EXPECT_EQ(QFile::exists(manualFile), c.saved);
        if (c.saved) {
            EXPECT_EQ(IniValueByPython(manualFile, "{B9048C06-A7C6-4442-BA5A-1D6EBDB044E1}"), "17");
            EXPECT_EQ(IniValueByPython(manualFile, "{E99217C6-C856-4B89-A34A-BD9479CEA519}"), "-2147483647");
        }
    }
}

// IPSet starts the tool by its full path under "Resources" of the
// application folder (made when missing), never a program of that name on
// the search path; the note follows only a start.  The tool is put beside
// the test program by this case alone.
// The dialogs that build 3D views show the busy cursor from the click on,
// while they are built, and give it back once they are on screen: an
// operator who saw nothing for a second clicked again.  None is left after
// the dialog.
TEST_F(HubWithPart, TheDialogsWithViewsShowTheBusyCursorUntilTheyAreOnScreen)
{
    QTemporaryDir folder;
    // A saved part: no command asks to save it first.
    SetOpenDocumentPath(folder.filePath("Part.tbf"));
    const auto cursorShape = []() -> std::optional<Qt::CursorShape> {
        if (const QCursor *cursor = QApplication::overrideCursor())
            return cursor->shape();
        return std::nullopt;
    };
    const std::pair<const char *, CTQMainService::Command> commands[] = {
        {"AddContour", &CTQMainService::AddContour},
        {"QuickDraw", &CTQMainService::QuickDraw},
        {"Open", &CTQMainService::Open},
        {"Import", &CTQMainService::Import},
        {"TrajectoryErrorDetermination", &CTQMainService::TrajectoryErrorDetermination},
    };
    for (const auto &[name, command] : commands) {
        SCOPED_TRACE(name);
        std::optional<Qt::CursorShape> whileBuilt;
        const QMetaObject::Connection started = QObject::connect(
            &hub->Dialogs(), &CHubDialogs::DialogStarted, [&] { whileBuilt = cursorShape(); });
        bool givenBack = false;
        const int before = answers().Started();
        answers().OnDialog([&](QDialog &p_dialog) {
            EXPECT_TRUE(WaitForExposed(&p_dialog));
            givenBack = WaitFor([&] { return !cursorShape(); }, HubPatienceMs);
            p_dialog.reject();
        });
        (hub.get()->*command)();
        QObject::disconnect(started);
        EXPECT_EQ(answers().Started() - before, 1);
        EXPECT_EQ(whileBuilt, std::optional<Qt::CursorShape>(Qt::WaitCursor));
        EXPECT_TRUE(givenBack);
        EXPECT_EQ(cursorShape(), std::nullopt);
    }
    SetOpenDocumentPath(QString());
}

TEST_F(HubDialogsTest, IPSetStartsTheToolByItsFullPathOnly)
{
    const QString tool = CTQMainService::IPSetToolPath();
    const QString resources = QFileInfo(tool).path();
    EXPECT_EQ(resources, QCoreApplication::applicationDirPath() + "/Resources");
    QFile::remove(tool);
    QDir().rmdir(resources);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto writeScript = [](const QString &p_path, const QString &p_marker) {
        QFile script(p_path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\necho started > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(p_marker)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // A program of the same name first on the search path.
    QDir(folder.path()).mkdir("bin");
    writeScript(folder.filePath("bin/ipset"), folder.filePath("searched"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.filePath("bin").toUtf8() + ":" + path);

    hub->IPSet(); // no tool yet: nothing to start, no note
    EXPECT_TRUE(QDir(resources).exists());
    EXPECT_TRUE(boxes.Texts().isEmpty());

    writeScript(tool, folder.filePath("started"));
    hub->IPSet();
    EXPECT_EQ(boxes.Texts(), QStringList{"The computer's IP set done"});
    EXPECT_TRUE(PollFor([&] { return QFile::exists(folder.filePath("started")); }, HubPatienceMs));
    EXPECT_FALSE(QFile::exists(folder.filePath("searched")));

    qputenv("PATH", path);
    QFile::remove(tool);
    QDir().rmdir(resources);
}

// The tool the program ships lists this computer's network cards as it shows
// them.
TEST(IPSetTool, ListsTheNetworkCardsWithTheirAddresses)
{
    QStringList expected;
    for (const QNetworkInterface &card : QNetworkInterface::allInterfaces()) {
        QStringList addresses;
        for (const QNetworkAddressEntry &entry : card.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                addresses.append(
                    QString("%1/%2").arg(entry.ip().toString()).arg(entry.prefixLength()));
        }
        expected.append(card.name() + ": " +
                        (addresses.isEmpty() ? QString("-") : addresses.join(", ")));
    }
    ASSERT_TRUE(expected.contains("lo: 127.0.0.1/8"));
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    tool.setProcessEnvironment(environment);
    tool.start(PELMORA_APP_DIR "/Resources/ipset", QStringList{});
    ASSERT_TRUE(tool.waitForStarted(HubPatienceMs));
    QByteArray output;
    WaitFor(
        [&] {
            tool.waitForReadyRead(100);
            output += tool.readAllStandardOutput();
            return output.count('\n') >= expected.size();
        },
        HubPatienceMs);
    EXPECT_EQ(QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts), expected);
    EXPECT_EQ(tool.state(), QProcess::Running) << "the window stays until closed";
    tool.kill();
    tool.waitForFinished(HubPatienceMs);
}

// The custom PLC runs: the program's own custom program 3 as a fixed group,
// a numbered program as one of the operator's groups.
TEST_F(HubWithPeers, TheCustomPLCRunsStartTheirGroups)
{
    GetHardPara()->m_straddleChuckAction = 3;
    GetRawSysPara()->m_enableCustomPLC = false;
    hub->startCustomPLCProcess();
    EXPECT_EQ(machine.State(), VMStateActionList);
    EXPECT_EQ(ActionDescriptions(machine), (QStringList{"", "Extend Y Axis Distance Length", ""}));

    machine.SetState(VMStateIdle);
    GetHardPara()->m_straddleChuckAction = 99;
    const QString delay = machine.GetActionInfo("actLogicDelay")->parameterGuids.at(0);
    const QJsonObject entry{
        {"ActionCmd", "actLogicDelay"},
        {"PLCParaDataList", QJsonArray{QJsonObject{{"ParaID", delay}, {"ParaValStr", "1"}}}}};
    const QJsonArray groups{
        QJsonObject{{"groupName", "None"}, {"isButton", false}, {"dataList", QJsonArray{}}},
        QJsonObject{{"groupName", "Wait"}, {"isButton", false}, {"dataList", QJsonArray{entry}}}};
    GetRawSysPara()->m_customPLCText = QString::fromUtf8(QJsonDocument(groups).toJson());
    ParseCustomPLCGroups();
    hub->startCustomPLCProcessEx(1);
    EXPECT_EQ(machine.State(), VMStateActionList);
    EXPECT_EQ(ActionDescriptions(machine), (QStringList{"", "Delay", ""}));
    machine.SetState(VMStateIdle);
}
