// The hub's file commands and its exit: the save prompt, opening with the
// recent list, saving with its suffixes, and the exit questions.

#include "HubFixture.h"

#include "FileDialogTestSupport.h"

#include "Graph/TubeDocument.h"
#include "nc/OpenDocumentPath.h"
#include "params/ParaDirs.h"
#include "service/RecentFileList.h"
#include "ui/CSaveFileDlg.h"
#include "view/CommandHistory.h"
#include "view/GraphService.h"
#include "view/GuardedCommand.h"
#include "vm/CVMState.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace {
const QString TbfFilter = "Tube Graph files (*.tbf)";
const QString IgesFilter = "IGES files (*.iges *.igs)";
} // namespace

class HubFiles : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QFile::remove(GetUserHardDir() + "/UIConfig.ini");
        SetOpenDocumentPath(QString());
        CCommandHistory::Instance()->Clear();
    }
    void TearDown() override
    {
        CCommandHistory::Instance()->Clear();
        SetOpenDocumentPath(QString());
        QFile::remove(GetUserHardDir() + "/UIConfig.ini");
        HubTest::TearDown();
    }
    // The view's part with contours, as the hub's document.
    void ShowPart()
    {
        ShowTubeWithContours();
        hub->GetGraphService()->SetDocument(document);
    }
    void PushEdit() { CCommandHistory::Instance()->Push(std::make_shared<ProbeCommand>(widget.get())); }

    QTemporaryDir folder;
    RecordedBoxes boxes;
};

TEST(HubSaveFileName, TheFiltersSuffixIsAddedUnlessTheNameEndsWithItInAnyCase)
{
    struct Case
    {
        QString name, filter, expected;
    };
    const Case cases[] = {
        {"/Parts/x", "IGES files (*.iges *.igs)", "/Parts/x.igs"},
        {"/Parts/x.igs", "Tube Graph files (*.tbf)", "/Parts/x.igs.tbf"},
        {"/Parts/PART.IGS", "IGES files (*.iges *.igs)", "/Parts/PART.IGS"},
        {"/Parts/Part.Tbf", "Tube Graph files (*.tbf)", "/Parts/Part.Tbf"},
        {"/Parts/x", "All files (*)", "/Parts/x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CTQMainService::SaveFileName(c.name, c.filter), c.expected) << c.name.toStdString();
}

// Only a written file counts as saved; the path keeps its case.
TEST_F(HubFiles, ASavedFileKeepsItsCaseAndOnlyAWrittenFileCountsAsSaved)
{
    ShowPart();
    const QString path = folder.filePath("Mixed Case/Part A");
    QDir(folder.path()).mkdir("Mixed Case");
    ASSERT_EQ(hub->SaveToFile(path, TbfFilter), CTQMainService::SaveOutcome::Written);
    EXPECT_TRUE(QFile::exists(path + ".tbf"));
    EXPECT_EQ(OpenDocumentPath(), path + ".tbf");
    EXPECT_TRUE(hub->SaveDone());
    EXPECT_TRUE(boxes.Texts().isEmpty());

    ASSERT_EQ(hub->SaveToFile(path, IgesFilter), CTQMainService::SaveOutcome::Written);
    EXPECT_GT(QFileInfo(path + ".igs").size(), 0);
}

TEST_F(HubFiles, AFailedOrEmptySaveIsReportedAndLeavesThePathAndTheSavedFlag)
{
    ShowPart();
    SetOpenDocumentPath("/parts/before.tbf");
    ASSERT_EQ(hub->SaveToFile(folder.filePath("no folder/part"), TbfFilter), CTQMainService::SaveOutcome::Failed);
    EXPECT_FALSE(hub->SaveDone());
    EXPECT_EQ(boxes.Texts().size(), 1);

    // A nest result has no single body to write as IGES.
    document->SetNestResult(true);
    ASSERT_EQ(hub->SaveToFile(folder.filePath("nest"), IgesFilter), CTQMainService::SaveOutcome::Failed);
    EXPECT_FALSE(QFile::exists(folder.filePath("nest.igs")));
    EXPECT_FALSE(hub->SaveDone());
    EXPECT_EQ(OpenDocumentPath(), "/parts/before.tbf");
    EXPECT_EQ(boxes.Texts().size(), 2);
}

TEST_F(HubFiles, OpeningKeepsThePathAsGivenAndPutsItFirstInTheRecentList)
{
    ShowPart();
    const QString path = folder.filePath("Part, A||1.TBF");
    ASSERT_EQ(hub->SaveToFile(path, TbfFilter), CTQMainService::SaveOutcome::Written);
    RecentFileList::Store({{"/p/older.tbf", 0, 0}, {path, 0, 0}, {path + ".bak", 1, 1}});
    GetSysPara()->m_stretchDirection = 1;
    GetSysPara()->m_profileTubeType = 3;
    QSignalSpy listSpy(hub.get(), &CTQMainService::SignalUpdateOpenFileList);
    SetOpenDocumentPath(QString());

    ASSERT_TRUE(hub->OpenFile(path));
    EXPECT_NE(hub->GetGraphService()->Document(), document);
    EXPECT_EQ(OpenDocumentPath(), path);
    const QList<RecentFileList::Entry> expected = {{path, 1, 3}, {"/p/older.tbf", 0, 0}, {path + ".bak", 1, 1}};
    EXPECT_EQ(RecentFileList::Load(), expected);
    ASSERT_EQ(listSpy.size(), 1);
    EXPECT_EQ(listSpy.front().front().toStringList(), RecentFileList::EntryTexts(expected));
}

TEST_F(HubFiles, TheOpenFileSignalOpensTheFileOnceTheHubIsInitialised)
{
    ShowPart();
    const QString path = folder.filePath("signalled.tbf");
    ASSERT_EQ(hub->SaveToFile(path, TbfFilter), CTQMainService::SaveOutcome::Written);
    SetOpenDocumentPath(QString());
    hub->Init(widget.get());
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "SignalStartOpenFile", Q_ARG(QString, path)));
    EXPECT_NE(hub->GetGraphService()->Document(), document);
    EXPECT_EQ(OpenDocumentPath(), path);
}

// An open that throws on its way (here a listener of the recent list) is
// reported by the operator's guard and leaves the hub free: the next open
// runs instead of being taken for one still under way.
TEST_F(HubFiles, AnOpenThatThrowsLeavesTheHubFreeForTheNext)
{
    ShowPart();
    const QString first = folder.filePath("first.tbf");
    const QString second = folder.filePath("second.tbf");
    ASSERT_EQ(hub->SaveToFile(first, TbfFilter), CTQMainService::SaveOutcome::Written);
    ASSERT_EQ(hub->SaveToFile(second, TbfFilter), CTQMainService::SaveOutcome::Written);
    SetOpenDocumentPath(QString());
    bool throwOnce = true;
    QObject::connect(hub.get(), &CTQMainService::SignalUpdateOpenFileList, hub.get(), [&throwOnce] {
        if (std::exchange(throwOnce, false))
            throw std::runtime_error("the recent list cannot be shown");
    });
    messages.clear();
    EXPECT_FALSE(RunGuardedCommand([&] { hub->OpenFileWithProgress(first); }));
    EXPECT_EQ(MessagesWith("Command Error: "),
              std::vector<QString>{"Command Error: the recent list cannot be shown"});
    hub->OpenFileWithProgress(second);
    EXPECT_EQ(OpenDocumentPath(), second);
}

// A file that does not open leaves the shown document with its own path and
// the recent list as they were, and says why.
TEST_F(HubFiles, AFailedOpenChangesNothingElse)
{
    ShowPart();
    SetOpenDocumentPath("/parts/shown.tbf");
    RecentFileList::Store({{"/parts/shown.tbf", 0, 0}});
    QFile broken(folder.filePath("broken.tbf"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a tube graph");
    broken.close();
    for (const QString &path : {broken.fileName(), folder.filePath("drawing.dwg"), folder.filePath("missing.igs")}) {
        EXPECT_FALSE(hub->OpenFile(path)) << path.toStdString();
        EXPECT_EQ(hub->GetGraphService()->Document(), document);
        EXPECT_EQ(OpenDocumentPath(), "/parts/shown.tbf");
        EXPECT_EQ(RecentFileList::Load(), (QList<RecentFileList::Entry>{{"/parts/shown.tbf", 0, 0}}));
    }
    EXPECT_EQ(boxes.Texts().size(), 3);
}

TEST_F(HubFiles, ARecentEntryNeedsAPathAndTwoNumbers)
{
    ShowPart();
    hub->OpenRecentEntry(folder.filePath("a.tbf") + "||1");
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << "neither the prompt nor an open ran";
}

// The save prompt asks by history, path and contours; whatever the answer,
// the history is emptied after the question.
TEST_F(HubFiles, TheSavePromptAsksByHistoryPathAndContours)
{
    struct Case
    {
        bool edit, path, contours, asked;
    };
    const Case cases[] = {
        {false, true, true, false}, {false, false, true, true}, {false, false, false, false},
        {true, true, false, true},  {true, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.edit << c.path << c.contours);
        if (c.contours)
            ShowPart();
        else
            hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>());
        SetOpenDocumentPath(c.path ? "/parts/a.tbf" : QString());
        if (c.edit)
            PushEdit();
        const int before = boxes.Texts().size();
        boxes.Answer({"No"});
        EXPECT_TRUE(hub->AskSaveCurrentGraphics());
        EXPECT_EQ(boxes.Texts().size() - before, c.asked ? 1 : 0);
        EXPECT_EQ(CCommandHistory::Instance()->Count(), c.asked || !c.edit ? 0 : 1);
        CCommandHistory::Instance()->Clear();
    }
}

// The exit: the exit question alone for saved work, the save question for
// unsaved work; Cancel stays, No ends and empties the history.
TEST_F(HubFiles, TheExitQuestionsFollowTheUnsavedWork)
{
    struct Case
    {
        bool unsaved;
        QString answer;
        QString question;
        bool exits;
        int historyAfter;
    };
    const Case cases[] = {
        {false, "Yes", "Do you want to exit the system?", true, 0},
        {false, "No", "Do you want to exit the system?", false, 0},
        {true, "No", "Do you want to save current graphics?", true, 0},
        {true, "Cancel", "Do you want to save current graphics?", false, 1},
    };
    ShowPart();
    SetOpenDocumentPath("/parts/a.tbf");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        CCommandHistory::Instance()->Clear();
        if (c.unsaved)
            PushEdit();
        boxes.Answer({c.answer});
        EXPECT_EQ(hub->confirmExitSys(), c.exits);
        EXPECT_EQ(boxes.Texts().back(), c.question);
        EXPECT_EQ(CCommandHistory::Instance()->Count(), c.historyAfter);
    }
}

// A save cancelled in its dialog keeps the program running.
TEST_F(HubFiles, ACancelledSaveOnExitStays)
{
    ShowPart();
    PushEdit();
    boxes.Answer({"Yes"});
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<CSaveFileDlg *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    cancel.start(20);
    EXPECT_FALSE(hub->confirmExitSys());
    EXPECT_FALSE(hub->SaveDone());
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 1);
}

// The operator says Yes to the prompt, but the file cannot be written (a
// nest result has no single body to write as IGES): the open that asked
// stops, and the edits stay undoable.
TEST_F(HubFiles, AFailedSaveFromThePromptStopsTheReplacingCommand)
{
    ShowPart();
    const QString other = folder.filePath("other.tbf");
    ASSERT_EQ(hub->SaveToFile(other, TbfFilter), CTQMainService::SaveOutcome::Written);
    document->SetNestResult(true);
    PushEdit();
    HubDialogAnswers answers(hub->Dialogs());
    const QString folderPath = folder.path();
    answers.OnDialog([folderPath](QDialog &p_dialog) {
        QFileDialog *files = Embedded(p_dialog);
        files->setDirectory(folderPath);
        files->selectNameFilter(IgesFilter);
        files->findChild<QLineEdit *>("fileNameEdit")->setText("failed");
        QTest::mouseClick(files->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save), Qt::LeftButton);
    });
    boxes.Answer({"Yes"});
    hub->OpenRecentEntry(other + "||3||0");
    EXPECT_EQ(answers.Started(), 1);
    EXPECT_FALSE(QFile::exists(folder.filePath("failed.igs")));
    ASSERT_EQ(boxes.Texts().size(), 2);
    EXPECT_EQ(boxes.Texts()[0], "Do you want to save current graphics?");
    EXPECT_TRUE(boxes.Texts()[1].startsWith("Failed to save")) << boxes.Texts()[1].toStdString();
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 1);
}

// The card's run word decides whether a busy machine may be left: running,
// the exit is refused; stopped, the exit questions come as usual.
TEST_F(HubWithPeers, TheExitIsRefusedOnlyWhileTheCardRuns)
{
    constexpr int CardRunStateRegister = 1000 + 4 * 5;
    RecordedBoxes boxes;
    CCommandHistory::Instance()->Clear();
    SetOpenDocumentPath("/parts/a.tbf");
    machine.SetState(VMStateFifoRunning);
    cardPeer.setRegister(CardRunStateRegister, 1);
    machine.PollMCStatus(true);
    EXPECT_FALSE(hub->confirmExitSys());
    EXPECT_EQ(boxes.Texts(), QStringList{"System is running, please stop process first"});

    cardPeer.setRegister(CardRunStateRegister, 0);
    machine.PollMCStatus(true);
    boxes.Answer({"Yes"});
    EXPECT_TRUE(hub->confirmExitSys());
    EXPECT_EQ(boxes.Texts().back(), "Do you want to exit the system?");
    machine.SetState(VMStateIdle);
    SetOpenDocumentPath(QString());
}
