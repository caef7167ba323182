// The nest panel of the real window: a nest result loaded for cutting with
// "Auto Combine Contour After Nest" set has its neighbouring cut-offs
// combined into common cuts by the view's combine command.

#include "WindowFixture.h"
#include "WaitForExposed.h"
#include "Graph/TubeDocument.h"

#include "import/TubeBuilder.h"
#include "nest/TubeNestEngine.h"
#include "nest/TubeNestResult.h"
#include "params/SysPara.h"
#include "view/GraphService.h"
#include "view/NestFrame.h"

#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

std::shared_ptr<CTubeDocument> SquarePart(double p_length)
{
    TubeBuilder builder(p_length, 0.0, 0.0);
    EXPECT_TRUE(builder.BuildRectTube(40, 40, 4, 2));
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    return document;
}

class NestPanel : public WindowTest
{
protected:
    void SetUp() override
    {
        BuildWindow();
        window->resize(1280, 900);
        window->show();
        ASSERT_TRUE(WaitForExposed(window.get()));
        frame = window->findChild<NestFrame *>();
        ASSERT_TRUE(frame);
    }

    // Loads the first result for cutting with its row's Process button.
    void LoadFirstResult()
    {
        QListWidget *list = frame->ResultList();
        ASSERT_GE(list->count(), 1);
        QTest::mouseClick(list->itemWidget(list->item(0))->findChild<QToolButton *>("ProcessToolBtn"),
                          Qt::LeftButton);
    }

    NestFrame *frame = nullptr;
};

} // namespace

TEST_F(NestPanel, AutoCombineAfterNestCombinesTheLoadedResultsCutOffs)
{
    TubeNestEngine &engine = hub->NestEngine();
    engine.AddDocument(SquarePart(500), 2);
    // Without a gap the rear cut of one part is the front cut of the next.
    engine.Nest(engine.entities, 1, 6000, 0);
    frame->RefreshResults();
    ASSERT_FALSE(engine.results.empty());
    const std::shared_ptr<CTubeDocument> result = engine.results[0]->Document();

    CSysPara &sys = *GetSysPara();
    sys.m_autoCombineContourAfterNest = false;
    LoadFirstResult();
    ASSERT_EQ(hub->GetGraphService()->Document(), result);
    const size_t apart = result->GetContourGroups().size();

    sys.m_autoCombineContourAfterNest = true;
    LoadFirstResult();
    EXPECT_LT(result->GetContourGroups().size(), apart) << "neighbouring cut-offs become common cuts";
}

// The panel's four buttons show their pictures, and its part and result
// rows are as high as the names, thumbnails and counts they hold.
TEST_F(NestPanel, ItsButtonsShowTheirPicturesAndItsRowsHoldTheirWidgets)
{
    for (const char *tip : {"SelectAll", "SelectInverse", "Delete", "Clear"}) {
        QToolButton *found = nullptr;
        for (QToolButton *button : frame->findChildren<QToolButton *>())
            if (button->toolTip() == tip)
                found = button;
        ASSERT_TRUE(found) << tip;
        EXPECT_FALSE(found->icon().pixmap(24, 24).isNull()) << tip << " has no picture";
    }

    TubeNestEngine &engine = hub->NestEngine();
    engine.AddDocument(SquarePart(500), 2);
    frame->RefreshParts();
    engine.Nest(engine.entities, 1, 6000, 5);
    frame->RefreshResults();
    for (QListWidget *list : {frame->PartList(), frame->ResultList()}) {
        ASSERT_GE(list->count(), 1);
        QWidget *row = list->itemWidget(list->item(0));
        ASSERT_TRUE(row);
        EXPECT_GE(list->visualItemRect(list->item(0)).height(), row->sizeHint().height());
    }
}
