// The file members the remote interfaces call: a new part from the stock
// sizes, and the project saved as IGES into the remote project folder only
// (read back with the modelling library's interpreter).

#include "HubFixture.h"

#include "IgesTestSupport.h"

#include "Graph/TubeDocument.h"
#include "nc/OpenDocumentPath.h"
#include "params/ParaLiveValues.h"
#include "service/RemoteProjectFolder.h"
#include "view/GraphService.h"
#include "view/ViewConstants.h"
#include "vm/CVMState.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// The working directory two levels inside a folder of its own, put back
// afterwards: the folder is then the project folder.  It lies inside the
// case's temporary folder, so that a file that escaped it stays there too.
class ProjectFolderScope
{
public:
    ProjectFolderScope() : m_previous(QDir::currentPath())
    {
        QDir(m_root.path()).mkpath(QStringLiteral("projects/program/bin"));
        QDir::setCurrent(m_root.filePath(QStringLiteral("projects/program/bin")));
    }
    ~ProjectFolderScope() { QDir::setCurrent(m_previous); }
    ProjectFolderScope(const ProjectFolderScope &) = delete;
    ProjectFolderScope &operator=(const ProjectFolderScope &) = delete;

    // The folder as the working directory reaches it (links resolved).
    QString Path() const { return QFileInfo(m_root.filePath(QStringLiteral("projects"))).canonicalFilePath(); }

private:
    QTemporaryDir m_root;
    QString m_previous;
};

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
