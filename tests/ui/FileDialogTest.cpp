/*
 * Tests the open and save file dialogs from the outside: a case types names or clicks a way out,
 * then compares the dialog's result, its selected files and the folder stored in the UI
 * configuration. The configuration key passed to a dialog's constructor links one dialog to the
 * next, since the folder stored under it is where a later dialog with the same key starts. The
 * stored configuration is shared state on disk, so the fixture clears it around each case and
 * gives each case a temporary folder of its own.
 */
#include "ui/COpenFileDlg.h"
#include "ui/CSaveFileDlg.h"
#include "params/FlatConfig.h"
#include "params/ParaDirs.h"

#include "FileDialogTestSupport.h"
#include "WaitFor.h"

#include <QDesktopWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The stored folders are removed before and after every case.
class FileDialogs : public ::testing::Test
{
protected:
    void SetUp() override { ClearKeys(); }
    void TearDown() override { ClearKeys(); }
    // Deletes the whole configuration file, not just the folder keys. A file that isn't there
    // makes remove() return false, which is ignored, so the first run needs no setup.
    static void ClearKeys() { QFile::remove(GetUserHardDir() + "/UIConfig.ini"); }

    // Creates an empty file and returns its full path. A name with a subfolder, such as
    // "parts/old.tbf", needs that folder to exist already, because opening a file doesn't create
    // directories.
    QString MakeFile(const QString &p_name)
    {
        const QString path = QDir(m_folder.path()).filePath(p_name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // GoogleTest builds a new fixture for each case, so this folder starts empty and is deleted
    // with its contents afterwards.
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(FileDialogs, SeveralFilesAreReturnedInOrderAndTheFirstOnesFolderIsStored)
{
    QDir(m_folder.path()).mkdir("second");
    const QString first = MakeFile("b.ini");
    const QString other = MakeFile("a.ini");
    COpenFileDlg dialog("ini files (*.ini)", "LastImportDir");
    Embedded(dialog)->setDirectory(m_folder.path());
    dialog.open();
    TypeAndAccept(dialog, "\"b.ini\" \"a.ini\"");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // "b.ini" was typed first though it sorts after "a.ini", so this holds only if the typed order
    // is kept.
    EXPECT_EQ(dialog.SelectedFiles(), QStringList({first, other}));
    EXPECT_EQ(ReadUIConfig("LastImportDir", QVariant()).toString(), m_folder.path());
    EXPECT_EQ(dialog.SelectedNameFilter(), "ini files (*.ini)");
}

// The window system activates a shown dialog when it gets to it, which on a
// loaded machine may be after the dialog's list has filled: names typed by
// then still stand in the field as typed, and the dialog takes them.
TEST_F(FileDialogs, SeveralNamesTypedBeforeTheWindowIsActiveAreTaken)
{
    const QString first = MakeFile("a.tbf");
    const QString second = MakeFile("b.igs");
    COpenFileDlg dialog("Graph files (*.tbf *.igs)", "LastImportDir");
    QFileDialog *files = Embedded(dialog);
    files->setDirectory(m_folder.path());
    dialog.open();
    const auto *list = files->findChild<QListView *>("listView");
    ASSERT_NE(list, nullptr);
    const QStringList names{"a.tbf", "b.igs"};
    ASSERT_TRUE(WaitFor([files, list, &names] { return ListShowsExistingNames(*files, *list, names); }, 30000));
    // Leaves the application without an active window. This has to come after the list has filled
    // and before the names are typed, or the case wouldn't reproduce the late activation.
    QApplication::setActiveWindow(nullptr);
    TypeAndAccept(dialog, "\"a.tbf\" \"b.igs\"");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedFiles(), QStringList({first, second}));
}

TEST_F(FileDialogs, AFolderOnlySaveStoresTheFolderItselfAndAFileSaveItsFolder)
{
    QDir(m_folder.path()).mkdir("parts");
    const QString parts = QDir(m_folder.path()).filePath("parts");
    MakeFile("parts/old.tbf");
    {
        CSaveFileDlg dialog("Tube Graph files (*.tbf)", "LastSaveDir", true);
        EXPECT_EQ(Embedded(dialog)->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(Embedded(dialog)->testOption(QFileDialog::ShowDirsOnly));
        Embedded(dialog)->setDirectory(m_folder.path());
        dialog.open();
        TypeAndAccept(dialog, "parts");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.SelectedFiles(), QStringList(parts));
        // The chosen folder itself is stored, not its parent, which is the temporary folder the
        // dialog was showing.
        EXPECT_EQ(ReadUIConfig("LastSaveDir", QVariant()).toString(), parts);
    }
    {
        CSaveFileDlg dialog("Tube Graph files (*.tbf)", "LastSaveDir", false);
        EXPECT_EQ(Embedded(dialog)->acceptMode(), QFileDialog::AcceptSave);
        // No directory is set on this dialog, so it can only have got "parts" from the key the
        // first block stored.
        EXPECT_EQ(Embedded(dialog)->directory().path(), parts);
        dialog.open();
        TypeAndAccept(dialog, "new.tbf");
        EXPECT_EQ(dialog.SelectedFiles(), QStringList(QDir(parts).filePath("new.tbf")));
        EXPECT_EQ(ReadUIConfig("LastSaveDir", QVariant()).toString(), parts);
    }
}

// Cancel, Escape and the title bar's exit button choose nothing and store nothing.
TEST_F(FileDialogs, EveryWayOutWithoutAChoiceStoresNothing)
{
    MakeFile("a.ini");
    // The index is printed on failure: 0 is Cancel, 1 is Escape, 2 is the exit button.
    const std::vector<std::function<void(QDialog &)>> ways = {
        [](QDialog &p_dialog) {
            QTest::mouseClick(
                Embedded(p_dialog)->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                Qt::LeftButton);
        },
        [](QDialog &p_dialog) {
            QTest::keyClick(Embedded(p_dialog)->findChild<QLineEdit *>("fileNameEdit"),
                            Qt::Key_Escape);
        },
        [](QDialog &p_dialog) {
            QTest::mouseClick(p_dialog.findChild<QToolButton *>("ToolBarBtn"), Qt::LeftButton);
        }};
    for (size_t way = 0; way < ways.size(); ++way) {
        COpenFileDlg dialog("ini files (*.ini)", "LastImportDir");
        Embedded(dialog)->setDirectory(m_folder.path());
        // A file is preselected so that the empty result below shows the selection is dropped on
        // rejection, not that there never was one.
        Embedded(dialog)->selectFile("a.ini");
        dialog.open();
        ways[way](dialog);
        EXPECT_FALSE(dialog.isVisible()) << way;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << way;
        EXPECT_TRUE(dialog.SelectedFiles().isEmpty()) << way;
        // The invalid QVariant passed as default comes back only while the key is absent. Nothing
        // is cleared between rounds, so a folder stored by one way would fail the later ones too.
        EXPECT_FALSE(ReadUIConfig("LastImportDir", QVariant()).isValid()) << way;
    }
}

TEST_F(FileDialogs, EachKeyKeepsItsOwnFolderAndANewKeyOpensTheProgramFolder)
{
    const QString importFolder = QDir(m_folder.path()).filePath("in");
    QDir(m_folder.path()).mkdir("in");
    // Has to be written before the dialogs are built, as this case never sets a directory on them.
    WriteUIConfig("LastImportDir", importFolder);
    COpenFileDlg imports("ini files (*.ini)", "LastImportDir");
    CSaveFileDlg exports("ini files (*.ini)", "LastExportDir", false);
    EXPECT_EQ(Embedded(imports)->directory().path(), importFolder);
    EXPECT_EQ(Embedded(exports)->directory().path(),
              QDir(QCoreApplication::applicationDirPath()).path());

    exports.open();
    TypeAndAccept(exports, "out.ini");
    EXPECT_EQ(ReadUIConfig("LastImportDir", QVariant()).toString(), importFolder);
    EXPECT_EQ(ReadUIConfig("LastExportDir", QVariant()).toString(),
              QDir(QCoreApplication::applicationDirPath()).path());
}

// The offscreen desktop (800 x 600) is narrower than the dialog.
TEST_F(FileDialogs, FixedSizeCentredAndNeverAtANegativePosition)
{
    COpenFileDlg dialog("ini files (*.ini)", "LastImportDir");
    EXPECT_EQ(dialog.size(), QSize(900, 600));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    const QRect desktop = QApplication::desktop()->geometry();
    // On an 800 x 600 desktop x would be (800 - 900) / 2 = -50 and is raised to 0, while y is (600
    // - 600) / 2 = 0.
    EXPECT_EQ(dialog.pos(), QPoint(qMax(0, (desktop.width() - 900) / 2),
                                   qMax(0, (desktop.height() - 600) / 2)));
    EXPECT_GE(dialog.pos().x(), 0);
    // Guards the case itself: on a desktop at least 900 wide the centred x wouldn't be negative
    // and the lower limit would go untested.
    EXPECT_LT(desktop.width(), 900);
    EXPECT_TRUE(Embedded(dialog)->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(Embedded(dialog)->labelText(QFileDialog::LookIn), "Open File");
}
