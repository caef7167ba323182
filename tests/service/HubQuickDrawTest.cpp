// The quick-draw window as the hub runs it: its controls and pages, open
// and save on the window's own part through the program's file routines
// (IGES written by the modelling library's interpreter, ".tbf" written by
// the program, damaged copies of both), Undo and Redo on the process-wide
// history, and the hand-over of its part to the main window.

#include "HubFixture.h"

#include "IgesTestSupport.h"

#include "Graph/TubeDocument.h"
#include "geometry/TubeCore.h"
#include "nc/OpenDocumentPath.h"
#include "params/ParaDirs.h"
#include "service/RecentFileList.h"
#include "ui/CParaItemWidget.h"
#include "ui/CQuickDrawDlg.h"
#include "ui/CToolCheckBtn.h"
#include "view/GraphService.h"
#include "view/TubeGeneralEditCmd.h"
#include "vm/CVMState.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopLoc_Location.hxx>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

const QString QuickDrawIgesFilter = "IGES files (*.iges *.igs)";
const QString QuickDrawTbfFilter = "Tube Graph files (*.tbf)";

// The hub's file choosers answered by the case: the files the next open
// gets (none: cancelled) and the next save's choice; each call is noted.
class ScriptedFileDialogs : public CHubDialogs
{
public:
    FileChoice ChoosePreviewFiles(const QString &p_nameFilter, const QString &p_settingsKey, QWidget *p_parent) override
    {
        openCalls.append(p_nameFilter + " | " + p_settingsKey);
        openParent = p_parent;
        return {!openFiles.isEmpty(), openFiles, p_nameFilter};
    }
    FileChoice ChooseSaveFile(const QString &p_nameFilter, const QString &p_settingsKey, bool p_folderOnly) override
    {
        saveCalls.append(p_nameFilter + " | " + p_settingsKey + (p_folderOnly ? " | folder" : ""));
        return save;
    }

    QStringList openFiles;
    FileChoice save;
    QStringList openCalls;
    QStringList saveCalls;
    QWidget *openParent = nullptr;
};

QToolButton *ButtonWithTip(QWidget &p_window, const QString &p_tip)
{
    for (QToolButton *button : p_window.findChildren<QToolButton *>())
        if (button->toolTip() == p_tip)
            return button;
    ADD_FAILURE() << "no button " << p_tip.toStdString();
    return nullptr;
}

QStringList LabelsOf(const QWidget &p_list)
{
    QStringList texts;
    for (const QLabel *label : p_list.findChildren<QLabel *>("ParaDescLabel"))
        texts.append(label->text());
    return texts;
}

int ShapesShown(const CGraph3DWidget &p_view)
{
    AIS_ListOfInteractive shown;
    p_view.Context()->DisplayedObjects(AIS_KOI_Shape, -1, shown);
    return shown.Extent();
}

} // namespace

class HubQuickDraw : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        BuildManualParaIndex();
        auto owned = std::make_unique<ScriptedFileDialogs>();
        files = owned.get();
        hub->SetDialogs(std::move(owned));
        answers = std::make_unique<HubDialogAnswers>(hub->Dialogs());
        QFile::remove(GetUserHardDir() + "/UIConfig.ini");
        // The main part is a saved one: the routine asks no save question.
        SetOpenDocumentPath(folder.filePath("Main.tbf"));
        CCommandHistory::Instance()->Clear();
        ShowTubeWithContours();
        hub->GetGraphService()->SetDocument(document);
    }
    void TearDown() override
    {
        answers.reset();
        CCommandHistory::Instance()->Clear();
        SetOpenDocumentPath(QString());
        QFile::remove(GetUserHardDir() + "/UIConfig.ini");
        HubTest::TearDown();
    }

    // Runs the hub's routine; the case drives the window inside its modal
    // run, which is closed afterwards unless the case handed over.  The
    // window's result.
    int RunWindow(const std::function<void(CQuickDrawDlg &)> &p_drive)
    {
        int result = -1;
        answers->OnDialog([&](QDialog &p_dialog) {
            auto *window = qobject_cast<CQuickDrawDlg *>(&p_dialog);
            ASSERT_NE(window, nullptr);
            p_drive(*window);
            if (window->isVisible())
                window->reject();
        });
        QObject::connect(&hub->Dialogs(), &CHubDialogs::DialogStarted, hub.get(),
                         [&result](QDialog *p_dialog) {
                             QObject::connect(p_dialog, &QDialog::finished, [&result](int p_result) { result = p_result; });
                         });
        hub->QuickDraw();
        return result;
    }
    void Click(CQuickDrawDlg &p_window, const QString &p_tip)
    {
        if (QToolButton *button = ButtonWithTip(p_window, p_tip))
            button->click();
    }
    void OpenIn(CQuickDrawDlg &p_window, const QString &p_path)
    {
        files->openFiles = QStringList{p_path};
        Click(p_window, "Open");
    }
    void SaveIn(CQuickDrawDlg &p_window, const QString &p_name, const QString &p_filter)
    {
        files->save = {true, {p_name}, p_filter};
        Click(p_window, "Save");
    }
    // A ".tbf" part written by the program: the view's tube with its contours.
    QString WrittenTbf(const QString &p_name)
    {
        const QString path = folder.filePath(p_name);
        QString reason;
        EXPECT_TRUE(document->SaveToFile(QFile::encodeName(path).toStdString(), reason)) << reason.toStdString();
        return path;
    }
    QString DamagedCopy(const QString &p_source, const QString &p_name)
    {
        QFile source(p_source);
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray content = source.readAll();
        return iges_test::WrittenFile(folder, p_name.toLatin1().constData(), content.left(content.size() / 2));
    }

    QTemporaryDir folder;
    ScriptedFileDialogs *files = nullptr;
    std::unique_ptr<HubDialogAnswers> answers;
    RecordedBoxes boxes;
};

TEST_F(HubQuickDraw, TheWindowHasItsControlsPagesAndSize)
{
    document->GetTubeCore().SetType(RectangleTube);
    RunWindow([](CQuickDrawDlg &p_window) {
        EXPECT_TRUE(p_window.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(p_window.parentWidget(), nullptr);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(p_window.size(), QSize(int(screen.width() * 0.8), int(screen.height() * 0.85)));

        QStringList titleTips;
        for (QToolBar *bar : p_window.findChildren<QToolBar *>("CustomTitleBar"))
            for (QToolButton *button : bar->findChildren<QToolButton *>("ToolBarBtn"))
                titleTips.append(button->toolTip());
        EXPECT_EQ(titleTips, QStringList({"New", "Open", "Save", "Undo", "Redo", "Close"}));

        auto *funcBar = p_window.findChild<QToolBar *>("FuncToolBar");
        ASSERT_NE(funcBar, nullptr);
        QStringList tools;
        for (QToolButton *button : funcBar->findChildren<QToolButton *>("SelectMenuBtn"))
            tools.append(button->text());
        EXPECT_EQ(tools, QStringList({"Select", "Measure", "RotateView", "Move", "Roll", "Main Tube", "Branch Tube",
                                      "OK"}));
        QStringList mainTubes;
        for (QAction *action : ButtonWithTip(p_window, "Main Tube")->menu()->actions())
            mainTubes.append(action->text());
        EXPECT_EQ(mainTubes, QStringList({"Circle Tube", "Rectangle Tube", "Obround Tube", "Ellipse Tube",
                                          "L-shape Tube", "U-shape Tube", "H-shape Tube"}));
        EXPECT_FALSE(ButtonWithTip(p_window, "Branch Tube")->isEnabled());
        EXPECT_FALSE(p_window.HandOverButton()->isEnabled());

        QStringList rows;
        for (int row = 0; row < p_window.ContourList()->count(); ++row)
            rows.append(p_window.ContourList()->item(row)->text());
        EXPECT_EQ(rows, QStringList({"Circle", "Rectangle", "Obround", "Elips", "Vgroove", "ReleaseVgroove", "Custom"}));
        EXPECT_EQ(p_window.ContourStack()->count(), 7);
        EXPECT_EQ(p_window.ShapeList(0)->ItemCount(), 1);
        EXPECT_EQ(p_window.ShapeList(5)->ItemCount(), 8);
        EXPECT_EQ(p_window.ShapeList(6)->ItemCount(), 3);
    });
}

// Round main tubes place by angle, all others on a side of at most eight.
TEST_F(HubQuickDraw, ThePositionListsFollowTheMainTube)
{
    struct Case
    {
        int tubeType;
        QString shown, hidden;
    };
    const Case cases[] = {{CircleTube, "X Direction Rotate Angle", "Add Side Index"},
                          {RectangleTube, "Add Side Index", "X Direction Rotate Angle"}};
    for (const Case &c : cases) {
        document->GetTubeCore().SetType(c.tubeType);
        RunWindow([&c](CQuickDrawDlg &p_window) {
            for (int page = 0; page < 7; ++page) {
                const QString labels = LabelsOf(*p_window.PositionList(page)).join('|');
                EXPECT_TRUE(labels.contains(c.shown)) << labels.toStdString();
                EXPECT_FALSE(labels.contains(c.hidden)) << labels.toStdString();
            }
            const int sideIndex = GetParaIndex("{4125C29B-1F64-4033-8121-FE95B18877F9}");
            ASSERT_GE(sideIndex, 0);
            EXPECT_EQ(p_window.ParaTable()[size_t(sideIndex)].maxValue, 8.0);
        });
    }
}

// The outline turns in the page's view as soon as its angle is typed, and
// the value is the live one.
TEST_F(HubQuickDraw, TheRectangleTurnsInItsViewAtOnce)
{
    GetSysPara()->m_contourRectWidth = 40;
    GetSysPara()->m_contourRectHeight = 10;
    GetSysPara()->m_contourRectChamferRadius = 0;
    GetSysPara()->m_contourRotateAngle = 0;
    RunWindow([](CQuickDrawDlg &p_window) {
        p_window.ContourList()->setCurrentRow(1);
        EXPECT_EQ(p_window.ContourStack()->currentIndex(), 1);
        CGraph3DWidget *view = p_window.ShapeView(1);
        const auto outlineBox = [view] {
            AIS_ListOfInteractive shown;
            view->Context()->DisplayedObjects(AIS_KOI_Shape, -1, shown);
            Bnd_Box box;
            for (const auto &object : shown) {
                const auto shape = Handle(AIS_Shape)::DownCast(object);
                if (!shape.IsNull())
                    BRepBndLib::AddOptimal(shape->Shape().Moved(TopLoc_Location(shape->LocalTransformation())), box, false,
                                           false);
            }
            return box;
        };
        auto *angle = p_window.ShapeList(1)->findChild<QLineEdit *>("Contour Shape.Rotate Angle");
        ASSERT_NE(angle, nullptr);
        double xmin, ymin, zmin, xmax, ymax, zmax;
        outlineBox().Get(xmin, ymin, zmin, xmax, ymax, zmax);
        EXPECT_NEAR(xmax - xmin, 40.0, 0.01);
        EXPECT_NEAR(ymax - ymin, 10.0, 0.01);
        RetypeAndFinish(angle, "90");
        EXPECT_EQ(GetSysPara()->m_contourRotateAngle, 90.0);
        outlineBox().Get(xmin, ymin, zmin, xmax, ymax, zmax);
        EXPECT_NEAR(xmax - xmin, 10.0, 0.01);
        EXPECT_NEAR(ymax - ymin, 40.0, 0.01);
    });
}

// The path goes on as chosen: "Part.IGS" in a folder "Op" opens as it is
// named, becomes the program's current file and the first recent entry
// (once, however often it is opened), and the part can be handed over.
TEST_F(HubQuickDraw, AnIgesPartOpensUnderItsOwnNameIntoTheWindowsPart)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("Op"));
    const QString iges = folder.filePath("Op/Part.IGS");
    ASSERT_TRUE(QFile::copy(iges_test::PartPath("round_z"), iges));
    RecentFileList::Store({{"/parts/older.tbf", 0, 0}});
    GetSysPara()->m_stretchDirection = 2;
    GetSysPara()->m_profileTubeType = 0;
    const auto mainDocument = hub->GetGraphService()->Document();
    RunWindow([&](CQuickDrawDlg &p_window) {
        OpenIn(p_window, iges);
        OpenIn(p_window, iges);
        EXPECT_EQ(files->openCalls,
                  QStringList({"Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs) | "
                               "LastOpenIgesDir"}) +
                      QStringList({"Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs) | "
                                   "LastOpenIgesDir"}));
        EXPECT_EQ(files->openParent, &p_window);
        const auto part = p_window.GraphService()->Document();
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(part->GetTubeCore().Shape().IsNull());
        EXPECT_EQ(part->GetTubeCore().Type(), CircleTube);
        EXPECT_GT(part->GetContourGroups().size(), 0u);
        EXPECT_EQ(OpenDocumentPath(), iges);
        EXPECT_EQ(RecentFileList::Load(),
                  (QList<RecentFileList::Entry>{{iges, 2, 0}, {"/parts/older.tbf", 0, 0}}));
        EXPECT_TRUE(p_window.HandOverButton()->isEnabled());
        EXPECT_EQ(hub->GetGraphService()->Document(), mainDocument);
    });
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('\n').toStdString();
}

// A file that loads nothing (damaged, of no part kind, missing) is said so
// and changes neither the window's part, the current path, the recent list
// nor the hand-over.
TEST_F(HubQuickDraw, AFileThatLoadsNothingChangesNothing)
{
    const QString tbf = WrittenTbf("Part.tbf");
    ASSERT_TRUE(QDir(folder.path()).mkdir("Op"));
    const QString iges = folder.filePath("Op/Round.igs");
    ASSERT_TRUE(QFile::copy(iges_test::PartPath("round_z"), iges));
    const QStringList nothing = {DamagedCopy(tbf, "Damaged.tbf"), DamagedCopy(iges, "Damaged.IGS"),
                                 folder.filePath("Drawing.dxf"), folder.filePath("Missing.tbf")};
    SetOpenDocumentPath("/parts/shown.tbf");
    RecentFileList::Store({{"/parts/shown.tbf", 0, 0}});
    RunWindow([&](CQuickDrawDlg &p_window) {
        const auto empty = p_window.GraphService()->Document();
        for (const QString &path : nothing) {
            SCOPED_TRACE(path.toStdString());
            const int boxesBefore = boxes.Texts().size();
            OpenIn(p_window, path);
            EXPECT_EQ(p_window.GraphService()->Document(), empty);
            EXPECT_EQ(OpenDocumentPath(), "/parts/shown.tbf");
            EXPECT_EQ(RecentFileList::Load(), (QList<RecentFileList::Entry>{{"/parts/shown.tbf", 0, 0}}));
            EXPECT_FALSE(p_window.HandOverButton()->isEnabled());
            ASSERT_EQ(boxes.Texts().size(), boxesBefore + 1);
            EXPECT_TRUE(boxes.Texts().back().contains(path)) << boxes.Texts().back().toStdString();
        }
        // A cancelled choice does nothing at all.
        files->openFiles.clear();
        Click(p_window, "Open");
        EXPECT_EQ(boxes.Texts().size(), nothing.size());
    });
}

// Saving keeps the name as chosen and adds the filter's ending only when
// the name lacks it in any case; a ".tbf" save names the part's tube.
TEST_F(HubQuickDraw, SavingKeepsTheNameAndAddsOnlyAMissingEnding)
{
    const QString tbf = WrittenTbf("Source.tbf");
    struct Case
    {
        QString name, filter, written;
    };
    const Case cases[] = {
        {"Part", QuickDrawIgesFilter, "Part.igs"},
        {"Upper.IGS", QuickDrawIgesFilter, "Upper.IGS"},
        {"Tube", QuickDrawTbfFilter, "Tube.tbf"},
    };
    RunWindow([&](CQuickDrawDlg &p_window) {
        OpenIn(p_window, tbf);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name.toStdString());
            const QString written = folder.filePath(c.written);
            SaveIn(p_window, folder.filePath(c.name), c.filter);
            EXPECT_TRUE(QFileInfo(written).isFile());
            EXPECT_GT(QFileInfo(written).size(), 0);
            EXPECT_EQ(OpenDocumentPath(), written);
        }
        EXPECT_FALSE(QFile::exists(folder.filePath("Upper.IGS.igs")));
        EXPECT_FALSE(QFile::exists(folder.filePath("part.igs")));
        EXPECT_EQ(p_window.GraphService()->Document()->GetTubeCore().Name(), folder.filePath("Tube.tbf"));
        EXPECT_EQ(files->saveCalls.front(), "Tube Graph files (*.tbf);;IGES files (*.iges *.igs) | LastSaveDir");
    });
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('\n').toStdString();
    // The files are what they claim: the program reads the part back, the
    // modelling library's interpreter the IGES shape.
    CTubeDocument reread;
    QString reason;
    EXPECT_TRUE(reread.LoadFromFile(QFile::encodeName(folder.filePath("Tube.tbf")).toStdString(), reason))
        << reason.toStdString();
    EXPECT_EQ(reread.GetContourGroups().size(), document->GetContourGroups().size());
    EXPECT_TRUE(iges_test::ReadBackAndCheck(folder.filePath("Part.igs")).contains("This shape seems to be valid"));
}

// A nest result has no single body to write as IGES: said so, nothing
// written, the current path kept.
TEST_F(HubQuickDraw, AnIgesSaveOfANestResultWritesNothingAndKeepsThePath)
{
    const QString tbf = WrittenTbf("Nested.tbf");
    RunWindow([&](CQuickDrawDlg &p_window) {
        OpenIn(p_window, tbf);
        ASSERT_EQ(OpenDocumentPath(), tbf);
        p_window.GraphService()->Document()->SetNestResult(true);
        SaveIn(p_window, folder.filePath("Nested"), QuickDrawIgesFilter);
        EXPECT_FALSE(QFile::exists(folder.filePath("Nested.igs")));
        EXPECT_EQ(OpenDocumentPath(), tbf);
        ASSERT_EQ(boxes.Texts().size(), 1);
        EXPECT_EQ(boxes.Texts().front(), "Failed to save " + folder.filePath("Nested.igs") +
                                             ": A nest result is saved as a tube graph file only");
    });
}

// The routine asks the save question first, which empties the history
// whatever the answer; in the window Undo and Redo step through that
// process-wide history, the window's command in progress cancelled first.
TEST_F(HubQuickDraw, UndoAndRedoStepThroughTheSharedHistory)
{
    const auto mainDocument = hub->GetGraphService()->Document();
    CCommandHistory::Instance()->Push(std::make_shared<CTubeGeneralEditCmd>(
        widget.get(), mainDocument, std::make_shared<CTubeDocument>(*mainDocument), HoleTubeCmdId));
    boxes.Answer({"No"});
    const QString tbf = WrittenTbf("Edited.tbf");
    RunWindow([&](CQuickDrawDlg &p_window) {
        EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
        OpenIn(p_window, tbf);
        CGraphService &service = *p_window.GraphService();
        const auto before = service.Document();
        const auto after = std::make_shared<CTubeDocument>(*before);
        after->ClearGroups();
        // A whole-part edit made in the window's view, as the hole edits are.
        CCommandHistory::Instance()->Push(
            std::make_shared<CTubeGeneralEditCmd>(p_window.MainView(), before, after, HoleTubeCmdId));
        service.SetDocument(after);
        auto pending = std::make_shared<ProbeCommand>(p_window.MainView());
        p_window.MainView()->SetGraphOperateCmd(pending);

        Click(p_window, "Undo");
        EXPECT_EQ(pending->cancels, 1);
        EXPECT_NE(p_window.MainView()->GetGraphOperateCmd(), pending);
        EXPECT_EQ(service.Document(), before);
        EXPECT_EQ(p_window.MainView()->Document(), before);
        EXPECT_FALSE(service.Document()->GetContourGroups().empty());
        EXPECT_EQ(CCommandHistory::Instance()->Current(), -1);
        // Nothing left to undo.
        Click(p_window, "Undo");
        EXPECT_EQ(service.Document(), before);

        Click(p_window, "Redo");
        EXPECT_EQ(service.Document(), after);
        EXPECT_TRUE(service.Document()->GetContourGroups().empty());
        EXPECT_EQ(CCommandHistory::Instance()->Current(), 0);
        // Nothing left to redo.
        Click(p_window, "Redo");
        EXPECT_EQ(service.Document(), after);
        EXPECT_EQ(CCommandHistory::Instance()->Current(), 0);
        EXPECT_EQ(hub->GetGraphService()->Document(), mainDocument);
    });
    EXPECT_EQ(boxes.Texts(), QStringList({"Do you want to save current graphics?"}));
    // The window's view is gone, and its commands with it.
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
}

// The hand-over shows the window's part in the main window and is the
// only way the window is accepted; Close and the drawing tools reject it.
TEST_F(HubQuickDraw, TheHandOverShowsTheWindowsPartInTheMainWindow)
{
    const QString tbf = WrittenTbf("Handed.tbf");
    std::shared_ptr<CTubeDocument> opened;
    EXPECT_EQ(RunWindow([&](CQuickDrawDlg &p_window) {
                  OpenIn(p_window, tbf);
                  opened = p_window.GraphService()->Document();
                  Click(p_window, "OK");
              }),
              QDialog::Accepted);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(hub->GetGraphService()->Document(), opened);
    EXPECT_EQ(widget->Document(), opened);
    EXPECT_EQ(OpenDocumentPath(), tbf);

    for (const char *tool : {"Close", "Select", "Measure", "Main Tube"}) {
        SCOPED_TRACE(tool);
        const auto shown = hub->GetGraphService()->Document();
        EXPECT_EQ(RunWindow([&](CQuickDrawDlg &p_window) {
                      OpenIn(p_window, tbf);
                      Click(p_window, tool);
                  }),
                  QDialog::Rejected);
        EXPECT_EQ(hub->GetGraphService()->Document(), shown);
    }
}

// New shows an empty part of the window's own.
TEST_F(HubQuickDraw, NewShowsAnEmptyPartInTheWindowOnly)
{
    const auto mainDocument = hub->GetGraphService()->Document();
    RunWindow([&](CQuickDrawDlg &p_window) {
        const auto first = p_window.GraphService()->Document();
        Click(p_window, "New");
        ASSERT_NE(p_window.GraphService()->Document(), nullptr);
        EXPECT_NE(p_window.GraphService()->Document(), first);
        EXPECT_TRUE(p_window.GraphService()->Document()->GetContourGroups().empty());
    });
    EXPECT_EQ(hub->GetGraphService()->Document(), mainDocument);
}

// The routine runs only while the machine is idle.
TEST_F(HubQuickDraw, TheRoutineRunsOnlyWhileTheMachineIsIdle)
{
    for (const auto state : {VMStateActionList, VMStatePaused}) {
        machine.SetState(state);
        hub->QuickDraw();
        EXPECT_EQ(answers->Started(), 0);
    }
    machine.SetState(VMStateIdle);
    RunWindow([](CQuickDrawDlg &) {});
    EXPECT_EQ(answers->Started(), 1);
}

// The holes of the page stand on the main window's tube in the page's
// position view.
TEST_F(HubQuickDraw, ThePositionViewShowsTheHolesOnTheMainTube)
{
    GetSysPara()->m_contourCircleRadius = 5;
    GetSysPara()->m_contourHoleThrough = true;
    GetSysPara()->m_contourAddSideIndex = 1;
    GetSysPara()->m_contourXCenterDistance = 0;
    GetSysPara()->m_contourYLeftDistance = 50;
    GetSysPara()->m_enableContourArray = false;
    RunWindow([](CQuickDrawDlg &p_window) {
        EXPECT_GT(ShapesShown(*p_window.PositionView(0)), 0);
        EXPECT_GT(ShapesShown(*p_window.ShapeView(0)), 0);
    });
}
