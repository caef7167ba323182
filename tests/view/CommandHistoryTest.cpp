/*
 * Checks the undo history and the way a view runs its commands: what gets recorded, what an undo
 * or a push drops, what is logged, and when a command is cancelled or followed by another. Some
 * tests push probe commands straight into the history and read its count and position, others hand
 * a command to the view and let its activation, a click or a key drive it. The history is one
 * shared instance reached through CCommandHistory::Instance(), so the expected counts hold only if
 * it is empty when a test begins. Probe commands count their own calls, and the tests keep
 * pointers to them to read those counters afterwards.
 */
#include "ViewFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "view/CommandHistory.h"
#include "view/EmptyCmd.h"
#include "view/ViewConstants.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using CommandList = std::vector<std::shared_ptr<ProbeCommand>>;

// The caller's list shares ownership with the history, so a command's counters can still be read
// after the history has dropped it. Names restart at "Probe 0" on each call, so two batches in one
// test carry the same names.
CommandList MakeCommands(CGraph3DWidget *p_view, int p_count)
{
    CommandList commands;
    for (int i = 0; i < p_count; ++i)
        commands.push_back(std::make_shared<ProbeCommand>(p_view, QString("Probe %1").arg(i)));
    return commands;
}

// A sequence of history operations and what the history holds after it.
struct HistoryCase
{
    const char *name;
    int pushes;
    int undos;
    int pushesAfter;
    // Undone commands still count here until a push drops them: three pushes and two undos leave
    // count 3.
    int count;
    // Index of the last command executed, counted from 0; -1 when nothing is left to undo, whether
    // the history is empty or wholly undone.
    int current;
    bool canUndo;
    bool canRedo;
};

class HistoryCases : public ViewTest, public ::testing::WithParamInterface<HistoryCase>
{
};

// Moves a group to the end of the cut order and back, keeping the document's
// order before and after as its undo states.
class MoveGroupCommand : public GraphOperateCommand
{
public:
    MoveGroupCommand(CGraph3DWidget *p_view, std::shared_ptr<CContourGroup> p_group)
        : GraphOperateCommand(p_view), m_group(std::move(p_group))
    {
        m_name = "Move Group";
    }

    // The order before is saved ahead of the move and the order after once it is done, so Undo and
    // Redo only restore a state and never work out the move again. Setting m_pending to 0 marks
    // the command as finished within its activation, which gets it recorded without a click.
    void Activate() override
    {
        m_before = m_document->SaveSortState();
        const int last = int(m_document->GetSortedContourGroups().size()) - 1;
        m_document->MoveGroupToSortId(m_group, last);
        m_group->GetParent()->ReverseDirection();
        m_after = m_document->SaveSortState();
        m_pending = 0;
    }
    void Undo() override
    {
        m_document->RestoreSortState(m_before);
        // A reversal is its own inverse, so the same call serves Undo and Redo. It has to stay
        // paired with the restored order, or the saved bytes would differ from those before the
        // command.
        m_group->GetParent()->ReverseDirection();
    }
    void Redo() override
    {
        m_document->RestoreSortState(m_after);
        m_group->GetParent()->ReverseDirection();
    }
    // The id has to be one the history records: a command with the ruler's id would be passed over
    // and Ctrl+Z would find nothing to undo.
    int CommandId() const override { return CustomSortCmdId; }

private:
    std::shared_ptr<CContourGroup> m_group;
    DocumentSortState m_before;
    DocumentSortState m_after;
};

// Saves the document and reads the file back, so that two states can be compared byte for byte. A
// failed save gives an empty array, which is why the caller first asserts that its reference is
// not empty.
QByteArray SavedBytes(CTubeDocument &p_document, const QString &p_path)
{
    QString reason;
    if (!p_document.SaveToFile(p_path.toStdString(), reason))
        return QByteArray();
    QFile file(p_path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// Runs the pushes, the undos and the later pushes in that order and then compares the four
// answers. PushDropsTheUndone, for example: three pushes put the position at 2, two undos at 0,
// and the next push discards the two undone commands and lands at 1, giving a count of 2.
TEST_P(HistoryCases, KeepsTheCommandsThatCanBeUndone)
{
    const HistoryCase &c = GetParam();
    CCommandHistory &history = *CCommandHistory::Instance();
    for (const auto &command : MakeCommands(widget.get(), c.pushes))
        history.Push(command);
    // The count may exceed what can be undone: AllUndone asks for five undos after two pushes, and
    // the last three must change nothing.
    for (int i = 0; i < c.undos; ++i)
        history.Undo();
    for (const auto &command : MakeCommands(widget.get(), c.pushesAfter))
        history.Push(command);
    EXPECT_EQ(history.Count(), c.count);
    EXPECT_EQ(history.Current(), c.current);
    EXPECT_EQ(history.CanUndo(), c.canUndo);
    EXPECT_EQ(history.CanRedo(), c.canRedo);
}

// The last case pushes one command more than the limit of 1000: the oldest goes, so the count
// stays 1000 and the position is 999.
INSTANTIATE_TEST_SUITE_P(
    Framework, HistoryCases,
    ::testing::Values(HistoryCase{"Empty", 0, 0, 0, 0, -1, false, false},
                      HistoryCase{"UndoOnEmptyDoesNothing", 0, 3, 0, 0, -1, false, false},
                      HistoryCase{"ThreePushed", 3, 0, 0, 3, 2, true, false},
                      HistoryCase{"TwoUndone", 3, 2, 0, 3, 0, true, true},
                      HistoryCase{"PushDropsTheUndone", 3, 2, 1, 2, 1, true, false},
                      HistoryCase{"AllUndone", 2, 5, 0, 2, -1, false, true},
                      HistoryCase{"OldestGoesPastTheLimit", 1001, 0, 0, 1000, 999, true, false}),
    [](const ::testing::TestParamInfo<HistoryCase> &p_info) { return std::string(p_info.param.name); });

TEST_F(ViewTest, TheIdleCommandRulersAndEmptyPointersAreNotRecorded)
{
    CCommandHistory &history = *CCommandHistory::Instance();
    auto ruler = std::make_shared<ProbeCommand>(widget.get());
    // The probe's id is set by hand, which shows that the history knows a ruler by its id and not
    // by its class.
    ruler->id = RulerCmdId;
    history.Push(std::make_shared<CEmptyCmd>(widget.get()));
    history.Push(ruler);
    history.Push(nullptr);
    EXPECT_EQ(history.Count(), 0);
    // Two classes sharing an id are recorded like any other.
    auto combine = std::make_shared<ProbeCommand>(widget.get());
    auto flyCut = std::make_shared<ProbeCommand>(widget.get());
    combine->id = flyCut->id = CombineContourCmdId;
    history.Push(combine);
    history.Push(flyCut);
    EXPECT_EQ(history.Count(), 2);
}

TEST_F(ViewTest, AThousandCommandsCanBeUndoneAndClearForgetsThem)
{
    CCommandHistory &history = *CCommandHistory::Instance();
    const CommandList commands = MakeCommands(widget.get(), 1001);
    for (const auto &command : commands)
        history.Push(command);
    int undone = 0;
    // The loop ends by CanUndo alone, so the number of rounds is the number of commands kept: 1001
    // pushed, 1000 undone.
    while (history.CanUndo()) {
        history.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(commands.front()->undos, 0) << "the oldest left the history";
    EXPECT_EQ(commands[1]->undos, 1);
    // All thousand commands could be redone at this point, so a false CanRedo afterwards comes
    // from Clear.
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(ViewTest, UndoAndRedoAreLoggedInTheCommandColourAndNamelessCommandsStaySilent)
{
    CCommandHistory &history = *CCommandHistory::Instance();
    history.Push(std::make_shared<ProbeCommand>(widget.get(), "Set Start Point"));
    history.Push(std::make_shared<ProbeCommand>(widget.get()));
    // The first undo takes the nameless command, pushed last, and logs nothing; the second takes
    // "Set Start Point". The redo then brings that one back, so three steps leave two lines.
    history.Undo();
    history.Undo();
    history.Redo();
    const std::vector<QString> expected = {"Undo Command: Set Start Point", "Redo Command: Set Start Point"};
    std::vector<QString> logged;
    for (const CMsgInfo &message : messages) {
        logged.push_back(message.text);
        EXPECT_EQ(message.color, CommandLogColour);
        EXPECT_TRUE(message.toConsole);
    }
    EXPECT_EQ(logged, expected);
}

TEST_F(ViewTest, ACommandFinishedInActivateIsRecordedAndItsSuccessorIsCurrentWithoutActivation)
{
    auto next = std::make_shared<ProbeCommand>(widget.get(), "Next");
    auto command = std::make_shared<ProbeCommand>(widget.get(), "Auto Lead Line");
    command->finishInActivate = true;
    command->next = next;
    messages.clear();
    widget->SetGraphOperateCmd(command);
    // A count of 1 is the finished command alone; its successor became current without being
    // recorded or activated.
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 1);
    EXPECT_EQ(widget->GetGraphOperateCmd(), next);
    EXPECT_EQ(next->activations, 0);
    EXPECT_EQ(MessagesWith("Command Start: Auto Lead Line").size(), 1u);
    EXPECT_EQ(MessagesWith("Command Done: Auto Lead Line").size(), 1u);
}

TEST_F(ViewTest, APendingCommandIsCancelledWhenReplacedAndAFinishedOneIsNot)
{
    auto pending = std::make_shared<ProbeCommand>(widget.get());
    widget->SetGraphOperateCmd(pending);
    EXPECT_EQ(pending->activations, 1);
    auto finished = std::make_shared<ProbeCommand>(widget.get());
    finished->finishInActivate = true;
    widget->SetGraphOperateCmd(finished);
    EXPECT_EQ(pending->cancels, 1);
    // A null command makes the view idle, so the finished command is replaced once more here and
    // must still see no cancel.
    widget->SetGraphOperateCmd(nullptr);
    EXPECT_EQ(finished->cancels, 0);
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), EmptyCmdId);
}

TEST_F(ViewTest, UndoAndRedoThroughTheKeysRestoreTheDocumentExactly)
{
    ShowTubeWithContours();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray before = SavedBytes(*document, folder.filePath("before.tbf"));
    ASSERT_FALSE(before.isEmpty());
    widget->SetGraphOperateCmd(std::make_shared<MoveGroupCommand>(widget.get(), singleGroup));
    const QByteArray edited = SavedBytes(*document, folder.filePath("edited.tbf"));
    ASSERT_NE(edited, before);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SavedBytes(*document, folder.filePath("undone.tbf")), before);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SavedBytes(*document, folder.filePath("redone.tbf")), edited);
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), EmptyCmdId);
}

// The idle command comes from NextCommand and is shared by all idle commands of one view. Two
// fresh ones on the same widget therefore give the same pointer, while the other view gets its
// own.
TEST_F(ViewTest, EveryViewHasAnIdleCommandOfItsOwn)
{
    CGraph3DWidget other;
    const auto mine = std::make_shared<CEmptyCmd>(widget.get())->NextCommand();
    const auto theirs = std::make_shared<CEmptyCmd>(&other)->NextCommand();
    EXPECT_EQ(mine->View(), widget.get());
    EXPECT_EQ(theirs->View(), &other);
    EXPECT_EQ(mine, std::make_shared<CEmptyCmd>(widget.get())->NextCommand()) << "one per view, not one per move";
}

TEST_F(ViewTest, TheCommandsOfAViewThatGoesLeaveTheHistory)
{
    CCommandHistory &history = *CCommandHistory::Instance();
    auto first = std::make_shared<ProbeCommand>(widget.get());
    auto last = std::make_shared<ProbeCommand>(widget.get());
    {
        CGraph3DWidget dialogView;
        history.Push(first);
        history.Push(std::make_shared<ProbeCommand>(&dialogView));
        history.Push(std::make_shared<ProbeCommand>(&dialogView));
        history.Push(last);
        // The history holds first, two commands of the dialog's view and last, at 0 to 3. Undoing
        // last moves the position to 2, a command that goes away with dialogView at the end of
        // this block.
        history.Undo();
        ASSERT_EQ(history.Current(), 2);
    }
    EXPECT_EQ(history.Count(), 2);
    // With entries 1 and 2 gone the position falls back from 2 to 0, and last moves from 3 to 1,
    // where Redo must still find it.
    EXPECT_EQ(history.Current(), 0) << "the first command is the last one executed";
    history.Redo();
    EXPECT_EQ(last->redos, 1);
    history.Undo();
    history.Undo();
    EXPECT_EQ(first->undos, 1);
}

TEST_F(ViewTest, ACommandThatThrowsIsReportedAndTheViewBecomesIdle)
{
    ShowTubeWithContours();
    auto command = std::make_shared<ProbeCommand>(widget.get(), "Throwing");
    command->throwOnClick = true;
    widget->SetGraphOperateCmd(command);
    Click(PixelOf(gp_Pnt(0, 40, 20)));
    // The probe counts the click before it throws, so this proves that the click reached the
    // command.
    EXPECT_EQ(command->clicks, 1);
    const std::vector<QString> errors = MessagesWith("Command Error: ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "Command Error: the contour is gone");
    for (const CMsgInfo &message : messages) {
        if (message.text.startsWith("Command Error")) {
            EXPECT_EQ(message.color, WarningColour);
        }
    }
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), EmptyCmdId);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
}
