#pragma once

#include "DocumentComparison.h"
#include "ScopedLiveParameters.h"
#include "ViewFixture.h"

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

class EditCommandTest;

// What is current in the view once the command has had its input.
enum class Successor {
    SameClass, // a fresh command of the same class (the repeating tools)
    Idle,      // the view's idle command
    Itself     // the command, still pending
};

// One row of the table over the editing commands.  The table test shows the
// fixture's tube (ViewTest::ShowTubeWithContours), runs the row, and checks
// the id, the name and the console lines, what the history recorded and what
// is current afterwards; for a recorded command, that Ctrl+Z gives back the
// document of before, attribute by attribute and again after a ".tbf" round
// trip, Ctrl+Y the document of after, and a second Ctrl+Z the one of before.
//
// Add rows with a table of your own and
//     INSTANTIATE_TEST_SUITE_P(Name, EditCommandTest, ::testing::ValuesIn(rows), EditCommandCaseName);
struct EditCommandCase
{
    using Run = std::function<std::shared_ptr<GraphOperateCommand>(EditCommandTest &)>;
    using Prepare = std::function<void(EditCommandTest &)>;

    EditCommandCase(const char *p_name, int p_id, const char *p_logName, Run p_run,
                    Successor p_successor = Successor::Idle, bool p_recorded = true, bool p_changesDocument = true,
                    Prepare p_prepare = nullptr)
        : name(p_name), id(p_id), logName(p_logName), run(std::move(p_run)), successor(p_successor),
          recorded(p_recorded), changesDocument(p_changesDocument), prepare(std::move(p_prepare))
    {
    }

    const char *name;    // the case's name in the test list
    int id;              // CommandId
    const char *logName; // the name in its console lines; "" for none
    // Sets the scene up (selection, parameters) and hands the command its
    // input through the view as the operator does; returns the command.
    Run run;
    Successor successor;
    bool recorded;
    bool changesDocument;
    // Optional: changes the fixture before its "before" state is taken.
    Prepare prepare;
};

// gtest prints a case by its name.
void PrintTo(const EditCommandCase &p_case, std::ostream *p_out);

std::string EditCommandCaseName(const ::testing::TestParamInfo<EditCommandCase> &p_info);

class EditCommandTest : public ViewTest, public ::testing::WithParamInterface<EditCommandCase>
{
public:
    // For the rows: the view, the document and its contours, and the
    // operator's input.
    CGraph3DWidget &View() { return *widget; }
    CTubeDocument &Document() { return *document; }
    CTubeContour *Parent() const { return parent; }
    CTubeContour *Child() const { return child; }
    CTubeContour *Single() const { return single; }
    const std::shared_ptr<CContourGroup> &PairGroup() const { return pairGroup; }
    const std::shared_ptr<CContourGroup> &SingleGroup() const { return singleGroup; }

    // Makes the command current, as a maker of commands does; returns it.
    std::shared_ptr<GraphOperateCommand> Start(std::shared_ptr<GraphOperateCommand> p_command);
    // A click and a double-click at the pixel where the model point is drawn.
    void ClickAt(const gp_Pnt &p_point);
    void DoubleClickAt(const gp_Pnt &p_point);
    // Selects exactly these contours (group mode widens them to their groups).
    void SelectOnly(const std::vector<CTubeContour *> &p_contours);
    void PressKey(int p_key, Qt::KeyboardModifiers p_modifiers = Qt::NoModifier) { Key(p_key, p_modifiers); }
    // The command the history recorded last (for commands made by the view's keys).
    std::shared_ptr<GraphOperateCommand> LastRecorded() const;

private:
    // The rows may set live parameters; each case gets them back.
    ScopedLiveParameters m_liveParameters;
};

// A point on the middle of the first edge of each fixture contour: the
// parent's front edge at y 40, the child's at y 60, the single's at y 20.
inline const gp_Pnt OnParent(0, 40, 20);
inline const gp_Pnt OnChild(0, 60, 20);
inline const gp_Pnt OnSingle(0, 20, 20);
