// The follower's window, the trajectory-error dialog and the open and save
// dialogs in Spanish and in Russian, with the toolkit's own translations as
// the program installs them: the columns, option boxes and side bars named
// below are wide enough for the longest text they hold and lie inside what
// their view shows, and their headers and places read in the language.

#include "HubFixture.h"
#include "TextFitCheck.h"

#include "params/ParaLiveValues.h"
#include "ui/COpenFileDlg.h"
#include "ui/CPreviewFileDlg.h"
#include "ui/CRegItemWidget.h"
#include "ui/CSaveFileDlg.h"
#include "ui/CZFStatusDlg.h"
#include "ui/TrajectoryErrorDeterminationDlg.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListView>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>
#include <QTreeView>

namespace {

struct Language
{
    const char *program; // the program's translation
    const char *toolkit; // the toolkit's, as the program installs it beside
    // The side bar's desktop, downloads and documents folders, as the
    // language names them (the downloads folder by a noun).
    const char *places[3];
};

// The arrow of an option box.
constexpr int ComboArrowRoom = 24;

// Where the widget is cut by the scroll area or view around it.
QString CutByItsView(const QWidget &p_widget, const QString &p_name)
{
    for (const QWidget *above = p_widget.parentWidget(); above; above = above->parentWidget()) {
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(above)) {
            const QRect shown(p_widget.mapTo(area->viewport(), QPoint(0, 0)), p_widget.size());
            if (shown.left() < 0 || shown.right() >= area->viewport()->width())
                return QString("%1 reaches %2..%3 of a view %4 wide")
                    .arg(p_name)
                    .arg(shown.left())
                    .arg(shown.right())
                    .arg(area->viewport()->width());
            return QString();
        }
    }
    return QString();
}

// Every option of the box beside its arrow, and the box inside its view.
QStringList ComboFindings(const QComboBox &p_box, const QString &p_name)
{
    QStringList findings;
    for (int item = 0; item < p_box.count(); ++item) {
        const int needed = p_box.fontMetrics().horizontalAdvance(p_box.itemText(item)) + ComboArrowRoom;
        if (needed > p_box.width())
            findings << QString("%1: \"%2\" needs %3 px, the box has %4")
                            .arg(p_name, p_box.itemText(item))
                            .arg(needed)
                            .arg(p_box.width());
    }
    const QString cut = CutByItsView(p_box, p_name);
    if (!cut.isEmpty())
        findings << cut;
    return findings;
}

class TranslatedDialogs : public HubTest, public ::testing::WithParamInterface<Language>
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // The pages find their parameters by GUID.
        BuildManualParaIndex();
        ASSERT_TRUE(program.load(QString(GetParam().program) + ".qm", PELMORA_APP_DIR "/Resources/Lang"));
        ASSERT_TRUE(toolkit.load(GetParam().toolkit, QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&program);
        QCoreApplication::installTranslator(&toolkit);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&toolkit);
        QCoreApplication::removeTranslator(&program);
        HubTest::TearDown();
    }

    QTranslator program;
    QTranslator toolkit;
};

} // namespace

// The status table shows its three columns whole, its headers and the
// register names in the operator's language, and every option box of the
// parameter page (the limit type's among them) its longest option.
TEST_P(TranslatedDialogs, TheFollowerWindowShowsItsValuesAndOptionsWhole)
{
    GetHardPara()->m_zfModel = 1;
    CZFStatusDlg window(*hub);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.RefreshStatusTable();
    QStringList findings;
    const QTableWidget &table = *window.StatusTable();
    const char *const headers[] = {"ZF ADD", "NAME", "VALUE"};
    ASSERT_EQ(table.columnCount(), 3);
    for (int column = 0; column < table.columnCount(); ++column) {
        findings << TextFit::ColumnFindings(table, *table.horizontalHeader(), column, QString("status column %1").arg(column));
        const QString header = table.horizontalHeaderItem(column)->text();
        const QString translated = program.translate("CZFStatusDlg", headers[column]);
        if (translated.isEmpty() || translated == headers[column] || header != translated)
            findings << QString("the header \"%1\" is not the translation of \"%2\"").arg(header, headers[column]);
    }
    const QString name = table.item(0, 1)->text();
    EXPECT_EQ(name.toStdString(), program.translate("QObject", "Software Version").toStdString());
    int boxes = 0;
    for (const QComboBox *box : window.ParameterRegisters()->findChildren<QComboBox *>()) {
        ++boxes;
        findings << ComboFindings(*box, box->objectName());
    }
    EXPECT_GT(boxes, 0);
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

// The shape-type box shows its longest shape and stands whole in the
// dialog's left column.
TEST_P(TranslatedDialogs, TheTrajectoryDialogShowsItsShapeTypesWhole)
{
    TrajectoryErrorDeterminationDlg dialog(*hub);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto *scroll = dialog.findChild<QScrollArea *>("PosScrollArea");
    ASSERT_TRUE(scroll);
    const QList<QComboBox *> boxes = scroll->widget()->findChildren<QComboBox *>();
    ASSERT_FALSE(boxes.isEmpty());
    // The shape type's page comes first in the column.
    const QComboBox *shapeType = boxes.first();
    for (const QComboBox *box : boxes)
        if (box->mapTo(scroll->widget(), QPoint(0, 0)).y() < shapeType->mapTo(scroll->widget(), QPoint(0, 0)).y())
            shapeType = box;
    ASSERT_EQ(shapeType->count(), 3);
    const QStringList findings = ComboFindings(*shapeType, "shape type");
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

// The file list's Size and Date columns show their headers and their rows
// whole, inside the list.
TEST_P(TranslatedDialogs, TheFileDialogsShowTheSizeAndDateColumnsWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("Part.tbf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(123456, 'x'));
    file.close();
    CSaveFileDlg dialog("Tube Graph files (*.tbf)", "LastSaveDir", false);
    auto *files = dialog.findChild<QFileDialog *>();
    ASSERT_TRUE(files);
    files->setDirectory(folder.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *list = files->findChild<QTreeView *>("treeView");
    ASSERT_TRUE(list);
    files->setViewMode(QFileDialog::Detail);
    ASSERT_TRUE(WaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 1; }, HubPatienceMs));
    QCoreApplication::processEvents();
    QStringList findings;
    for (int column : {1, 3})
        findings << TextFit::ColumnFindings(*list, *list->header(), column, QString("file column %1").arg(column));
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

// The side bar of the open and save dialogs and of the open dialog with a
// part's preview names its places in the operator's language, and shows
// every entry whole.
TEST_P(TranslatedDialogs, TheFileDialogsSideBarsNameTheirPlacesWholeInTheLanguage)
{
    const struct
    {
        QStandardPaths::StandardLocation location;
        QString name;
    } places[] = {{QStandardPaths::DesktopLocation, QString::fromUtf8(GetParam().places[0])},
                  {QStandardPaths::DownloadLocation, QString::fromUtf8(GetParam().places[1])},
                  {QStandardPaths::DocumentsLocation, QString::fromUtf8(GetParam().places[2])}};
    const QString filter = "Tube Graph files (*.tbf)";
    COpenFileDlg open(filter, "LastOpenDir");
    CSaveFileDlg save(filter, "LastSaveDir", false);
    CPreviewFileDlg preview(filter, "LastOpenIgesDir", nullptr);
    const std::pair<CFileDialogFrame *, int> dialogs[] = {{&open, 1}, {&save, 1}, {&preview, 3}};
    for (const auto &[dialog, placeCount] : dialogs) {
        SCOPED_TRACE(dialog->metaObject()->className());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        auto *files = dialog->findChild<QFileDialog *>();
        ASSERT_TRUE(files);
        auto *sidebar = files->findChild<QListView *>("sidebar");
        ASSERT_TRUE(sidebar && sidebar->isVisible());
        const QList<QUrl> urls = files->sidebarUrls();
        ASSERT_EQ(sidebar->model()->rowCount(), urls.size());
        QStringList findings;
        int named = 0;
        for (int row = 0; row < urls.size(); ++row) {
            const QModelIndex entry = sidebar->model()->index(row, 0);
            const QString shown = entry.data().toString();
            for (const auto &place : places) {
                if (urls[row] != QUrl::fromLocalFile(QStandardPaths::standardLocations(place.location).value(0)))
                    continue;
                ++named;
                if (shown != place.name)
                    findings << QString("the place %1 is shown as \"%2\"").arg(place.name, shown);
            }
            const int needed = sidebar->sizeHintForIndex(entry).width();
            if (needed > sidebar->viewport()->width())
                findings << QString("\"%1\" needs %2 px, the side bar shows %3")
                                .arg(shown)
                                .arg(needed)
                                .arg(sidebar->viewport()->width());
        }
        EXPECT_EQ(named, placeCount);
        EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
        dialog->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedDialogs,
                         ::testing::Values(Language{"lang_sp", "qtbase_es", {"Escritorio", "Descargas", "Documentos"}},
                                           Language{"lang_rs", "qtbase_ru", {"Рабочий стол", "Загрузки", "Документы"}}),
                         [](const auto &p_case) { return std::string(p_case.param.program); });
