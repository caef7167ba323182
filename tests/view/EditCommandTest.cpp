/*
 * Runs one table row per test through a live view and checks that the edit it makes can be undone
 * and redone exactly. The helpers turn model points into pixels and mouse events, so a row can
 * drive its command through the widget; the test then reads the current command, the shared
 * history and the collected messages. Records of the document taken before and after the run, in
 * memory and after a file round trip, are what the later undo and redo steps are compared with.
 */
#include "EditCommandTest.h"

#include "view/CommandHistory.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <typeinfo>

void PrintTo(const EditCommandCase &p_case, std::ostream *p_out)
{
    *p_out << p_case.name;
}

std::string EditCommandCaseName(const ::testing::TestParamInfo<EditCommandCase> &p_info)
{
    return p_info.param.name;
}

std::shared_ptr<GraphOperateCommand> EditCommandTest::Start(std::shared_ptr<GraphOperateCommand> p_command)
{
    widget->SetGraphOperateCmd(p_command);
    return p_command;
}

void EditCommandTest::ClickAt(const gp_Pnt &p_point)
{
    Click(PixelOf(p_point));
}

void EditCommandTest::DoubleClickAt(const gp_Pnt &p_point)
{
    const QPoint pixel = PixelOf(p_point);
    // A full click comes first because Qt reports a double-click as press, release, double-click,
    // release; the double-click event stands in for the second press.
    Click(pixel);
    QMouseEvent event(QEvent::MouseButtonDblClick, pixel, widget->mapToGlobal(pixel), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &event);
    Release(pixel);
}

void EditCommandTest::SelectOnly(const std::vector<CTubeContour *> &p_contours)
{
    widget->ClearSelected();
    widget->SelectContours(p_contours);
}

std::shared_ptr<GraphOperateCommand> EditCommandTest::LastRecorded() const
{
    const CCommandHistory &history = *CCommandHistory::Instance();
    // Current() is an index that is -1 when nothing is left to undo, so a row calls this while its
    // command stands recorded.
    return history.Entry(history.Current());
}

namespace {

void ExpectOneLine(const std::vector<QString> &p_lines, const QString &p_line)
{
    EXPECT_EQ(p_lines, std::vector<QString>{p_line});
}

} // namespace

TEST_P(EditCommandTest, RunsAndUndoesAndRedoesExactly)
{
    const EditCommandCase &c = GetParam();
    const QString logName = QString::fromUtf8(c.logName);
    ShowTubeWithContours();
    if (c.prepare)
        c.prepare(*this);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Taken after prepare has run, so its changes belong to the state an undo must restore.
    const DocumentRecord before = RecordOf(*document);
    const DocumentRecord beforeFile = RecordAfterFileRoundTrip(*document, folder.path());
    messages.clear();

    const std::shared_ptr<GraphOperateCommand> command = c.run(*this);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->CommandId(), c.id);
    EXPECT_EQ(command->Name(), logName);

    // What is current, what was recorded and logged.
    const std::shared_ptr<GraphOperateCommand> current = widget->GetGraphOperateCmd();
    switch (c.successor) {
    case Successor::SameClass:
        EXPECT_NE(current, command);
        ASSERT_TRUE(current);
        {
            // typeid of a reference to a polymorphic object gives its run-time class; of the
            // shared_ptr it would give just the pointer type.
            const GraphOperateCommand &currentCommand = *current;
            const GraphOperateCommand &firstCommand = *command;
            EXPECT_EQ(typeid(currentCommand), typeid(firstCommand));
        }
        EXPECT_TRUE(current->IsPending());
        break;
    case Successor::Idle:
        EXPECT_EQ(current->CommandId(), EmptyCmdId);
        break;
    case Successor::Itself:
        EXPECT_EQ(current, command);
        EXPECT_TRUE(command->IsPending());
        break;
    }
    CCommandHistory &history = *CCommandHistory::Instance();
    // The count is absolute: the history must be empty when the row starts, and a row that records
    // two commands fails here.
    EXPECT_EQ(history.Count(), c.recorded ? 1 : 0);
    if (logName.isEmpty()) {
        EXPECT_TRUE(MessagesWith("Command ").empty());
        EXPECT_TRUE(MessagesWith("Point: ").empty());
    } else {
        ExpectOneLine(MessagesWith("Command Start: "), "Command Start: " + logName);
        if (c.recorded)
            ExpectOneLine(MessagesWith("Command Done: "), "Command Done: " + logName);
    }

    const DocumentRecord after = RecordOf(*document);
    if (c.changesDocument)
        EXPECT_FALSE(SameDocument(before, after)) << "the command changed nothing";
    else
        EXPECT_TRUE(SameDocument(before, after));
    if (!c.recorded) {
        // Ctrl+Z must find nothing to undo, even if the row changed the document, so the
        // comparison is with after and not with before.
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(SameDocument(after, RecordOf(*document))) << "an undo reached an unrecorded command";
        return;
    }
    // Read before the undo, as the redo further down has to reproduce this very file state.
    const DocumentRecord afterFile = RecordAfterFileRoundTrip(*document, folder.path());

    messages.clear();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(SameDocument(before, RecordOf(*document))) << "after the undo";
    EXPECT_TRUE(SameDocument(beforeFile, RecordAfterFileRoundTrip(*document, folder.path())))
        << "after the undo, read back from its file";
    if (!logName.isEmpty())
        ExpectOneLine(MessagesWith("Undo Command: "), "Undo Command: " + logName);

    messages.clear();
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(SameDocument(after, RecordOf(*document))) << "after the redo";
    EXPECT_TRUE(SameDocument(afterFile, RecordAfterFileRoundTrip(*document, folder.path())))
        << "after the redo, read back from its file";
    if (!logName.isEmpty())
        ExpectOneLine(MessagesWith("Redo Command: "), "Redo Command: " + logName);

    // A redone command must be undoable again, which takes the single entry's index back to -1.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(SameDocument(before, RecordOf(*document))) << "after the second undo";
    EXPECT_EQ(history.Current(), -1);
}
