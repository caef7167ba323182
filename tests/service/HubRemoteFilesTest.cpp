// The file members the remote interfaces call: a new part from the stock
// sizes, the project saved as IGES into the remote project folder only
// (read back with the modelling library's interpreter), and the part and
// drawing files the operator chooses for the remote peer, which receives
// their paths over ZeroMQ.

#include "HubFixture.h"

#include "FileDialogTestSupport.h"
#include "IgesTestSupport.h"
#include "JsonRequestPeer.h"
#include "ProjectFolderScope.h"

#include "Graph/TubeDocument.h"
#include "nc/OpenDocumentPath.h"
#include "params/FlatConfig.h"
#include "params/ParaLiveValues.h"
#include "ui/RemoteProjectFolder.h"
#include "view/GraphService.h"
#include "view/ViewConstants.h"
#include "vm/CVMState.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <AIS_InteractiveContext.hxx>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

gp_XYZ BodySize(const CTubeDocument &p_document)
{
    Bnd_Box box;
    BRepBndLib::Add(p_document.GetTubeCore().Shape(), box, false);
    box.SetGap(0.0);
    return box.CornerMax().XYZ() - box.CornerMin().XYZ();
}

} // namespace

TEST(RemoteProjectFolder, TheBaseIsTwoLevelsAboveTheWorkingDirectory)
{
    const ProjectFolderScope project;
    EXPECT_EQ(RemoteProjectFolder::Base(), project.Path());
}

// Only files inside the folder: no way up, no backslash, a file name at the end.
TEST(RemoteProjectFolder, HoldsOnlyFilesInsideTheFolder)
{
    const ProjectFolderScope project;
    const QString base = project.Path();
    struct Case
    {
        QString path;
        bool held;
    };
    const Case cases[] = {
        {base + "/Jobs 7/Part A.igs", true},
        {base + "//part.igs", true},
        {base + "/a/b/part.igs", true},
        {base + "/Jobs/", false},
        {base + "/Jobs/../../escape.igs", false},
        {base + "/../escape.igs", false},
        {base + "/Jobs/..", false},
        {base + "/Jobs/..\\escape.igs", false},
        {base + "-other/part.igs", false},
        {base, false},
        {QStringLiteral("/tmp/part.igs"), false},
        {QStringLiteral("part.igs"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemoteProjectFolder::Holds(c.path), c.held) << c.path.toStdString();
}

class HubRemoteFiles : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        ShowTubeWithContours();
        hub->GetGraphService()->SetDocument(document);
        SetOpenDocumentPath(QStringLiteral("/parts/before.tbf"));
        CSysPara &para = *GetSysPara();
        para.m_sidePartLength = 100.0;
        para.m_sideLeftInclination = 0.0;
        para.m_sideRightInclination = 0.0;
        para.m_shapeTubeThickness = 1.0;
    }
    void TearDown() override
    {
        SetOpenDocumentPath(QString());
        HubTest::TearDown();
    }

    RecordedBoxes boxes;
};

// Each section kind builds its part from the stock sizes, the smallest sizes
// raised; the part replaces the shown one and has no file.
TEST_F(HubRemoteFiles, EachSectionKindBuildsItsPart)
{
    struct Case
    {
        int kind;
        std::function<void(CSysPara &)> sizes;
        int type;
        double width; // along X
    };
    const Case cases[] = {
        {0, [](CSysPara &p) { p.m_shapeCircleRadius = 1.0; }, CircleTube, 4.0},
        {1,
         [](CSysPara &p) {
             p.m_shapeRectWidth = 40.0;
             p.m_shapeRectHeight = 30.0;
             p.m_shapeRectChamferRadius = 2.0;
         },
         RectangleTube, 40.0},
        {3,
         [](CSysPara &p) {
             p.m_profileOneDimensionA = 50.0;
             p.m_profileOneDimensionB = 30.0;
             p.m_profileOneDimensionC = 5.0;
             p.m_profileOneDimensionD = 25.0;
             p.m_profileOneChamferRadius = 0.0;
         },
         LShapeTube, 50.0},
        {4,
         [](CSysPara &p) {
             p.m_profileTwoDimensionA = 100.0;
             p.m_profileTwoDimensionB = 50.0;
             p.m_profileTwoDimensionC = 30.0;
             p.m_profileTwoDimensionD = 20.0;
             p.m_profileTwoDimensionE = 10.0;
             p.m_profileTwoDimensionF = 5.0;
             p.m_profileTwoChamferRadius1 = 0.0;
             p.m_profileTwoChamferRadius2 = 0.0;
         },
         UShapeTube, 100.0},
        {5,
         [](CSysPara &p) {
             p.m_profileThreeDimensionA = 50.0;
             p.m_profileThreeDimensionB = 5.0;
             p.m_profileThreeDimensionC = 20.0;
             p.m_profileThreeDimensionD = 40.0;
             p.m_profileThreeChamferRadius = 2.0;
         },
         HShapeTube, 50.0},
        {6,
         [](CSysPara &p) {
             p.m_shapeObroundWidth = 60.0;
             p.m_shapeObroundHeight = 30.0;
         },
         ObroundTube, 60.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        CSysPara &para = *GetSysPara();
        para.m_newPartProfile = c.kind;
        c.sizes(para);
        SetOpenDocumentPath(QStringLiteral("/parts/before.tbf"));
        const auto before = hub->GetGraphService()->Document();
        hub->CreateStandardTube();
        const auto built = hub->GetGraphService()->Document();
        ASSERT_NE(built, before);
        EXPECT_EQ(built->GetTubeCore().Type(), c.type);
        const gp_XYZ size = BodySize(*built);
        EXPECT_NEAR(size.X(), c.width, 1e-3);
        EXPECT_NEAR(size.Y(), 100.0, 1e-3);
        EXPECT_TRUE(OpenDocumentPath().isEmpty());
        EXPECT_EQ(built->GetContext(), widget->Context());
    }
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// Kind 2 builds nothing: the part is shown again and has no file any more.
// Sizes that build no body are reported and leave the part with its file;
// while the machine runs nothing happens.
TEST_F(HubRemoteFiles, NothingIsBuiltForKindTwoBadSizesOrARunningMachine)
{
    struct Case
    {
        const char *what;
        int kind;
        int state;
        QString path;
        int boxes;
    };
    const Case cases[] = {
        {"kind 2", 2, VMStateIdle, QString(), 0},
        {"bad sizes", 1, VMStateIdle, "/parts/before.tbf", 1},
        {"running", 0, VMStateFifoRunning, "/parts/before.tbf", 0},
    };
    GetSysPara()->m_shapeRectWidth = 0.0;
    GetSysPara()->m_shapeCircleRadius = 20.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetOpenDocumentPath(QStringLiteral("/parts/before.tbf"));
        GetSysPara()->m_newPartProfile = c.kind;
        machine.SetState(c.state);
        const int boxesBefore = boxes.Texts().size();
        hub->CreateStandardTube();
        machine.SetState(VMStateIdle);
        EXPECT_EQ(hub->GetGraphService()->Document(), document);
        EXPECT_EQ(OpenDocumentPath(), c.path);
        ASSERT_EQ(boxes.Texts().size(), boxesBefore + c.boxes);
        if (c.boxes > 0) {
            EXPECT_EQ(boxes.Texts().back(), "The tube can not be built from these sizes");
        }
    }
}

// The part is written as IGES into the project folder, read back whole by
// the interpreter; the file becomes the part's file and counts as saved.
TEST_F(HubRemoteFiles, TheProjectIsSavedAsIgesInsideTheProjectFolder)
{
    const ProjectFolderScope project;
    ASSERT_TRUE(QDir(project.Path()).mkpath(QStringLiteral("Jobs 7")));
    const QString path = project.Path() + "/Jobs 7/Part A.igs";
    messages.clear();
    hub->SaveProjectForRemoteUI(path);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(OpenDocumentPath(), path);
    EXPECT_TRUE(hub->SaveDone());
    const QString report = iges_test::ReadBackAndCheck(path);
    EXPECT_TRUE(report.contains(QStringLiteral("This shape seems to be valid"))) << report.toStdString();
    EXPECT_TRUE(messages.empty());
}

// Refused outside the folder, reported when not written, nothing for a nest
// result or while the machine runs: no file, the part keeps its file and
// nothing counts as saved.
TEST_F(HubRemoteFiles, NothingIsWrittenOutsideTheFolderOrWhenTheWriteFails)
{
    const ProjectFolderScope project;
    const QString base = project.Path();
    ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("Jobs")));
    struct Case
    {
        const char *what;
        QString path;
        QString written; // where the file would land
        bool nestResult;
        int state;
        QString message;
        QColor colour = WarningColour;
    };
    const Case cases[] = {
        {"way up", base + "/Jobs/../../escape.igs", base + "/../escape.igs", false, VMStateIdle,
         "The project is saved inside " + base + " only, " + base + "/Jobs/../../escape.igs is refused"},
        {"backslash", base + "/Jobs/..\\escape.igs", base + "/Jobs/..\\escape.igs", false, VMStateIdle,
         "The project is saved inside " + base + " only, " + base + "/Jobs/..\\escape.igs is refused"},
        {"no folder", base + "/Missing/part.igs", base + "/Missing/part.igs", false, VMStateIdle,
         "Fail to save the IGES file " + base + "/Missing/part.igs", QColor(230, 0, 0)},
        {"nest result", base + "/Jobs/nest.igs", base + "/Jobs/nest.igs", true, VMStateIdle, QString()},
        {"running", base + "/Jobs/run.igs", base + "/Jobs/run.igs", false, VMStateFifoRunning, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        document->SetNestResult(c.nestResult);
        machine.SetState(c.state);
        hub->SaveProjectForRemoteUI(c.path);
        machine.SetState(VMStateIdle);
        document->SetNestResult(false);
        EXPECT_FALSE(QFileInfo::exists(c.written));
        EXPECT_EQ(OpenDocumentPath(), "/parts/before.tbf");
        EXPECT_FALSE(hub->SaveDone());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages.front().text, c.message);
            EXPECT_EQ(messages.front().color, c.colour);
        }
    }
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

namespace {

// A chooser of the remote peer: the dialog it runs, with its filters and
// folder key, and the request the chosen path goes out in.
struct ChooserCase
{
    const char *member;
    void (CTQMainService::*choose)();
    const char *dialog;
    QStringList filters;
    const char *folderKey;
    const char *file;
    const char *command;
    const char *pathMember;
    int tubeTypeAfter; // "Tube Type" set to 2 before
};

const ChooserCase ChooserCases[] = {
    {"OpenGraphFileForRemoteUI", &CTQMainService::OpenGraphFileForRemoteUI, "CPreviewFileDlg",
     {"Graph files (*.tbf *.3dprj *.iges *.igs)", "Tube Graph files (*.tbf)", "Project files (*.3dprj)",
      "IGES files (*.iges *.igs)"},
     "LastOpenIgesDir", "Remote Part.tbf", "openPrjFinish43DResp", "strSrcFilePath4OpenPrjOrIges", 0},
    {"SelectDxfForRemoteUI", &CTQMainService::SelectDxfForRemoteUI, "CDxfPreviewDlg", {"Graph files (*.dxf)"},
     "LastOpenDxfDir", "Flat Drawing.dxf", "afterShowSelectDxfDialog", "strDxfFilePath", 2},
};

} // namespace

class HubRemoteChoosers : public HubRemoteFiles
{
protected:
    void SetUp() override
    {
        HubRemoteFiles::SetUp();
        hub->Init(&window);
        answersOwner = std::make_unique<HubDialogAnswers>(hub->Dialogs());
        ASSERT_TRUE(folder.isValid());
        ASSERT_NE(remotePeer.Port(), 0);
        // Files that are no part or drawing: nothing may read them.
        for (const ChooserCase &c : ChooserCases) {
            QFile file(folder.filePath(c.file));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a part\n");
        }
    }
    void TearDown() override
    {
        answersOwner.reset();
        machine.SetState(VMStateIdle);
        HubRemoteFiles::TearDown();
    }

    QString Chosen(const ChooserCase &p_case) const
    {
        return QFileInfo(folder.filePath(p_case.file)).canonicalFilePath();
    }

    QWidget window;
    QTemporaryDir folder;
    std::unique_ptr<HubDialogAnswers> answersOwner;
    JsonRequestPeer remotePeer;
    WebClientConfigScope remoteConfig{WebClientConfigScope::PeerKeys(remotePeer.Port())};
};

// The operator's file goes to the peer; the part shown stays, with its file,
// and the machine's state does not matter.  The folder is remembered under
// the chooser's key.
TEST_F(HubRemoteChoosers, TheChosenPathGoesToThePeerAndNothingIsLoaded)
{
    machine.SetState(VMStateFifoRunning);
    for (const ChooserCase &c : ChooserCases) {
        SCOPED_TRACE(c.member);
        GetSysPara()->m_profileTubeType = 2;
        QString dialogName;
        QWidget *parent = nullptr;
        QStringList filters;
        answersOwner->OnDialog([&](QDialog &p_dialog) {
            dialogName = p_dialog.objectName();
            parent = p_dialog.parentWidget();
            filters = Embedded(p_dialog)->nameFilters();
            Embedded(p_dialog)->setDirectory(folder.path());
            TypeAndAccept(p_dialog, c.file);
        });
        const size_t before = remotePeer.Requests().size();
        (hub.get()->*c.choose)();
        EXPECT_EQ(dialogName, c.dialog);
        EXPECT_EQ(parent, &window);
        EXPECT_EQ(filters, c.filters);
        EXPECT_EQ(GetSysPara()->m_profileTubeType, c.tubeTypeAfter);
        ASSERT_EQ(remotePeer.Requests().size(), before + 1);
        const QJsonObject request = remotePeer.RequestObjects().back();
        EXPECT_EQ(request["cmd"].toString(), c.command);
        const QJsonObject para = request["para"].toObject();
        EXPECT_EQ(para.keys(), QStringList{c.pathMember});
        EXPECT_EQ(QFileInfo(para[c.pathMember].toString()).canonicalFilePath(), Chosen(c));
        EXPECT_EQ(QFileInfo(ReadUIConfig(c.folderKey, QString()).toString()).canonicalFilePath(),
                  QFileInfo(folder.path()).canonicalFilePath());
        EXPECT_EQ(hub->GetGraphService()->Document(), document);
        EXPECT_EQ(OpenDocumentPath(), "/parts/before.tbf");
    }
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// A cancelled dialog sends nothing.  While a chooser's dialog is open,
// neither chooser opens another; once it closed, the next one opens.
TEST_F(HubRemoteChoosers, CancelSendsNothingAndAnOpenChooserRefusesAnother)
{
    for (const ChooserCase &c : ChooserCases) {
        SCOPED_TRACE(c.member);
        const int started = answersOwner->Started();
        // Only the first dialog asks again: a second one would be cancelled.
        bool askedAgain = false;
        answersOwner->OnDialog([&](QDialog &p_dialog) {
            if (!askedAgain) {
                askedAgain = true;
                for (const ChooserCase &other : ChooserCases)
                    (hub.get()->*other.choose)();
            }
            p_dialog.reject();
        });
        (hub.get()->*c.choose)();
        EXPECT_EQ(answersOwner->Started(), started + 1);

        answersOwner->OnDialog([&](QDialog &p_dialog) {
            Embedded(p_dialog)->setDirectory(folder.path());
            TypeAndAccept(p_dialog, c.file);
        });
        (hub.get()->*c.choose)();
        EXPECT_EQ(answersOwner->Started(), started + 2);
    }
    // Only the accepted choices, one a chooser, reached the peer.
    const std::vector<QJsonObject> requests = remotePeer.RequestObjects();
    ASSERT_EQ(requests.size(), std::size(ChooserCases));
    for (size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(requests[i]["cmd"].toString(), ChooserCases[i].command);
}
