/*
 * Drives the nest panel through its own buttons, spin boxes and lists, and checks what reaches the
 * nest engine, the graph service and the command history behind it. SetUp joins the panel to the
 * fixture's engine and to the graph service of the 3-D view. Parts go straight into the engine, so
 * the lists follow only once RefreshParts or RefreshResults is called. Loading is checked from the
 * other end: a click on a row's process button must put that row's document into the service.
 */
#include "view/NestFrame.h"
#include "Graph/TubeDocument.h"
#include "UiTestSupport.h"
#include "ViewFixture.h"
#include "import/TubeBuilder.h"
#include "nest/TubeNestEngine.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/CommandHistory.h"
#include "view/CustomSpinBox.h"
#include "view/NestInfoWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <AIS_InteractiveContext.hxx>

namespace {

std::shared_ptr<CTubeDocument> SquarePart(double p_length)
{
    // The checks here are EXPECT because ASSERT returns without a value and would not compile in a
    // function that returns a document. A failed build is reported and the test goes on.
    TubeBuilder builder(p_length, 0.0, 0.0);
    EXPECT_TRUE(builder.BuildRectTube(40, 40, 4, 2));
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    return document;
}

QToolButton *ButtonWithTip(const NestFrame &p_frame, const QString &p_tip)
{
    // The tip must match exactly, case included, and the first button that has it wins. A changed
    // tool tip therefore gives null here.
    for (QToolButton *button : p_frame.findChildren<QToolButton *>()) {
        if (button->toolTip() == p_tip)
            return button;
    }
    return nullptr;
}

// The nest panel on an engine of its own, beside the 3-D view it loads into.
class NestFrameTest : public ViewTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since the frame is handed the service that belongs to the base
        // fixture.
        ViewTest::SetUp();
        frame.SetEngine(&engine);
        frame.SetGraphService(service.get());
        frame.resize(320, 800);
        // A Qt widget counts as visible only when its window is shown too, so the isVisible checks
        // of the tests depend on this call.
        frame.show();
    }

    // Offers parts of the lengths, a wanted count each, and shows them.
    void OfferParts(const std::vector<double> &p_lengths)
    {
        for (const double length : p_lengths)
            engine.AddDocument(SquarePart(length), 1);
        frame.RefreshParts();
    }

    NestInfoWidget *Row(int p_index) const
    {
        QListWidget *list = frame.PartList();
        // Null when the row holds a widget of another class.
        return qobject_cast<NestInfoWidget *>(list->itemWidget(list->item(p_index)));
    }

    QToolButton *Button(const char *p_tip) const { return ButtonWithTip(frame, p_tip); }

    // Declared before the frame on purpose: members are destroyed in reverse order, so the frame
    // goes while the engine it points to still exists.
    TubeNestEngine engine;
    NestFrame frame;
};

} // namespace

TEST_F(NestFrameTest, WithoutPartsDeleteAndClearStillAskAndChangeNothing)
{
    // Must stand before the clicks, as it collects the questions they raise.
    RecordedBoxes boxes;
    frame.RefreshParts();
    EXPECT_EQ(frame.PartList()->count(), 0);
    QTest::mouseClick(Button("Delete"), Qt::LeftButton);
    QTest::mouseClick(Button("Clear"), Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList({"Do you want to delete the select part?",
                                          "Do you want to clear the parts?"}));
    EXPECT_EQ(frame.PartList()->count(), 0);
    EXPECT_TRUE(engine.entities.empty());
}

TEST_F(NestFrameTest, DeletingRowsOneAndThreeOfFiveKeepsTheOthersInOrder)
{
    RecordedBoxes boxes;
    OfferParts({100, 110, 120, 130, 140});
    // Copied before the deletion, so the survivors can be told by document and not just counted.
    std::vector<std::shared_ptr<CTubeDocument>> documents;
    for (const auto &entity : engine.entities)
        documents.push_back(entity->Document());
    ASSERT_EQ(frame.PartList()->count(), 5);
    // Two rows with one between them show whether indexes shift during the deletion. Removing 1
    // and then 3 from the shrinking list would leave the lengths 100, 120 and 130 instead of 100,
    // 120 and 140.
    frame.PartList()->item(1)->setSelected(true);
    frame.PartList()->item(3)->setSelected(true);
    QTest::mouseClick(Button("Delete"), Qt::LeftButton);
    ASSERT_EQ(engine.entities.size(), 3u);
    EXPECT_EQ(engine.entities[0]->Document(), documents[0]);
    EXPECT_EQ(engine.entities[1]->Document(), documents[2]);
    EXPECT_EQ(engine.entities[2]->Document(), documents[4]);
    EXPECT_EQ(frame.PartList()->count(), 3);

    QTest::mouseClick(Button("Clear"), Qt::LeftButton);
    EXPECT_TRUE(engine.entities.empty());
    EXPECT_EQ(frame.PartList()->count(), 0);
}

TEST_F(NestFrameTest, ATypedCountIsTakenAtOnceAndTheWheelChangesNothing)
{
    OfferParts({100, 200});
    CustomSpinBox *total = Row(1)->PlanCountSpinBox();
    total->setFocus();
    // With the old count selected the digit replaces it; otherwise the 5 would be added to the 1
    // already there.
    total->selectAll();
    QTest::keyClicks(total, "5");
    // Neither Enter nor a change of focus came before this, so the count must be taken while
    // typing.
    EXPECT_EQ(engine.entities[1]->GetPlanCount(), 5);
    EXPECT_EQ(engine.entities[0]->GetPlanCount(), 1);

    const QPoint centre = total->rect().center();
    // An angle of 120 is one notch of a usual wheel, which would step a plain focused spin box
    // from 5 to 6.
    QWheelEvent wheel(centre, total->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(total, &wheel);
    EXPECT_EQ(total->value(), 5);
    EXPECT_EQ(engine.entities[1]->GetPlanCount(), 5);

    Row(0)->SelectCheckBox()->click();
    EXPECT_FALSE(engine.entities[0]->GetSelected());
    // A row whose entity went without a refresh does nothing.
    engine.entities.pop_back();
    // The box still belongs to row 1 while the engine holds one entity, at index 0. The 7 must
    // neither reach past the end nor land on that entity.
    total->selectAll();
    QTest::keyClicks(total, "7");
    EXPECT_EQ(engine.entities[0]->GetPlanCount(), 1);
}

TEST_F(NestFrameTest, TheResultButtonShowsOnlyOnTheNestPage)
{
    QToolButton *result = Button("RESULT");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isVisible());
    frame.ShowResultButton();
    EXPECT_TRUE(result->isVisible());
    // The result page is opened first, so that hiding the button must also bring the part page and
    // its actions back.
    frame.ShowResultPage();
    frame.HideResultButton();
    EXPECT_FALSE(result->isVisible());
    EXPECT_TRUE(frame.PartList()->isVisible());
    EXPECT_TRUE(Button("Delete")->isVisible());
}

TEST_F(NestFrameTest, ResultsAreListedByNumberAndTheActionsHideUntilThePartPage)
{
    OfferParts({2000});
    engine.entities[0]->SetPlanCount(4);
    // Two lengths of 2000 go into 4500 and three do not, so the four wanted parts come out as two
    // results.
    engine.Nest(engine.entities, 5, 4500, 5);
    ASSERT_EQ(engine.results.size(), 2u);
    frame.ShowResultButton();
    frame.RefreshResults();
    ASSERT_EQ(frame.ResultList()->count(), 2);
    EXPECT_TRUE(frame.ResultList()->isVisible());
    EXPECT_EQ(engine.results[0]->Document()->GetTubeCore().Name(), "Result 1");
    EXPECT_EQ(engine.results[1]->Document()->GetTubeCore().Name(), "Result 2");
    // Read from the labels in the rows, so the check covers what is displayed. It looks for the
    // names without relying on the order in which findChildren returns the labels.
    const QStringList names = [&] {
        QStringList texts;
        for (QLabel *label : frame.ResultList()->findChildren<QLabel *>("PartNameLabel"))
            texts << label->text();
        return texts;
    }();
    EXPECT_TRUE(names.contains("Result 1") && names.contains("Result 2"));
    EXPECT_FALSE(Button("Delete")->isVisible());
    QTest::mouseClick(Button("PART"), Qt::LeftButton);
    EXPECT_TRUE(Button("Delete")->isVisible());
    EXPECT_TRUE(frame.PartList()->isVisible());
}

TEST_F(NestFrameTest, ProcessLoadsThePartSortedWithAFreshHistory)
{
    OfferParts({300});
    // Gives the history something to lose; with an empty one the count of 0 below would prove
    // nothing.
    CCommandHistory::Instance()->Push(std::make_shared<ProbeCommand>(widget.get()));
    const auto part = engine.entities[0]->Document();
    // Marked unsorted so that the sorted flag checked below can only come from loading.
    part->SetSorted(false);
    QSignalSpy combine(&frame, &NestFrame::CombineContoursRequested);
    QTest::mouseClick(Row(0)->findChild<QToolButton *>("ProcessToolBtn"), Qt::LeftButton);
    EXPECT_EQ(service->Document(), part);
    EXPECT_TRUE(part->IsSorted());
    EXPECT_EQ(part->GetContext(), widget->Context());
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
    EXPECT_EQ(combine.count(), 0);
}

// With "Auto Combine Contour After Nest" set, a loaded result asks for the
// combine command on the view, every contour, cut-offs ordered.
TEST_F(NestFrameTest, ALoadedResultAsksToCombineWhenTheOperatorChoseSo)
{
    OfferParts({500});
    engine.entities[0]->SetPlanCount(2);
    engine.Nest(engine.entities, 1, 6000, 5);
    frame.RefreshResults();
    // The spy stores signal arguments as variants and needs the pointer type registered before it
    // is created.
    qRegisterMetaType<CGraph3DWidget *>();
    QSignalSpy combine(&frame, &NestFrame::CombineContoursRequested);
    // The settings are shared beyond this test. They are put back before the first ASSERT, because
    // a failing ASSERT leaves the function at once and would carry the changed values into later
    // tests.
    const bool autoCombine = GetSysPara()->m_autoCombineContourAfterNest;
    const bool singleLead = GetSysPara()->m_aloneEdgesCombinedSingleLead;
    GetSysPara()->m_autoCombineContourAfterNest = true;
    GetSysPara()->m_aloneEdgesCombinedSingleLead = true;
    QListWidget *list = frame.ResultList();
    QTest::mouseClick(list->itemWidget(list->item(0))->findChild<QToolButton *>("ProcessToolBtn"),
                      Qt::LeftButton);
    GetSysPara()->m_autoCombineContourAfterNest = autoCombine;
    GetSysPara()->m_aloneEdgesCombinedSingleLead = singleLead;
    EXPECT_EQ(service->Document(), engine.results[0]->Document());
    // Asserted, because the request is read from the front of the spy's list, which must not be
    // empty.
    ASSERT_EQ(combine.count(), 1);
    const QList<QVariant> request = combine.front();
    EXPECT_EQ(request[0].value<CGraph3DWidget *>(), widget.get());
    EXPECT_FALSE(request[1].toBool());
    EXPECT_TRUE(request[2].toBool());
    EXPECT_TRUE(request[3].toBool());
}
