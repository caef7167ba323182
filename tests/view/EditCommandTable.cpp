// The table over the editing command classes (EditCommandTest.h): one row
// per class and per way it ends.

#include "EditCommandTest.h"

#include "view/NodePointCmd.h"
#include "view/StartPointCmd.h"

namespace {

template <class Command, class... Arguments>
std::shared_ptr<GraphOperateCommand> Make(EditCommandTest &p_test, Arguments... p_arguments)
{
    return p_test.Start(std::make_shared<Command>(&p_test.View(), p_arguments...));
}

const EditCommandCase ClickToolCases[] = {
    {"StartPointOnAContour", StartPointCmdId, "Set Start Point",
     [](EditCommandTest &t) {
         auto command = Make<CStartPointCmd>(t);
         t.ClickAt(OnParent);
         return command;
     },
     Successor::SameClass},
    {"StartPointBesideEveryContour", StartPointCmdId, "Set Start Point",
     [](EditCommandTest &t) {
         auto command = Make<CStartPointCmd>(t);
         t.ClickAt(gp_Pnt(25, 90, 20));
         return command;
     },
     Successor::Itself, false, false},
    {"NodePointOnAContour", NodePointCmdId, "Set Node Point",
     [](EditCommandTest &t) {
         auto command = Make<CNodePointCmd>(t);
         t.DoubleClickAt(OnParent);
         return command;
     },
     Successor::SameClass},
    {"NodePointSingleClickOnlyPicks", NodePointCmdId, "Set Node Point",
     [](EditCommandTest &t) {
         auto command = Make<CNodePointCmd>(t);
         t.ClickAt(OnParent);
         return command;
     },
     Successor::Itself, false, false},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(ClickTools, EditCommandTest, ::testing::ValuesIn(ClickToolCases), EditCommandCaseName);
