/*
 * Clicks through the Add Wrap page's file button and checks what reaches the live parameters. The
 * fixture copies one drawing to two places in a temporary folder and stores the first path as the
 * current value, so a changed value can be told from a kept one. A modal chooser holds up the
 * click that opens it, so each test arms a timer first, and that timer answers the chooser from
 * within its event loop. The last test leaves the page out and drags in the preview dialog's 3D
 * view directly.
 */
#include "FileDialogTestSupport.h"
#include "WaitForExposed.h"
#include "ScopedLiveParameters.h"
#include "WaitFor.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "ui/CDxfPreviewDlg.h"
#include "ui/CParaItemWidget.h"
#include "ui/CSoftParamDlg.h"
#include "view/Graph3DWidget.h"

#include <V3d_View.hxx>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const char *const WrapFirstGuid = "{73868150-8924-4EEC-BD94-10A56B25D904}";
const char *const WrapLastGuid = "{C2979B99-E5B3-463A-812C-9D5AE434F1D9}";
const char *const Drawing = PELMORA_TEST_DATA_DIR "/import/hole_box_20x40.dxf";

class DxfPathButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildManualParaIndex();
        // The shown drawing lies in a subfolder and the one to choose lies above it, so the folder
        // the chooser starts in can be told from the folder of the choice.
        ASSERT_TRUE(QDir().mkpath(folder.filePath("start")));
        drawing = folder.filePath("Wrap Me.DXF");
        ASSERT_TRUE(QFile::copy(Drawing, drawing));
        shown = folder.filePath("start/old.dxf");
        ASSERT_TRUE(QFile::copy(Drawing, shown));
        // Must be set before a test builds its dialog, as the button is expected to show this path
        // from the start.
        GetSysPara()->m_contourWrapDxfFilePath = shown;
    }

    // The Add Wrap page's file button.
    QPushButton *FileButton(CSoftParamDlg &p_dialog) const
    {
        auto *page = p_dialog.findChild<CParaItemWidget *>("AxisParaItems");
        EXPECT_NE(page, nullptr);
        const QList<QPushButton *> buttons = page ? page->findChildren<QPushButton *>() : QList<QPushButton *>();
        EXPECT_EQ(buttons.size(), 1);
        // Gives null for an empty list instead of failing on the index, so callers assert on the
        // result before they click.
        return buttons.value(0);
    }

    // Answers the drawing chooser the button runs: where it started, and
    // the drawing chosen in it (or the chooser closed).
    void AnswerChooser(bool p_choose)
    {
        // Call this before the click. Ticks that find no chooser as the active modal widget do
        // nothing, and the next one tries again 10 ms later.
        QObject::connect(&answer, &QTimer::timeout, [this, p_choose] {
            auto *chooser = qobject_cast<CDxfPreviewDlg *>(QApplication::activeModalWidget());
            if (!chooser)
                return;
            // Stopped first, since the steps below may run events, and another tick would then
            // answer the same chooser twice.
            answer.stop();
            startFolder = Embedded(*chooser)->directory().absolutePath();
            if (!p_choose) {
                chooser->reject();
                return;
            }
            // Only the bare file name is typed, so the chooser has to be in the drawing's folder
            // by then.
            Embedded(*chooser)->setDirectory(folder.path());
            TypeAndAccept(*chooser, QFileInfo(drawing).fileName());
        });
        answer.start(10);
    }

    ScopedLiveParameters live;
    QTemporaryDir folder;
    QString drawing;
    QString shown;
    QTimer answer;
    // Stays empty until the timer has met a chooser, so a filled value also proves that the click
    // opened one.
    QString startFolder;
};

QPushButton *ButtonWithText(QWidget &p_parent, const QString &p_text)
{
    for (QPushButton *button : p_parent.findChildren<QPushButton *>()) {
        if (button->text() == p_text)
            return button;
    }
    return nullptr;
}

} // namespace

// The button runs the drawing chooser in the folder of the path it shows; the
// chosen drawing is shown on it and stored with the page's OK.
TEST_F(DxfPathButton, ChosenDrawingBecomesTheValue)
{
    const int first = GetParaIndex(WrapFirstGuid);
    const int last = GetParaIndex(WrapLastGuid);
    ASSERT_GE(first, 0);
    CSoftParamDlg dialog(ManualParaTable, first, last);
    QPushButton *button = FileButton(dialog);
    ASSERT_NE(button, nullptr);
    AnswerChooser(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(startFolder, QFileInfo(shown).absolutePath());
    EXPECT_EQ(button->text(), drawing);
    // Choosing changes only the button's text; the parameter keeps the old path until OK.
    EXPECT_EQ(GetSysPara()->m_contourWrapDxfFilePath, shown);
    QTest::mouseClick(ButtonWithText(dialog, "OK"), Qt::LeftButton);
    EXPECT_EQ(GetSysPara()->m_contourWrapDxfFilePath, drawing);
}

// A closed chooser changes nothing.
TEST_F(DxfPathButton, ClosedChooserKeepsTheValue)
{
    CSoftParamDlg dialog(ManualParaTable, GetParaIndex(WrapFirstGuid), GetParaIndex(WrapLastGuid));
    QPushButton *button = FileButton(dialog);
    ASSERT_NE(button, nullptr);
    AnswerChooser(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(startFolder.isEmpty());
    EXPECT_EQ(button->text().trimmed(), shown);
    QTest::mouseClick(ButtonWithText(dialog, "OK"), Qt::LeftButton);
    EXPECT_EQ(GetSysPara()->m_contourWrapDxfFilePath, shown);
}

// A drag with the middle button never turns the flat drawing out of its
// plane.
TEST_F(DxfPathButton, MiddleButtonDoesNotRotateTheDrawing)
{
    CDxfPreviewDlg dialog("Graph files (*.dxf)", "LastOpenDxfDir", nullptr);
    dialog.show();
    ASSERT_TRUE(WaitForExposed(&dialog));
    // Raises the file dialog's signal by name, as if the drawing had been highlighted in the list;
    // the assert fails if no such method can be invoked.
    ASSERT_TRUE(QMetaObject::invokeMethod(Embedded(dialog), "currentChanged", Q_ARG(QString, drawing)));
    CGraph3DWidget *view = dialog.Preview();
    double before[3] = {0, 0, 0};
    view->View()->Proj(before[0], before[1], before[2]);
    const QPoint from = view->rect().center();
    QTest::mousePress(view, Qt::MiddleButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        // Built by hand to state both button fields: no button caused the move, while the middle
        // one is held. The tenth step ends at (120, 70), where the release follows.
        QMouseEvent move(QEvent::MouseMove, from + QPoint(12 * step, 7 * step), Qt::NoButton, Qt::MiddleButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::MiddleButton, Qt::NoModifier, from + QPoint(120, 70));
    double after[3] = {0, 0, 0};
    view->View()->Proj(after[0], after[1], after[2]);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(after[axis], before[axis], 1e-9) << axis;
    // An unchanged direction could still be a tilted one; a Z part of 1 in a unit vector means the
    // view looks straight along Z.
    EXPECT_NEAR(after[2], 1.0, 1e-9);
    EXPECT_EQ(view->GetViewMode(), CGraph3DWidget::NoViewMode);
}
