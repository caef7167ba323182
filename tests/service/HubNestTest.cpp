// The hub's nest commands: parts from files (a tube graph file and an IGES
// part modelled by the modelling library's interpreter) or from the open
// document, the nesting with its refusals and failures, the results
// exported into a chosen folder, cleared, and the nest dock shown or hidden.

#include "HubFixture.h"

#include "FileDialogTestSupport.h"
#include "IgesTestSupport.h"
#include "NestFixtures.h"

#include "MessageCollector.h"

#include "Graph/TubeDocument.h"
#include "nc/OpenDocumentPath.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"
#include "view/CommandHistory.h"
#include "view/NestFrame.h"
#include "vm/CVMState.h"

#include <QDesktopServices>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>

namespace {

// The hub's file choosers noting the filter each is given; every choice is
// cancelled.
class FilterNotingDialogs : public CHubDialogs
{
public:
    FileChoice ChooseSaveFile(const QString &p_nameFilter, const QString &, bool) override
    {
        filters << p_nameFilter;
        return {};
    }
    FileChoice ChoosePreviewFiles(const QString &p_nameFilter, const QString &, QWidget *) override
    {
        filters << p_nameFilter;
        return {};
    }
    FileChoice ChooseDxfFiles(const QString &p_nameFilter, const QString &, QWidget *) override
    {
        filters << p_nameFilter;
        return {};
    }

    QStringList filters;
};

} // namespace


class HubNest : public HubWithPart
{
protected:
    void SetUp() override
    {
        HubWithPart::SetUp();
        ASSERT_TRUE(folder.isValid());
        dock.resize(310, 400);
        nest = new NestFrame(&dock);
        dock.show();
        hub->SetNestFrame(nest);
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(new QWidget(&viewArea));
            buttons.back()->setGeometry(100, 10 + 40 * i, 30, 30);
        }
        hub->SetViewButtons(&buttons);
        partsChanged = std::make_unique<QSignalSpy>(hub.get(), &CTQMainService::SignalNestPartChanged);
        resultsChanged = std::make_unique<QSignalSpy>(hub.get(), &CTQMainService::SignalNestResultChanged);
    }
    void TearDown() override
    {
        hub->SetViewButtons(nullptr);
        hub->SetNestFrame(nullptr);
        HubWithPart::TearDown();
    }
    // The parameter page answered as it is, the file dialog with the names
    // typed in the folder.
    void AnswerFiles(const QString &p_folder, const QString &p_names)
    {
        // The import settings of the part dialog: tubes along Y.
        GetSysPara()->m_stretchDirection = 3;
        answers().OnDialog([p_folder, p_names](QDialog &p_dialog) {
            if (QFileDialog *files = Embedded(p_dialog)) {
                files->setDirectory(p_folder);
                TypeAndAccept(p_dialog, p_names);
            } else {
                p_dialog.accept();
            }
        });
    }
    std::vector<int> ButtonLefts() const
    {
        std::vector<int> lefts;
        for (QWidget *button : buttons)
            lefts.push_back(button->x());
        return lefts;
    }
    // Two parts of 100 on stock tubes of 150: one result per part.
    void NestTwoResults()
    {
        hub->NestEngine().AddDocument(MakeSquarePart(100), 2);
        CSysPara &para = *GetSysPara();
        para.m_nestTubeLength = 150;
        para.m_nestMaxTubeCount = 10;
        para.m_nestPartGap = 5;
        hub->AutoNest();
        ASSERT_EQ(hub->NestEngine().results.size(), 2u);
        partsChanged->clear();
        resultsChanged->clear();
    }

    QTemporaryDir folder;
    QWidget dock;
    QWidget viewArea;
    NestFrame *nest = nullptr;
    QList<QWidget *> buttons;
    std::unique_ptr<QSignalSpy> partsChanged;
    std::unique_ptr<QSignalSpy> resultsChanged;
};

// The second file has another tube: the first stays offered, the third is
// not read, and the panel is not refreshed.
TEST_F(HubNest, AnImportStopsAtTheFirstRefusedPart)
{
    MakeSquarePart(100)->SaveToFile(folder.filePath("a.tbf").toStdString());
    MakeSquarePart(200)->SaveToFile(folder.filePath("c.tbf").toStdString());
    ASSERT_TRUE(QFile::copy(iges_test::PartPath("round_z"), folder.filePath("b.igs")));
    AnswerFiles(folder.path(), "\"a.tbf\" \"b.igs\" \"c.tbf\"");
    hub->ImportPart();
    ASSERT_EQ(hub->NestEngine().entities.size(), 1u);
    EXPECT_EQ(hub->NestEngine().entities[0]->Document()->GetTubeCore().Name(), folder.filePath("a.tbf"));
    EXPECT_EQ(boxes.Texts(), QStringList{"The import part's tube type is not match"});
    EXPECT_EQ(partsChanged->size(), 0);
    EXPECT_EQ(GetSysPara()->m_profileTubeType, 0);
}

// Every part taken: the panel refreshes and the dock shows beside the buttons.
TEST_F(HubNest, AnImportOfGoodPartsShowsTheParts)
{
    ASSERT_TRUE(QFile::copy(iges_test::PartPath("round_z"), folder.filePath("Round Part.IGS")));
    dock.hide();
    AnswerFiles(folder.path(), "\"Round Part.IGS\"");
    hub->ImportPart();
    ASSERT_EQ(hub->NestEngine().entities.size(), 1u);
    EXPECT_EQ(partsChanged->size(), 1);
    EXPECT_FALSE(dock.isHidden());
    EXPECT_EQ(ButtonLefts(), (std::vector<int>{317, 317, 317}));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(HubNest, TheOpenDocumentIsOfferedOnce)
{
    hub->ImportCurrentDoc();
    hub->ImportCurrentDoc();
    ASSERT_EQ(hub->NestEngine().entities.size(), 1u);
    EXPECT_EQ(hub->NestEngine().entities[0]->Document(), document);
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
    EXPECT_EQ(partsChanged->size(), 2);
}

TEST_F(HubNest, TheDockTogglesAndTheButtonsFollow)
{
    hub->PartList();
    EXPECT_TRUE(dock.isHidden());
    EXPECT_EQ(ButtonLefts(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(buttons[1]->y(), 50);
    hub->PartList();
    EXPECT_FALSE(dock.isHidden());
    EXPECT_EQ(ButtonLefts(), (std::vector<int>{317, 317, 317}));
    EXPECT_EQ(buttons[2]->width(), 30);
}

TEST_F(HubNest, NestingRefusesAnEmptyListAndACancelledPage)
{
    hub->AutoNest();
    EXPECT_EQ(boxes.Texts(), QStringList{"The import part's shape type is not valid"});
    hub->NestEngine().AddDocument(MakeSquarePart(100), 1);
    answers().Reject();
    hub->AutoNest();
    EXPECT_TRUE(hub->NestEngine().results.empty());
    EXPECT_EQ(partsChanged->size(), 0);
    EXPECT_EQ(resultsChanged->size(), 0);
}

// A part without two cut-offs cannot be nested: the operator reads the
// engine's reason and the program goes on.
TEST_F(HubNest, TheEnginesFailureIsShown)
{
    hub->NestEngine().AddDocument(document, 1);
    hub->AutoNest();
    EXPECT_TRUE(hub->NestEngine().results.empty());
    EXPECT_EQ(boxes.Texts(), QStringList{"Nestted tube need two cut-off contour."});
    EXPECT_EQ(resultsChanged->size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the busy note is gone";
}

TEST_F(HubNest, NestingAddsResultsAndClearingRemovesThem)
{
    NestTwoResults();
    hub->ClearNestResult();
    EXPECT_TRUE(hub->NestEngine().results.empty());
    EXPECT_EQ(hub->NestEngine().entities[0]->GetUseCount(), 0);
    EXPECT_EQ(partsChanged->size(), 1);
    EXPECT_EQ(resultsChanged->size(), 1);
    hub->ClearNestResult();
    EXPECT_EQ(resultsChanged->size(), 1) << "nothing to clear, nothing emitted";
}

// Each chooser of the hub (open, save, import, nest part, nest result, and
// the save the open asks for first) shows its file types in the operator's
// language.
TEST_F(HubNest, TheFileChoosersShowTheirFileTypesTranslated)
{
    NestTwoResults();
    QTranslator spanish;
    ASSERT_TRUE(spanish.load("lang_sp.qm", PELMORA_APP_DIR "/Resources/Lang"));
    auto owned = std::make_unique<FilterNotingDialogs>();
    FilterNotingDialogs &dialogs = *owned;
    hub->SetDialogs(std::move(owned));
    QCoreApplication::installTranslator(&spanish);
    hub->Open();
    hub->Save();
    hub->Import();
    hub->ImportPart();
    hub->ExportNestResult();
    QCoreApplication::removeTranslator(&spanish);
    const QStringList english = {
        "Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)",
        "Tube Graph files (*.tbf);;IGES files (*.iges *.igs)", "Graph files (*.dxf)", "Tube Graph files (*.tbf)"};
    for (const QString &text : english) {
        const QString translated = spanish.translate("CTQMainService", text.toUtf8().constData());
        EXPECT_FALSE(translated.isEmpty()) << text.toStdString();
        EXPECT_TRUE(dialogs.filters.contains(translated)) << dialogs.filters.join('\n').toStdString();
        EXPECT_FALSE(dialogs.filters.contains(text)) << text.toStdString();
    }
}

// Each result becomes a file of the chosen folder, whose case is kept, and
// the folder is opened once per file; protoc reads the files from the schema.
TEST_F(HubNest, EachResultIsExportedIntoTheChosenFolder)
{
    NestTwoResults();
    OpenedFolders opened;
    QDir(folder.path()).mkdir("Out");
    const QString out = folder.filePath("Out");
    // A name that is a path elsewhere, as a saved part's name is, stays a
    // file name of the chosen folder.
    CTubeCore &tube = hub->NestEngine().results[1]->Document()->GetTubeCore();
    tube.SetName(folder.filePath("elsewhere/../Tube.tbf"));
    const QString expected = "Tube" + tube.Description() + ".tbf";
    AnswerFiles(folder.path(), "Out");
    hub->ExportNestResult();
    ASSERT_EQ(opened.urls.size(), 2u);
    for (const QUrl &url : opened.urls)
        EXPECT_EQ(url.toLocalFile(), out);
    QStringList written = QDir(out).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 2);
    for (const auto &result : hub->NestEngine().results) {
        const QString path = result->Document()->GetTubeCore().Name();
        EXPECT_EQ(QFileInfo(path).absolutePath(), out);
        QProcess protoc;
        protoc.setStandardInputFile(path);
        protoc.start(PROTOC_EXECUTABLE, {"--decode=Vorlan.TubeDocument", "-I", PELMORA_SOURCE_DIR "/Graph",
                                         PELMORA_SOURCE_DIR "/Graph/TubeDocument.proto"});
        ASSERT_TRUE(protoc.waitForFinished(120000));
        EXPECT_EQ(protoc.exitCode(), 0);
        EXPECT_TRUE(protoc.readAllStandardOutput().contains("isNestResult: true"));
    }
    EXPECT_TRUE(written.contains(expected)) << written.join(", ").toStdString();
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST(HubNestResultFileName, TheNameIsAPlainFileName)
{
    const struct
    {
        QString name, description, expected;
    } cases[] = {
        {"Stock", "  Rectangle   40×40", "Stock  Rectangle   40×40.tbf"},
        {"/parts/old/Stock.tbf", " R5", "Stock R5.tbf"},
        {"C:\\parts\\Stock.TBF", " R5", "Stock R5.tbf"},
        {"../../x", " a/b", "x a_b.tbf"},
        {"", " R5", " R5.tbf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CTQMainService::NestResultFileName(c.name, c.description), c.expected) << c.name.toStdString();
}

// Process on a result replaces an edited part only after the save question,
// as New and Open do, and never while the machine runs; the run's messages
// then name the result, not the file shown before.
TEST_F(HubNest, ProcessingAResultAsksToSaveAnEditedPartAndTheRunNamesTheResult)
{
    NestTwoResults();
    const std::shared_ptr<CTubeDocument> shown = hub->GetGraphService()->Document();
    SetOpenDocumentPath(folder.filePath("00_valid_round_tube.tbf"));
    CCommandHistory::Instance()->Push(std::make_shared<ProbeCommand>(widget.get()));
    QListWidget *list = nest->ResultList();
    ASSERT_EQ(list->count(), 2);
    QToolButton *process = list->itemWidget(list->item(0))->findChild<QToolButton *>("ProcessToolBtn");

    machine.SetState(VMStateFifoRunning);
    QTest::mouseClick(process, Qt::LeftButton);
    EXPECT_EQ(hub->GetGraphService()->Document(), shown);
    EXPECT_TRUE(boxes.Texts().isEmpty());

    machine.SetState(VMStateIdle);
    boxes.Answer({"No"});
    QTest::mouseClick(process, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{"Do you want to save current graphics?"});
    EXPECT_EQ(hub->GetGraphService()->Document(), hub->NestEngine().results[0]->Document());
    EXPECT_TRUE(OpenDocumentPath().isEmpty());
    std::vector<CMsgInfo> messages;
    {
        const MessageCollector collector(messages);
        hub->ReportProcessTime();
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("Result 1: Actual Time: ")) << messages[0].text.toStdString();

    // The loaded result stays in the panel: unedited, it is replaced without a question.
    QToolButton *second = list->itemWidget(list->item(1))->findChild<QToolButton *>("ProcessToolBtn");
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(hub->GetGraphService()->Document(), hub->NestEngine().results[1]->Document());
    EXPECT_EQ(OpenDocumentName(), "Result 2");
    SetOpenDocumentPath(QString());
}

// While the machine runs, no nest command does anything.
TEST_F(HubNest, NothingWhileTheMachineRuns)
{
    hub->NestEngine().AddDocument(MakeSquarePart(100), 1);
    machine.SetState(VMStateFifoRunning);
    hub->ImportPart();
    hub->ImportCurrentDoc();
    hub->AutoNest();
    hub->ExportNestResult();
    hub->ClearNestResult();
    machine.SetState(VMStateIdle);
    EXPECT_EQ(answers().Started(), 0);
    EXPECT_EQ(hub->NestEngine().entities.size(), 1u);
    EXPECT_EQ(partsChanged->size(), 0);
    EXPECT_TRUE(boxes.Texts().isEmpty());
}
