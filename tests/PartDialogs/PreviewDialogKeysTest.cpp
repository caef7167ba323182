// The file dialogs with a preview, as the operator leaves them from the
// preview with the keyboard: with a file chosen and the focus in the
// preview, Return accepts the file as OK does, and Escape rejects the
// dialog with no file chosen, as both keys do from the file list.

#include "WaitForExposed.h"

#include "ScopedLiveParameters.h"
#include "WaitFor.h"

#include "params/ParaLiveValues.h"
#include "ui/CDxfPreviewDlg.h"
#include "ui/CPreviewFileDlg.h"
#include "ui/PreviewController.h"
#include "view/Graph3DWidget.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr int KeysPatience = 60000;

struct PreviewDialogCase
{
    const char *name;
    const char *fileName;
    std::function<std::unique_ptr<CFileDialogFrame>()> make;
    std::function<CGraph3DWidget *(CFileDialogFrame &)> preview;
};

const PreviewDialogCase PreviewDialogs[] = {
    {"OpenWithPreview", "Part.tbf",
     [] { return std::make_unique<CPreviewFileDlg>("Graph files (*.tbf *.iges *.igs)", "LastOpenIgesDir", nullptr); },
     [](CFileDialogFrame &p_dialog) { return static_cast<CPreviewFileDlg &>(p_dialog).Preview(); }},
    {"DxfImport", "Drawing.dxf",
     [] { return std::make_unique<CDxfPreviewDlg>("Graph files (*.dxf)", "LastOpenDxfDir", nullptr); },
     [](CFileDialogFrame &p_dialog) { return static_cast<CDxfPreviewDlg &>(p_dialog).Preview(); }},
};

class PreviewDialogKeys : public ::testing::TestWithParam<PreviewDialogCase>
{
protected:
    void SetUp() override
    {
        BuildManualParaIndex();
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(GetParam().fileName);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a part");
    }
    void TearDown() override
    {
        dialog.reset();
        // What the open dialog asked for its preview ends before the case.
        WaitFor([] { return PreviewController::Instance().TaskCount() == 0; }, KeysPatience);
    }

    // The dialog shown in the folder, the file chosen in its list (OK
    // enabled), and the focus in its preview.
    CGraph3DWidget *ChooseTheFileAndFocusThePreview()
    {
        dialog = GetParam().make();
        auto *files = dialog->findChild<QFileDialog *>();
        files->setDirectory(folder.path());
        dialog->show();
        EXPECT_TRUE(WaitForExposed(dialog.get()));
        QApplication::setActiveWindow(dialog.get());
        // Clicked in the list once the folder is read.
        auto *list = files->findChild<QAbstractItemView *>("treeView");
        EXPECT_TRUE(WaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 1; }, KeysPatience));
        const QModelIndex entry = list->model()->index(0, 0, list->rootIndex());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(entry).center());
        QPushButton *ok = files->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
        EXPECT_TRUE(WaitFor([&] { return ok->isEnabled(); }, KeysPatience));
        CGraph3DWidget *preview = GetParam().preview(*dialog);
        preview->setFocus();
        EXPECT_TRUE(preview->hasFocus());
        return preview;
    }

    ScopedLiveParameters live;
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<CFileDialogFrame> dialog;
};

} // namespace

TEST_P(PreviewDialogKeys, ReturnInThePreviewAcceptsTheChosenFile)
{
    QTest::keyClick(ChooseTheFileAndFocusThePreview(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->SelectedFiles(), QStringList{path});
}

TEST_P(PreviewDialogKeys, EscapeInThePreviewRejectsTheDialog)
{
    QTest::keyClick(ChooseTheFileAndFocusThePreview(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->SelectedFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PreviewDialogKeys, ::testing::ValuesIn(PreviewDialogs),
                         [](const ::testing::TestParamInfo<PreviewDialogCase> &p_info) {
                             return std::string(p_info.param.name);
                         });
