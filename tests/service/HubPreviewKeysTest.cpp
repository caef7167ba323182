// The previews of the dialogs the hub opens (a 3D view without a graph
// service of its own): every key of the 3D view's key table, pressed in each
// preview of the dialog, leaves the dialog open, the main window's part, its
// selection and the history as they were, posts no command line and starts
// no other dialog.

#include "HubFixture.h"
#include "ViewKeyTable.h"

#include "Graph/TubeDocument.h"
#include "nc/OpenDocumentPath.h"
#include "view/CommandHistory.h"
#include "view/Graph3DWidget.h"

#include <QKeyEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

namespace {

struct PreviewDialogCase
{
    const char *name;
    void (CTQMainService::*open)();
    // What the operator does in the dialog before the keys; may be empty.
    std::function<void(QDialog &)> prepare;
};

// The wizard's circle profile, whose page shows the preview.
void ChooseCircle(QDialog &p_wizard)
{
    for (QToolButton *button : p_wizard.findChildren<QToolButton *>("NewFileBtn")) {
        if (button->text() == "Circle") {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "the wizard offers no Circle";
}

const PreviewDialogCase PreviewDialogs[] = {
    {"NewPartWizard", &CTQMainService::New, ChooseCircle},
    {"OpenWithPreview", &CTQMainService::Open, nullptr},
    {"DxfImport", &CTQMainService::Import, nullptr},
    {"QuickDraw", &CTQMainService::QuickDraw, nullptr},
    {"AddContour", &CTQMainService::AddContour, nullptr},
};

class HubPreviewKeys : public HubWithPart, public ::testing::WithParamInterface<PreviewDialogCase>
{
protected:
    void SetUp() override
    {
        HubWithPart::SetUp();
        ASSERT_TRUE(folder.isValid());
        // A saved part: the hub asks no save question before the dialog.
        SetOpenDocumentPath(folder.filePath("Main.tbf"));
        // The hub's own keys (Ctrl+O, Ctrl+P, Alt+V, Alt+B, Shift), as the
        // program registers them.
        hub->Init(widget.get());
    }
    void TearDown() override
    {
        SetOpenDocumentPath(QString());
        HubWithPart::TearDown();
    }

    QTemporaryDir folder;
};

} // namespace

TEST_P(HubPreviewKeys, EveryKeyInEveryPreviewChangesNothing)
{
    const size_t contours = document->GetContours().size();
    const std::vector<CTubeContour *> selected = widget->SelectedContours();
    ASSERT_FALSE(selected.empty());
    int previews = 0;
    bool stayedOpen = false;
    answers().OnDialog([&](QDialog &p_dialog) {
        if (GetParam().prepare)
            GetParam().prepare(p_dialog);
        for (CGraph3DWidget *view : p_dialog.findChildren<CGraph3DWidget *>()) {
            if (view->GraphService() != nullptr)
                continue; // the dialog's own document view
            ++previews;
            for (const ViewKey &key : ViewKeys) {
                QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers);
                QApplication::sendEvent(view, &press);
            }
        }
        stayedOpen = p_dialog.isVisible();
        p_dialog.reject();
    });
    messages.clear();

    (hub.get()->*GetParam().open)();

    EXPECT_GT(previews, 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(answers().Started(), 1);
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
    EXPECT_EQ(document->GetContours().size(), contours);
    EXPECT_EQ(widget->SelectedContours(), selected);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
    for (const QString &line : MessagesWith("Command"))
        ADD_FAILURE() << "posted: " << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HubPreviewKeys, ::testing::ValuesIn(PreviewDialogs),
                         [](const ::testing::TestParamInfo<PreviewDialogCase> &p_info) {
                             return std::string(p_info.param.name);
                         });
