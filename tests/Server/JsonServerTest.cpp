// The JSON command server from python3's ZeroMQ as the remote operator
// program, with the hub on the card and follower peers and the view's part
// behind it: the dispatch by exact name, the reply rule, the values and their
// ranges, the project paths, the window's gates and the device check.

#include "HubFixture.h"
#include "ProjectFolderScope.h"
#include "RemoteServerFixture.h"

#include "Server/CVorlanWebServer.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "params/ParaLiveValues.h"
#include "view/GraphService.h"
#include "vm/VMStepAliases.h"

#include <QDialog>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

QString RequestText(const QString &p_command, const QJsonObject &p_para)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"cmd", p_command}, {"para", p_para}}).toJson(QJsonDocument::Compact));
}

class JsonServerTest : public RemoteServerFixture<HubWithPeersAndPart, CVorlanWebServer>
{
protected:
    void SetUp() override
    {
        HubWithPeersAndPart::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(logFolder.isValid());
        CSysLogger::Init(logFolder.path(), "day.log");
        machine.SetState(VMStateIdle);
        StartServer();
    }
    void TearDown() override
    {
        StopServer();
        if (hub && hub->Planner())
            hub->Planner()->StopWorkParts();
        CSysLogger::Close();
        HubWithPeersAndPart::TearDown();
    }

    std::optional<QString> Send(const QString &p_command, const QJsonObject &p_para = {})
    {
        return client->Send(RequestText(p_command, p_para));
    }
    // The reply, then the command's work on this thread.
    std::optional<QString> SendAndSettle(const QString &p_command, const QJsonObject &p_para = {})
    {
        const std::optional<QString> reply = Send(p_command, p_para);
        QCoreApplication::processEvents();
        return reply;
    }

    QTemporaryDir logFolder;
};

// Another process took the fixture's free port before the server bound it.
class JsonServerOnATakenPort : public JsonServerTest
{
protected:
    void SetUp() override
    {
        taken = bindLoopback(SOCK_STREAM, port);
        takenPort = port;
        JsonServerTest::SetUp();
    }
    void TearDown() override
    {
        JsonServerTest::TearDown();
        ::close(taken);
    }

    int taken = -1;
    int takenPort = 0;
};

} // namespace

// The server starts again on another free port, and the remote program
// reaches it there.
TEST_F(JsonServerOnATakenPort, TheServerListensOnAnotherPortAndAnswers)
{
    EXPECT_NE(port, takenPort);
    EXPECT_EQ(Send("savePrj", {}), QString(""));
}

// Only the 74 names of the table run, matched exactly; what is no JSON
// object, a signal's or another member's name is answered "cmd name is
// error" and nothing runs or is logged beyond the request line.
TEST_F(JsonServerTest, OnlyTheNamesOfTheTableRun)
{
    ASSERT_EQ(CVorlanWebServer::CommandNames().size(), 74);
    const struct
    {
        QString request;
        const char *reply;
    } cases[] = {
        {"not json", "cmd name is error"},
        {"[1, 2]", "cmd name is error"},
        {"{}", "cmd name is error"},
        {RequestText("", {}), "cmd name is error"},
        {"{\"para\": {}}", "cmd name is error"},
        {"{\"cmd\": 5}", "cmd name is error"},
        {RequestText("undo", {}), "cmd name is error"},
        {RequestText("SignalMessageBox", {}), "cmd name is error"},
        {RequestText("deleteLater", {}), "cmd name is error"},
        {RequestText("destroyed", {}), "cmd name is error"},
        {RequestText("view_contour_start", {}), ""},
        {"{\"cmd\": \"view_contour_start\", \"para\": [1]}", ""},
    };
    GetSysPara()->m_showPathStart = false;
    QSignalSpy messageBoxes(server.get(), &CVorlanWebServer::SignalMessageBox);
    for (const auto &c : cases)
        EXPECT_EQ(client->Send(c.request), QString(c.reply)) << c.request.toStdString();
    QCoreApplication::processEvents();
    // Sent twice, the start points stay shown.
    EXPECT_TRUE(GetSysPara()->m_showPathStart);
    EXPECT_EQ(messageBoxes.count(), 0);
    EXPECT_EQ(SysLogLinesWith("recv cmd:").size(), 9);
    EXPECT_EQ(SysLogLinesWith("recv cmd: view_contour_start - para: {").size(), 2);
}

// The values of a command: defaults for missing keys and wrong JSON types, a
// value outside its catalogue range refuses the whole command, answered
// "refused".
TEST_F(JsonServerTest, ValuesTakeTheirDefaultsAndOutOfRangeRefusesTheCommand)
{
    CSysPara &sys = *GetSysPara();
    sys.m_guideLineAngle = 45;
    sys.m_guideLineLength = 7;
    EXPECT_EQ(SendAndSettle("lead_create", {{"angle", 120}, {"length", 4}}), QString("refused"));
    EXPECT_DOUBLE_EQ(sys.m_guideLineAngle, 45);
    EXPECT_DOUBLE_EQ(sys.m_guideLineLength, 7);
    EXPECT_EQ(SysLogLinesWith("lead_create refused, \"angle\" 120 is outside").size(), 1);
    EXPECT_EQ(SendAndSettle("lead_create", {{"angle", "30"}, {"length", 4}}), QString(""));
    EXPECT_DOUBLE_EQ(sys.m_guideLineAngle, 90);
    EXPECT_DOUBLE_EQ(sys.m_guideLineLength, 4);

    sys.m_arrayTotalNumber = 9;
    EXPECT_EQ(SendAndSettle("array", {{"count", 2.5}}), QString(""));
    EXPECT_EQ(sys.m_arrayTotalNumber, 2);
    EXPECT_EQ(SendAndSettle("array", {{"count", 0}}), QString("refused"));
    EXPECT_EQ(sys.m_arrayTotalNumber, 2);

    EXPECT_EQ(SendAndSettle("createPrj4Stadard", {{"stadardInVo", QJsonObject{{"shape", "rect"}}}}), QString(""));
    EXPECT_DOUBLE_EQ(sys.m_shapeRectHeight, 50);
    EXPECT_DOUBLE_EQ(sys.m_shapeRectWidth, 100);
    EXPECT_DOUBLE_EQ(sys.m_shapeRectChamferRadius, 5);
    EXPECT_DOUBLE_EQ(sys.m_shapeTubeThickness, 1);
    EXPECT_DOUBLE_EQ(sys.m_sidePartLength, 100);
    EXPECT_DOUBLE_EQ(sys.m_sideLeftInclination, 0);
    EXPECT_EQ(sys.m_newPartProfile, 1);
    EXPECT_EQ(SendAndSettle("createPrj4Stadard", {{"stadardInVo", QJsonObject{{"shape", "Circle"}, {"circleRadius", 30}}}}),
              QString(""));
    EXPECT_EQ(sys.m_newPartProfile, 0);
    EXPECT_DOUBLE_EQ(sys.m_shapeCircleRadius, 30);
    EXPECT_EQ(SendAndSettle("createPrj4Stadard", {{"stadardInVo", QJsonObject{{"leftSideAngle", 75}}}}),
              QString("refused"));
    EXPECT_DOUBLE_EQ(sys.m_sideLeftInclination, 0);
    sys.m_newPartProfile = 1;
    EXPECT_EQ(SendAndSettle("createPrj4Stadard", {{"stadardInVo", QJsonObject()}}), QString(""));
    EXPECT_EQ(sys.m_newPartProfile, 1);
}

// The seek settings without a catalogue entry, the lift and target heights,
// are heights like the safe up height beside them: they keep its range, up
// to what the follower's word they go out in holds (micrometres in 32 bits).
// Below 0 or beyond the word, levelling and centre seeking are refused,
// answered "refused": no setting changes and nothing is sent.  Inside, they
// are stored.
TEST_F(JsonServerTest, SeekHeightsOutsideTheirRangeAreRefused)
{
    RecordedBoxes boxes;
    CSysPara &sys = *GetSysPara();
    sys.m_edgeSeekUpliftHeight = 4;
    sys.m_edgeSeekTargetHeight = 8;
    sys.m_flattenHvtDownSpeed = 55;
    sys.m_seekCenterHvtDownSpeed = 66;
    const struct
    {
        const char *command;
        const char *member;
        const char *key;
        double value;
    } refused[] = {
        {"levelling", "inVo", "upliftHeight", 1e300},
        {"levelling", "inVo", "targetHeight", -1e300},
        {"centerSeek", "centerSeekVo", "upliftHeight", -1e300},
        {"centerSeek", "centerSeekVo", "targetHeight", 1e300},
        {"levelling", "inVo", "upliftHeight", 2147483.648},
        {"centerSeek", "centerSeekVo", "targetHeight", -2147483.648},
        {"levelling", "inVo", "upliftHeight", -5},
        {"levelling", "inVo", "targetHeight", -5},
        {"centerSeek", "centerSeekVo", "upliftHeight", -5},
        {"centerSeek", "centerSeekVo", "targetHeight", -0.001},
    };
    for (const auto &c : refused) {
        machine.ClearAllSteps();
        const QJsonObject settings{{"underFastSpeed", 10}, {c.key, c.value}};
        EXPECT_EQ(SendAndSettle(c.command, {{c.member, settings}}), QString("refused")) << c.command << c.key << c.value;
        EXPECT_EQ(machine.Steps().ActionCount(), 0) << c.command << c.key << c.value;
    }
    EXPECT_DOUBLE_EQ(sys.m_edgeSeekUpliftHeight, 4);
    EXPECT_DOUBLE_EQ(sys.m_edgeSeekTargetHeight, 8);
    EXPECT_DOUBLE_EQ(sys.m_flattenHvtDownSpeed, 55);
    EXPECT_DOUBLE_EQ(sys.m_seekCenterHvtDownSpeed, 66);
    EXPECT_EQ(SysLogLinesWith("levelling refused, \"upliftHeight\" 1e+300 is outside").size(), 1);
    EXPECT_EQ(SysLogLinesWith("levelling refused, \"upliftHeight\" -5 is outside 0 to 2147483.647").size(), 1);
    EXPECT_EQ(SysLogLinesWith("refused, \"targetHeight\"").size(), 5);

    EXPECT_EQ(SendAndSettle("levelling", {{"inVo", QJsonObject{{"upliftHeight", 2147483}, {"targetHeight", 0}}}}),
              QString(""));
    EXPECT_DOUBLE_EQ(sys.m_edgeSeekUpliftHeight, 2147483);
    EXPECT_DOUBLE_EQ(sys.m_edgeSeekTargetHeight, 0);
    EXPECT_DOUBLE_EQ(sys.m_flattenHvtDownSpeed, 100);
}

// Project paths stay inside the project folder: a path in it saves and
// opens; one that leads out by "..", by an absolute folder or by a link is
// refused, logged, and nothing is written.
TEST_F(JsonServerTest, ProjectPathsStayInTheProjectFolder)
{
    const ProjectFolderScope project;
    const QString base = project.Path();
    QTemporaryDir outside;
    ASSERT_TRUE(QDir(base).mkpath("Jobs/Week"));
    ASSERT_TRUE(QFile::link(outside.path(), base + "/Escape"));
    const auto save = [&](const QString &p_folder, const QString &p_name) {
        return Send("savePrj", {{"prjInfoVo", QJsonObject{{"KernelDirPath", p_folder}, {"ResultFileName", p_name}}}});
    };
    const QString finish = CTQMainService::JsonObjectToText(QJsonObject{{"finish", 1}});
    EXPECT_EQ(Send("savePrj", {}), QString(""));
    EXPECT_EQ(save("Jobs\\Week", "Part.igs"), finish);
    EXPECT_TRUE(QFileInfo::exists(base + "/Jobs/Week/Part.igs"));
    EXPECT_EQ(OpenDocumentPath(), base + "/Jobs/Week/Part.igs");
    const struct
    {
        QString folder;
        QString name;
    } refused[] = {
        {"..\\..\\x", "Part.igs"},
        {"Jobs", "..\\..\\..\\Part.igs"},
        {outside.path(), "Part.igs"},
        {"C:\\Jobs", "Part.igs"},
        {"Jobs", "/tmp/Part.igs"},
        {"Escape", "Part.igs"},
        {"Jobs", ""},
    };
    for (const auto &c : refused)
        EXPECT_EQ(save(c.folder, c.name), finish) << c.folder.toStdString();
    EXPECT_EQ(SysLogLinesWith("savePrj refused").size(), int(std::size(refused)));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(base).path() + "/x"));

    // The preview takes a whole path, its backslashes as folder separators.
    QSignalSpy previews(server.get(), &CVorlanWebServer::SignalPrj4UIPreview);
    const QString saved = base + "/Jobs/Week/Part.igs";
    for (const QString &path : {QString(saved).replace('/', '\\'), QString("Jobs/Week/Part.igs"),
                                QString("Escape/Part.igs"), QString("../program/x.igs"), QString()})
        EXPECT_EQ(SendAndSettle("openPrj4UIPreview", {{"previewFilePath", path}}), QString("")) << path.toStdString();
    ASSERT_EQ(previews.count(), 2);
    EXPECT_EQ(previews.at(0).at(0).toString(), saved);
    EXPECT_EQ(previews.at(1).at(0).toString(), saved);
    EXPECT_EQ(SysLogLinesWith("openPrj4UIPreview refused").size(), 3);

    SetOpenDocumentPath(QString());
    EXPECT_EQ(SendAndSettle("openPrjFinish",
                            {{"prjInfoVo", QJsonObject{{"KernelDirPath", "Escape"}, {"ResultFileName", "Part.igs"}}}}),
              QString(""));
    EXPECT_EQ(SysLogLinesWith("openPrjFinish refused").size(), 1);
    EXPECT_EQ(SendAndSettle("openPrjFinish",
                            {{"prjInfoVo", QJsonObject{{"KernelDirPath", "Jobs\\Week"}, {"ResultFileName", "Part.igs"}}}}),
              QString(""));
    EXPECT_EQ(OpenDocumentPath(), base + "/Jobs/Week/Part.igs");
}

// A link planted in the project folder leads a save nowhere else: one to a
// file outside, or dangling towards one, is refused and nothing outside is
// written or made; one to a file of the folder saves there.
TEST_F(JsonServerTest, ASaveNeverWritesThroughALinkOutOfTheProjectFolder)
{
    const ProjectFolderScope project;
    const QString base = project.Path();
    QTemporaryDir outside;
    ASSERT_TRUE(QDir(base).mkpath("Jobs"));
    QFile victim(outside.filePath("victim.igs"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("kept");
    victim.close();
    ASSERT_TRUE(QFile::link(victim.fileName(), base + "/Jobs/Planted.igs"));
    ASSERT_TRUE(QFile::link(outside.filePath("made.igs"), base + "/Jobs/Dangling.igs"));
    ASSERT_TRUE(QFile::link(base + "/Jobs/Own.igs", base + "/Jobs/Inner.igs"));
    const auto save = [&](const QString &p_name) {
        return Send("savePrj", {{"prjInfoVo", QJsonObject{{"KernelDirPath", "Jobs"}, {"ResultFileName", p_name}}}});
    };
    const QString finish = CTQMainService::JsonObjectToText(QJsonObject{{"finish", 1}});
    EXPECT_EQ(save("Planted.igs"), finish);
    EXPECT_EQ(save("Dangling.igs"), finish);
    EXPECT_EQ(SysLogLinesWith("savePrj refused").size(), 2);
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("made.igs")));
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{"victim.igs"});

    ASSERT_TRUE(QFile::copy(victim.fileName(), base + "/Jobs/Own.igs"));
    EXPECT_EQ(save("Inner.igs"), finish);
    EXPECT_EQ(SysLogLinesWith("savePrj refused").size(), 2);
    EXPECT_EQ(OpenDocumentPath(), base + "/Jobs/Own.igs");
    EXPECT_GT(QFileInfo(base + "/Jobs/Own.igs").size(), 4);
}

// A folder or file name with a control character (C0, DEL, C1, or the line
// or paragraph separator) is refused by every command that takes one, no
// file is made, and the refusal is logged with the character escaped: a NUL
// would cut the name short where it is written, a separator would split the
// name's log line for every reader that follows Unicode.
TEST_F(JsonServerTest, NamesWithControlCharactersAreRefusedByEveryCommand)
{
    RecordedBoxes boxes;
    const ProjectFolderScope project;
    const QString base = project.Path();
    ASSERT_TRUE(QDir(base).mkpath("acc_remote"));
    const QString finish = CTQMainService::JsonObjectToText(QJsonObject{{"finish", 1}});
    const QString controls[] = {QString(QChar(0)),    "\n", QString(QChar(0x1f)),   QString(QChar(0x7f)),
                                QString(QChar(0x80)), QString(QChar(0x9f)), QString(QChar(0x2028)), QString(QChar(0x2029))};
    for (const QString &control : controls) {
        const QString name = "acc" + control + "nul.igs";
        EXPECT_EQ(Send("savePrj", {{"prjInfoVo", QJsonObject{{"KernelDirPath", "acc_remote"}, {"ResultFileName", name}}}}),
                  finish);
        EXPECT_EQ(Send("savePrj",
                       {{"prjInfoVo", QJsonObject{{"KernelDirPath", "acc" + control}, {"ResultFileName", "Part.igs"}}}}),
                  finish);
    }
    EXPECT_TRUE(QDir(base + "/acc_remote").isEmpty());
    EXPECT_EQ(SysLogLinesWith("savePrj refused").size(), 2 * int(std::size(controls)));
    EXPECT_EQ(SysLogLinesWith("savePrj refused, \"acc_remote/acc\\u0000nul.igs\"").size(), 1);
    EXPECT_EQ(SysLogLinesWith("savePrj refused, \"acc_remote/acc\\u2028nul.igs\"").size(), 1);
    EXPECT_EQ(SysLogLinesWith(QChar(0x2028)).size(), 0);

    // An existing file is reached neither through a name that holds it cut
    // short nor through its own name when that holds a control.
    ASSERT_EQ(Send("savePrj", {{"prjInfoVo", QJsonObject{{"KernelDirPath", "acc_remote"}, {"ResultFileName", "acc"}}}}),
              finish);
    ASSERT_TRUE(QFileInfo::exists(base + "/acc_remote/acc"));
    QStringList names{QString("acc") + QChar(0) + "x"};
    for (const QChar control : {QChar(0x85), QChar(0x9f), QChar(0x2028), QChar(0x2029)}) {
        names << "acc" + QString(control) + ".igs";
        ASSERT_TRUE(QFile::copy(base + "/acc_remote/acc", base + "/acc_remote/" + names.last()));
    }
    SetOpenDocumentPath(QString());
    QSignalSpy previews(server.get(), &CVorlanWebServer::SignalPrj4UIPreview);
    for (const QString &name : names) {
        for (const char *command : {"openPrjFinish", "createPrj4OpenIges"}) {
            const char *key = QByteArray(command) == "openPrjFinish" ? "ResultFileName" : "IgesFileName";
            EXPECT_EQ(SendAndSettle(command, {{"prjInfoVo", QJsonObject{{"KernelDirPath", "acc_remote"}, {key, name}}}}),
                      QString(""));
        }
        EXPECT_EQ(SendAndSettle("openPrj4UIPreview", {{"previewFilePath", "acc_remote/" + name}}), QString(""));
    }
    for (const char *command : {"openPrjFinish", "createPrj4OpenIges", "openPrj4UIPreview"})
        EXPECT_EQ(SysLogLinesWith(QString(command) + " refused").size(), names.size()) << command;
    EXPECT_EQ(previews.count(), 0);
    EXPECT_EQ(OpenDocumentPath(), QString());
}

// While a modal dialog of the window runs only fifoStop and fifoPause act;
// the others are answered "refused" and logged.
TEST_F(JsonServerTest, WhileAModalDialogRunsOnlyStopAndPauseAct)
{
    GetSysPara()->m_showPathStart = false;
    QDialog dialog;
    std::optional<QString> view, stop;
    QTimer::singleShot(0, &dialog, [&] {
        view = Send("view_contour_start");
        machine.SetState(VMStateFifoRunning);
        stop = Send("fifoStop");
        QCoreApplication::processEvents();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(view, QString("refused"));
    EXPECT_EQ(stop, QString(""));
    EXPECT_FALSE(GetSysPara()->m_showPathStart);
    EXPECT_NE(machine.State(), VMStateFifoRunning);
    EXPECT_EQ(SysLogLinesWith("command view_contour_start refused while a dialog is open").size(), 1);
}

// During a cut no remote command does more than the window's buttons: no new
// part, no homing, no second run, no procedure.
TEST_F(JsonServerTest, DuringACutNoCommandDoesMoreThanTheWindowsButtons)
{
    RecordedBoxes boxes;
    boxes.Answer({"No", "No", "No", "No"});
    machine.SetState(VMStateFifoRunning);
    const std::shared_ptr<CTubeDocument> before = hub->GetGraphService()->Document();
    const std::pair<QString, QJsonObject> requests[] = {
        {"createPrj4Stadard", {{"stadardInVo", QJsonObject{{"shape", "rect"}}}}},
        {"allDevOrigin", {{"iType", 3}, {"oInVo", QJsonObject{{"a", 1}}}}},
        {"allDevOrigin", {{"iType", 0}, {"oInVo", QJsonObject{{"a", 1}}}}},
        {"fifoEmpty", {}},
        {"fifoStartOrContinue", {}},
        {"levelling", {{"inVo", QJsonObject{{"quickSearch", false}}}}},
        {"autoCenterSeek", {}},
        {"backZero", {}},
        {"manualCenterSeek", {}},
    };
    for (const auto &r : requests) {
        machine.ClearAllSteps();
        EXPECT_EQ(SendAndSettle(r.first, r.second), QString("")) << r.first.toStdString();
        EXPECT_EQ(machine.State(), VMStateFifoRunning) << r.first.toStdString();
        EXPECT_EQ(machine.Steps().ActionCount(), 0) << r.first.toStdString();
    }
    EXPECT_EQ(hub->GetGraphService()->Document(), before);
}

// A motion command checks the devices after its reply: a card in warning
// state -1 brings its reconnect question once, and the others are not
// asked; fifoStop needs no check.
TEST_F(JsonServerTest, AMotionCommandChecksTheDevicesAndStopDoesNot)
{
    RecordedBoxes boxes;
    boxes.Answer({"No"});
    QSignalSpy card(server.get(), &CVorlanWebServer::SignalPRXIsNotConnected);
    QSignalSpy follower(server.get(), &CVorlanWebServer::SignalZFIsNotConnected);
    // The card's status word 4, its warning state: -1 once its connection is lost.
    cardPeer.setRegister(1016, -1);
    EXPECT_EQ(SendAndSettle("backZero"), QString(""));
    EXPECT_EQ(card.count(), 1);
    EXPECT_EQ(follower.count(), 0);
    EXPECT_EQ(boxes.Texts(), QStringList{"PRX is not connected, Do you want to reconnect PRX Device?"});
    EXPECT_EQ(SendAndSettle("fifoStop"), QString(""));
    EXPECT_EQ(card.count(), 1);
    cardPeer.setRegister(1016, 0);
}

// A peer from 127.0.0.2 and a request above 64 KiB get nothing; the server
// goes on serving.
TEST_F(JsonServerTest, RefusedPeersAndOversizedRequestsGetNothing)
{
    EXPECT_EQ(client->SendFrom("127.0.0.2", RequestText("fifoStop", {}), 1500), std::nullopt);
    EXPECT_EQ(client->Send(RequestText("gap", {{"length", QString(70000, '1')}}), 1500), std::nullopt);
    EXPECT_EQ(Send("view_center"), QString(""));
}

// Homing by "iType", only with a non-empty "oInVo": the axis masks of the
// hub's own homing commands.
TEST_F(JsonServerTest, HomingRunsByItsTypeOnlyWithItsSettingsObject)
{
    const auto homingMask = [this] {
        for (int i = 0; i < machine.Steps().ActionCount(); ++i) {
            const CVMStep step = machine.Steps().ActionStepAt(i);
            if (step.callback == StepAlias::stepAxisGoOrigin)
                return step.arguments.at(0).toInt();
        }
        return -1;
    };
    GetHardPara()->m_machineType = MachineTwoChuck;
    const QJsonObject settings{{"any", 1}};
    const struct
    {
        QJsonObject para;
        int mask;
    } cases[] = {
        {{{"iType", 3}}, -1},
        {{{"iType", 3}, {"oInVo", QJsonObject()}}, -1},
        {{{"iType", 3}, {"oInVo", settings}}, 1},
        {{{"iType", 1}, {"oInVo", settings}}, 9},
        {{{"iType", 4}, {"oInVo", settings}}, 2},
        {{{"iType", 5}, {"oInVo", settings}}, 8},
        {{{"iType", 9}, {"oInVo", settings}}, -1},
    };
    for (const auto &c : cases) {
        machine.ClearAllSteps();
        machine.SetState(VMStateIdle);
        EXPECT_EQ(SendAndSettle("allDevOrigin", c.para), QString("")) << c.para.value("iType").toInt();
        EXPECT_EQ(homingMask(), c.mask) << QJsonDocument(c.para).toJson().toStdString();
    }
}

// The layer's number is a text; a number of JSON, or a text that is none,
// reads as layer 0.
TEST_F(JsonServerTest, TheLayerIsReadFromItsText)
{
    const struct
    {
        QJsonValue id;
        int layer;
    } cases[] = {{"3", 3}, {3, 0}, {"5", 5}, {"three", 0}};
    for (const auto &c : cases) {
        GetSysPara()->m_currentLayer = 6;
        EXPECT_EQ(SendAndSettle("selectLayerChange", {{"layerVo", QJsonObject{{"id", c.id}}}}), QString(""));
        EXPECT_EQ(GetSysPara()->m_currentLayer, c.layer) << c.id.toVariant().toString().toStdString();
    }
}
