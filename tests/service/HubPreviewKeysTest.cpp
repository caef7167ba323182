// The previews of the dialogs the hub opens (a 3D view without a graph
// service of its own): every key of the 3D view's key table, pressed in each
// preview of the dialog, leaves the main window's part, its selection and the
// history as they were, posts no command line and starts no other dialog;
// the keys go on to the dialog, as from its other fields: Escape rejects it,
// Return reaches its handling of the key, every other key leaves it open.

#include "HubFixture.h"
#include "ViewKeyTable.h"

#include "Graph/TubeDocument.h"
#include "nc/OpenDocumentPath.h"
#include "view/CommandHistory.h"
#include "view/Graph3DWidget.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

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

    // Opens the dialog once for each preview it shows and, with the focus in
    // that preview, runs p_withFocus; the dialog is then rejected if it is
    // still up, and p_afterOpening runs.
    void InEachPreviewFocused(const std::function<void(QDialog &, CGraph3DWidget &)> &p_withFocus,
                              const std::function<void()> &p_afterOpening);

    QTemporaryDir folder;
};

// The previews the operator sees in the dialog, in the order of its children.
QList<CGraph3DWidget *> ShownPreviews(QDialog &p_dialog)
{
    QList<CGraph3DWidget *> previews;
    for (CGraph3DWidget *view : p_dialog.findChildren<CGraph3DWidget *>())
        if (view->GraphService() == nullptr && view->isVisible())
            previews << view;
    return previews;
}

// Counts the presses of one key that reach the watched dialog itself.
class KeyArrivals : public QObject
{
public:
    KeyArrivals(QDialog &p_dialog, int p_key) : m_dialog(p_dialog), m_key(p_key) { p_dialog.installEventFilter(this); }
    bool eventFilter(QObject *p_watched, QEvent *p_event) override
    {
        if (p_watched == &m_dialog && p_event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(p_event)->key() == m_key)
            ++count;
        return false;
    }

    int count = 0;

private:
    QDialog &m_dialog;
    int m_key;
};

// The button the dialog's Return presses: its shown default push button.
QPushButton *DefaultButton(QDialog &p_dialog)
{
    for (QPushButton *button : p_dialog.findChildren<QPushButton *>())
        if (button->isDefault() && button->isVisible())
            return button;
    return nullptr;
}

void HubPreviewKeys::InEachPreviewFocused(const std::function<void(QDialog &, CGraph3DWidget &)> &p_withFocus,
                                          const std::function<void()> &p_afterOpening)
{
    int previewCount = 0;
    for (int preview = 0; preview == 0 || preview < previewCount; ++preview) {
        SCOPED_TRACE(testing::Message() << "preview " << preview);
        answers().OnDialog([&](QDialog &p_dialog) {
            if (GetParam().prepare)
                GetParam().prepare(p_dialog);
            const QList<CGraph3DWidget *> previews = ShownPreviews(p_dialog);
            previewCount = previews.size();
            if (preview < previews.size()) {
                QApplication::setActiveWindow(&p_dialog);
                previews[preview]->setFocus();
                p_withFocus(p_dialog, *previews[preview]);
            }
            if (p_dialog.isVisible())
                p_dialog.reject();
        });
        (hub.get()->*GetParam().open)();
        ASSERT_GT(previewCount, 0);
        p_afterOpening();
    }
}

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
                if (key.key == Qt::Key_Escape)
                    continue; // it rejects the dialog: EscapeWithTheFocusInAPreviewRejectsTheDialog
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

// Escape with the focus in any of the dialog's previews rejects the dialog,
// each preview in a run of its own.
TEST_P(HubPreviewKeys, EscapeWithTheFocusInAPreviewRejectsTheDialog)
{
    bool focused = false;
    bool rejected = false;
    InEachPreviewFocused(
        [&](QDialog &p_dialog, CGraph3DWidget &p_preview) {
            focused = p_preview.hasFocus();
            QTest::keyClick(&p_preview, Qt::Key_Escape);
            rejected = !p_dialog.isVisible() && p_dialog.result() == QDialog::Rejected;
        },
        [&] {
            EXPECT_TRUE(focused);
            EXPECT_TRUE(rejected);
            focused = rejected = false;
        });
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
}

// Return with the focus in any of the dialog's previews reaches the dialog,
// which presses its default button when it shows one that is enabled (the
// file dialogs' OK is not, with no file chosen).
TEST_P(HubPreviewKeys, ReturnWithTheFocusInAPreviewReachesTheDialog)
{
    int arrived = 0;
    int expectedClicks = 0;
    int clicks = 0;
    InEachPreviewFocused(
        [&](QDialog &p_dialog, CGraph3DWidget &p_preview) {
            QPushButton *button = DefaultButton(p_dialog);
            expectedClicks = button && button->isEnabled() ? 1 : 0;
            // Counted, not run: the case is about the key's way.
            if (button)
                button->disconnect(SIGNAL(clicked(bool)));
            const auto clicked = button ? std::make_unique<QSignalSpy>(button, &QPushButton::clicked) : nullptr;
            const KeyArrivals arrivals(p_dialog, Qt::Key_Return);
            QTest::keyClick(&p_preview, Qt::Key_Return);
            arrived = arrivals.count;
            clicks = clicked ? clicked->count() : 0;
        },
        [&] {
            EXPECT_EQ(arrived, 1);
            EXPECT_EQ(clicks, expectedClicks);
            arrived = expectedClicks = clicks = 0;
        });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HubPreviewKeys, ::testing::ValuesIn(PreviewDialogs),
                         [](const ::testing::TestParamInfo<PreviewDialogCase> &p_info) {
                             return std::string(p_info.param.name);
                         });
