// The file names in every dialog built on the file dialog frame (the open
// dialog with a part's preview, the DXF chooser, the plain open and save
// dialogs), in each language and in either look, at the dialogs' own fixed
// sizes: a name of 26 characters shows whole in the Name column, in view,
// while the size, type and date columns keep their texts whole and give way
// past the list's right edge; the side bar's places carry their whole names
// in their tool tips, and a click on one still opens its folder.

#include "PreviewTestSupport.h"
#include "WaitForExposed.h"

#include "EveryLanguageAndLook.h"
#include "OnOffRowCheck.h"
#include "ScopedLanguage.h"
#include "ScopedLiveParameters.h"
#include "WaitFor.h"

#include "ui/CDxfPreviewDlg.h"
#include "ui/COpenFileDlg.h"
#include "ui/CPreviewFileDlg.h"
#include "ui/CSaveFileDlg.h"
#include "params/ParaLiveValues.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

constexpr int FileListPatience = 60000;
// Names of 26 characters, as the operator's parts are named.
const char *const LongNames[] = {"Rectangular tube 40x20.tbf", "Rectangular tube 40x20.dxf"};

struct FrameCase
{
    const char *name;
    std::function<std::unique_ptr<CFileDialogFrame>()> make;
    const char *longName; // the one of LongNames its filter shows
};

const FrameCase Frames[] = {
    {"OpenWithPreview",
     [] {
         return std::make_unique<CPreviewFileDlg>("Graph files (*.tbf *.iges *.igs)", "LastOpenIgesDir", nullptr);
     },
     LongNames[0]},
    {"DxfImport", [] { return std::make_unique<CDxfPreviewDlg>("Graph files (*.dxf)", "LastOpenDxfDir", nullptr); },
     LongNames[1]},
    {"Open", [] { return std::make_unique<COpenFileDlg>("Tube Graph files (*.tbf)", "LastImportDir"); }, LongNames[0]},
    {"Save", [] { return std::make_unique<CSaveFileDlg>("Tube Graph files (*.tbf)", "LastSaveDir", false); },
     LongNames[0]},
};

// Every name of the list shown whole in its cell, in the list's view; the
// size, type and date of every row and their headers whole in their
// columns, which may lie beyond the view's right edge.
QStringList NameFindings(const QTreeView &p_list, const QString &p_longName)
{
    QStringList findings;
    const QAbstractItemModel &model = *p_list.model();
    const QHeaderView &header = *p_list.header();
    bool longNameListed = false;
    for (int row = 0; row < model.rowCount(p_list.rootIndex()); ++row) {
        const QModelIndex entry = model.index(row, 0, p_list.rootIndex());
        const QString name = entry.data().toString();
        longNameListed = longNameListed || name == p_longName;
        const QRect cell = p_list.visualRect(entry).intersected(p_list.viewport()->rect());
        const int needed = p_list.sizeHintForIndex(entry).width();
        if (needed > cell.width())
            findings << QString("\"%1\" needs %2 px, its cell shows %3").arg(name).arg(needed).arg(cell.width());
        for (int column = 1; column < header.count(); ++column) {
            const QModelIndex value = entry.siblingAtColumn(column);
            if (!header.isSectionHidden(column) && p_list.sizeHintForIndex(value).width() > header.sectionSize(column))
                findings << QString("\"%1\" of \"%2\" needs %3 px, its column has %4")
                                .arg(value.data().toString(), name)
                                .arg(p_list.sizeHintForIndex(value).width())
                                .arg(header.sectionSize(column));
        }
    }
    for (int column = 0; column < header.count(); ++column)
        if (!header.isSectionHidden(column) && header.sectionSizeHint(column) > header.sectionSize(column))
            findings << QString("the header \"%1\" needs %2 px, its column has %3")
                            .arg(model.headerData(column, Qt::Horizontal).toString())
                            .arg(header.sectionSizeHint(column))
                            .arg(header.sectionSize(column));
    if (!longNameListed)
        findings << QString("\"%1\" is not listed").arg(p_longName);
    return findings;
}

// The tool tip the side bar shows over the entry, as the operator's pause
// over it asks for one.
QString ToolTipOver(QListView &p_sidebar, const QModelIndex &p_entry)
{
    // A tip being hidden still counts as shown for a moment, with its text.
    QToolTip::hideText();
    WaitFor([] { return !QToolTip::isVisible(); }, FileListPatience);
    const QPoint at = p_sidebar.visualRect(p_entry).center();
    QHelpEvent ask(QEvent::ToolTip, at, p_sidebar.viewport()->mapToGlobal(at));
    QApplication::sendEvent(p_sidebar.viewport(), &ask);
    WaitFor([] { return QToolTip::isVisible(); }, FileListPatience);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString("<none>");
    QToolTip::hideText();
    return shown;
}

class FileListNames : public ::testing::TestWithParam<FrameCase>
{
protected:
    void SetUp() override
    {
        BuildManualParaIndex();
        ASSERT_TRUE(folder.isValid());
        for (const char *name : {LongNames[0], LongNames[1], "01_round_z.igs"}) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4321, 'x'));
        }
    }

    // The dialog in the folder, shown, its list in detail view and filled.
    std::unique_ptr<CFileDialogFrame> Shown()
    {
        std::unique_ptr<CFileDialogFrame> dialog = GetParam().make();
        auto *files = dialog->findChild<QFileDialog *>();
        EXPECT_TRUE(files);
        if (!files)
            return dialog;
        files->setDirectory(folder.path());
        files->setViewMode(QFileDialog::Detail);
        dialog->show();
        EXPECT_TRUE(WaitForExposed(dialog.get()));
        auto *list = files->findChild<QTreeView *>("treeView");
        const auto listed = [&] {
            const QAbstractItemModel &model = *list->model();
            return !model.match(model.index(0, 0, list->rootIndex()), Qt::DisplayRole, GetParam().longName, 1,
                                Qt::MatchExactly).isEmpty();
        };
        EXPECT_TRUE(list && WaitFor(listed, FileListPatience));
        QCoreApplication::processEvents();
        return dialog;
    }

    // A file added to the folder under the shown list, and listed.
    void AddAFile(const QTreeView &p_list)
    {
        const int rows = p_list.model()->rowCount(p_list.rootIndex());
        QFile added(folder.filePath("Added." + QFileInfo(GetParam().longName).suffix()));
        ASSERT_TRUE(added.open(QIODevice::WriteOnly));
        added.close();
        ASSERT_TRUE(
            WaitFor([&] { return p_list.model()->rowCount(p_list.rootIndex()) == rows + 1; }, FileListPatience));
        QCoreApplication::processEvents();
    }

    ScopedLiveParameters live;
    QTemporaryDir folder;
};

} // namespace

TEST_P(FileListNames, TheNamesShowWholeInEveryLanguageAndLook)
{
    InEveryLanguageAndLook([&] {
        const std::unique_ptr<CFileDialogFrame> dialog = Shown();
        auto *list = dialog->findChild<QTreeView *>("treeView");
        ASSERT_TRUE(list);
        const QStringList findings = NameFindings(*list, GetParam().longName);
        EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
    });
}

// In the language whose places' names run longest: each entry's tool tip is
// its whole name, and a click on the first, the drive, opens it.
TEST_P(FileListNames, TheSideBarsEntriesTellTheirWholeNamesAndOpenTheirFolders)
{
    const ScopedLanguage russian(3);
    ASSERT_TRUE(russian.Loaded());
    const ScopedLook look("Vorlan-White.qss");
    const std::unique_ptr<CFileDialogFrame> dialog = Shown();
    auto *files = dialog->findChild<QFileDialog *>();
    auto *sidebar = files->findChild<QListView *>("sidebar");
    ASSERT_TRUE(sidebar && sidebar->isVisible());
    const QList<QUrl> urls = files->sidebarUrls();
    ASSERT_GE(urls.size(), 2);
    ASSERT_EQ(sidebar->model()->rowCount(), urls.size());
    for (int row = 0; row < urls.size(); ++row) {
        const QModelIndex entry = sidebar->model()->index(row, 0);
        const QString name = entry.data().toString();
        ASSERT_FALSE(name.isEmpty());
        EXPECT_EQ(ToolTipOver(*sidebar, entry).toStdString(), name.toStdString()) << "row " << row;
    }
    const QModelIndex drive = sidebar->model()->index(0, 0);
    QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, Qt::NoModifier, sidebar->visualRect(drive).center());
    EXPECT_TRUE(WaitFor([&] { return QUrl::fromLocalFile(files->directory().absolutePath()) == urls[0]; },
                        FileListPatience))
        << files->directory().absolutePath().toStdString();
}

// A column the operator drags wider keeps its width when the folder changes
// under the list.
TEST_P(FileListNames, AColumnTheOperatorDragsKeepsItsWidth)
{
    const std::unique_ptr<CFileDialogFrame> dialog = Shown();
    auto *list = dialog->findChild<QTreeView *>("treeView");
    ASSERT_TRUE(list);
    QHeaderView &header = *list->header();
    const int before = header.sectionSize(0);
    const QPoint edge(header.sectionViewportPosition(1) - 1, header.height() / 2);
    QTest::mousePress(header.viewport(), Qt::LeftButton, Qt::NoModifier, edge);
    QMouseEvent drag(QEvent::MouseMove, edge + QPoint(40, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header.viewport(), &drag);
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(40, 0));
    const int dragged = header.sectionSize(0);
    ASSERT_EQ(dragged, before + 40);

    ASSERT_NO_FATAL_FAILURE(AddAFile(*list));
    EXPECT_EQ(header.sectionSize(0), dragged);
}

// A width the toolkit sets while a button is held elsewhere (the press that
// opened the dialog) is no drag on the header: the list goes on laying its
// columns out as the folder changes.
TEST_P(FileListNames, AWidthSetWhileAButtonIsHeldElsewhereIsNoDrag)
{
    QPushButton opener("Open");
    opener.show();
    ASSERT_TRUE(WaitForExposed(&opener));
    const std::unique_ptr<CFileDialogFrame> dialog = Shown();
    auto *list = dialog->findChild<QTreeView *>("treeView");
    ASSERT_TRUE(list);
    QHeaderView &header = *list->header();
    QTest::mousePress(&opener, Qt::LeftButton);
    const auto release = qScopeGuard([&] { QTest::mouseRelease(&opener, Qt::LeftButton); });
    ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
    header.resizeSection(0, header.sectionSize(0) / 3);

    ASSERT_NO_FATAL_FAILURE(AddAFile(*list));
    const QStringList findings = NameFindings(*list, GetParam().longName);
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FileListNames, ::testing::ValuesIn(Frames),
                         [](const ::testing::TestParamInfo<FrameCase> &p_info) { return std::string(p_info.param.name); });
