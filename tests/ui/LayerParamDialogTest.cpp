// The process parameter dialog: edits collected per page and stored into the
// layer they were made on, with the layer or Manual file saved (read back by
// Python's INI reader); the save question of a tab change; the signal of the
// follower's signal correction; import and export of the shown page; the
// laser curve tables beside their charts.

#include "ui/AccessLevel.h"
#include "ui/CCustomComboBox.h"
#include "ui/CLayerParamDlg.h"
#include "ui/CParaGroupWidget.h"
#include "ui/PWMCurveChart.h"

#include "ParaTestSupport.h"
#include "ScreenshotCheck.h"
#include "UiTestSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

#include <memory>

namespace {

const char *const CutSpeedKey = "General.Cut Speed";
const char *const SignalCorrectionKey = "General.Enable Signal Correction";
const char *const PwmPointsGuid = "{4D4C1497-B15F-45B6-B96C-7C01A52D9DD6}";

// The number of keys of an INI file, as Python's configparser reads it.
int IniKeyCount(const QString &p_path)
{
    const char *script = R"(
import configparser, sys
parser = configparser.RawConfigParser(strict=False, interpolation=None)
parser.read(sys.argv[1], encoding='utf-8')
print(sum(len(parser.items(section)) for section in parser.sections()))
)";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", QString::fromUtf8(script), p_path});
    if (!python.waitForFinished(120000))
        return -1;
    return python.readAllStandardOutput().trimmed().toInt();
}

class LayerParamDialog : public ParaStoreFixture
{
protected:
    void SetUp() override
    {
        ParaStoreFixture::SetUp();
        GetHardPara()->m_enableAdvancedFifoMode = true;
        GetLayerPara(0)->m_pwmCurve = ParseCurveText("10/50,80/100");
        GetLayerPara(1)->m_pwmCurve = ParseCurveText("20/30,40/60,90/90");
        GetLayerPara(0)->m_frequencyCurve = ParseCurveText("5/10,95/20");
        GetLayerPara(1)->m_frequencyCurve = ParseCurveText("15/40,50/70");
        GetLayerPara(1)->m_pwmCurveSmoothing = 1;
        for (int layer = 0; layer < 3; ++layer)
            GetLayerPara(layer)->m_cutSpeed = 10.0 * (layer + 1);
        dialog = std::make_unique<CLayerParamDlg>();
        for (int tab = 1; tab <= 3; ++tab)
            dialog->GetTabGroup()->button(tab)->show();
        Open(0);
    }

    // As the hub opens it on a layer.
    void Open(int p_layer)
    {
        dialog->ShowLayerPage(p_layer);
        dialog->UpdateLayerPages();
        dialog->show();
    }
    QLineEdit *LayerField(const char *p_key) const
    {
        auto *edit = dialog->LayerPage()->findChild<QLineEdit *>(p_key);
        EXPECT_NE(edit, nullptr) << p_key;
        return edit;
    }
    void Retype(QLineEdit *p_edit, const QString &p_text) { RetypeAndFinish(p_edit, p_text, Qt::Key_Tab); }
    void ClickTab(int p_tab) { dialog->GetTabGroup()->button(p_tab)->click(); }
    static QString Cell(QTableWidget *p_table, int p_row, int p_column)
    {
        return qobject_cast<QLineEdit *>(p_table->cellWidget(p_row, p_column))->text();
    }
    static void SetCell(QTableWidget *p_table, int p_row, int p_column, const QString &p_text)
    {
        qobject_cast<QLineEdit *>(p_table->cellWidget(p_row, p_column))->setText(p_text);
    }
    static void FinishCell(QTableWidget *p_table, int p_row, int p_column)
    {
        emit qobject_cast<QLineEdit *>(p_table->cellWidget(p_row, p_column))->editingFinished();
    }

    RecordedBoxes boxes;
    QTemporaryDir folder;
    std::unique_ptr<CLayerParamDlg> dialog;
};

} // namespace

// The list of a layer page: five groups, the two curves; the frequency curve
// only in the advanced FIFO mode.
TEST_F(LayerParamDialog, TheLayerPageListsItsGroupsAndCurves)
{
    QListWidget *list = dialog->LayerPage()->GroupList();
    ASSERT_NE(list, nullptr);
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    EXPECT_EQ(rows, (QStringList{"Cut", "Curve", "Pierce 1", "Pierce 2", "Pierce 3", "Laser Curve", "Frequency Curve"}));
    EXPECT_EQ(dialog->GeneralPage()->GroupList()->count(), 5);
    GetHardPara()->m_enableAdvancedFifoMode = false;
    CLayerParamDlg plain;
    EXPECT_EQ(plain.LayerPage()->GroupList()->count(), 6);
    EXPECT_EQ(plain.LayerPage()->FreqTable(), nullptr);
    plain.ShowLayerPage(1);
    plain.UpdateLayerPages();
}

// An edit waits for Save and goes into the layer shown; a tab change asks
// first, and No forgets the edit.
TEST_F(LayerParamDialog, EditsWaitForSaveAndATabChangeAsks)
{
    Retype(LayerField(CutSpeedKey), "15");
    EXPECT_EQ(GetLayerPara(0)->m_cutSpeed, 10.0);
    ButtonNamed(*dialog, "Save")->click();
    EXPECT_EQ(GetLayerPara(0)->m_cutSpeed, 15.0);
    EXPECT_TRUE(dialog->PendingChanges().empty());

    ClickTab(2);
    EXPECT_EQ(dialog->CurrentLayer(), 1);
    EXPECT_EQ(LayerField(CutSpeedKey)->text(), "20");
    Retype(LayerField(CutSpeedKey), "25");
    boxes.Answer({"No"});
    ClickTab(3);
    EXPECT_EQ(boxes.Texts(), QStringList{"Save current changed parameters?"});
    EXPECT_EQ(GetLayerPara(1)->m_cutSpeed, 20.0);
    EXPECT_EQ(LayerField(CutSpeedKey)->text(), "30");

    Retype(LayerField(CutSpeedKey), "35");
    boxes.Answer({"Yes"});
    ClickTab(1);
    EXPECT_EQ(GetLayerPara(2)->m_cutSpeed, 35.0);
    EXPECT_EQ(GetLayerPara(0)->m_cutSpeed, 15.0);
}

// Edits left by Escape are asked about before the opener shows another
// layer, and stored into the layer they were made on.
TEST_F(LayerParamDialog, EditsLeftByEscapeStayWithTheirLayer)
{
    Retype(LayerField(CutSpeedKey), "17");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    boxes.Answer({"Yes"});
    Open(2);
    EXPECT_EQ(boxes.Texts(), QStringList{"Save current changed parameters?"});
    EXPECT_EQ(GetLayerPara(0)->m_cutSpeed, 17.0);
    EXPECT_EQ(GetLayerPara(2)->m_cutSpeed, 30.0);
    ButtonNamed(*dialog, "Save")->click();
    EXPECT_EQ(GetLayerPara(2)->m_cutSpeed, 30.0);
}

// Reopened on the same layer after Escape, the fields show the edits still
// pending over the stored values, the number marked as typed, the curve's
// smoothing and points in its table and chart too: OK stores what is shown.
TEST_F(LayerParamDialog, EditsLeftByEscapeShowOnReopeningAndOkStoresThem)
{
    CParaGroupWidget *page = dialog->LayerPage();
    auto *smoothing = page->PwmTable()->parentWidget()->findChild<CCustomComboBox *>("Smooth Method");
    ASSERT_NE(smoothing, nullptr);
    Retype(LayerField(CutSpeedKey), "17");
    smoothing->setCurrentIndex(1);
    SetCell(page->PwmTable(), 0, 1, "60");
    FinishCell(page->PwmTable(), 0, 1);
    ASSERT_EQ(dialog->PendingChanges().size(), 3u);
    QTest::keyClick(LayerField(CutSpeedKey), Qt::Key_Escape);
    ASSERT_FALSE(dialog->isVisible());

    Open(0);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(LayerField(CutSpeedKey)->text(), "17");
    EXPECT_TRUE(LayerField(CutSpeedKey)->isModified());
    EXPECT_EQ(smoothing->currentIndex(), 1);
    EXPECT_EQ(Cell(page->PwmTable(), 0, 1), "60");
    EXPECT_EQ(page->PwmChart()->CurvePoints(), (QList<QPointF>{{10, 60}, {80, 100}}));
    EXPECT_TRUE(page->PwmChart()->IsSpline());
    EXPECT_EQ(dialog->PendingChanges().size(), 3u) << "showing them records nothing new";

    ButtonNamed(*dialog, "OK")->click();
    EXPECT_EQ(GetLayerPara(0)->m_cutSpeed, 17.0);
    EXPECT_EQ(GetLayerPara(0)->m_pwmCurveSmoothing, 1);
    EXPECT_EQ(GetLayerPara(0)->m_pwmCurve, ParseCurveText("10/60,80/100"));
}

// Export after a save that failed writes nothing and says so: the live
// values hold edits that no file does.
TEST_F(LayerParamDialog, AfterAFailedSaveExportWritesNothing)
{
    for (int layer : {0, 1})
        ASSERT_TRUE(QDir().mkpath(UserLayerFile(layer) + "/blocked"));
    Retype(LayerField(CutSpeedKey), "17");
    // The file dialog would be the next modal window: none may come.
    QTimer::singleShot(0, dialog.get(), [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            static_cast<QDialog *>(modal)->reject();
    });
    boxes.Answer({"Yes"});
    ButtonNamed(*dialog, "Export")->click();
    EXPECT_EQ(boxes.Texts(), (QStringList{"Save current changed parameters?", "System parameters save is error",
                                          "Layer parameters export Failed"}));
}

// The follower's signal correction is announced once per stored edit, and
// the Manual file saved.
TEST_F(LayerParamDialog, SignalCorrectionIsAnnouncedOnSave)
{
    QSignalSpy announced(dialog.get(), &CLayerParamDlg::SignalCorrectionSettingChanged);
    ClickTab(0);
    auto *box = dialog->GeneralPage()->findChild<QCheckBox *>(SignalCorrectionKey);
    ASSERT_NE(box, nullptr);
    const bool before = box->isChecked();
    box->click();
    EXPECT_EQ(announced.size(), 0);
    ButtonNamed(*dialog, "Save")->click();
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().first().toBool(), !before);
    EXPECT_EQ(IniValueByPython(UserHardFile("ParaManual.ini"), "{C0F4D1AC-584C-4DB9-8A80-023904FF3D66}"),
              before ? "0" : "1");
    ButtonNamed(*dialog, "Save")->click();
    EXPECT_EQ(announced.size(), 1);
}

// Export writes the shown layer's 67 entries, or from the General tab the
// Manual entries the writer keeps; import reads them back into that layer.
TEST_F(LayerParamDialog, ExportAndImportTheShownPage)
{
    ClickTab(2);
    const QString layerFile = QDir(folder.path()).filePath("Layer2");
    ASSERT_TRUE(dialog->ExportFile(layerFile));
    EXPECT_EQ(IniKeyCount(layerFile + ".ini"), LayerParaCount);
    EXPECT_EQ(boxes.Texts().last(), "Layer parameters export OK");

    GetLayerPara(1)->m_cutSpeed = 99;
    ASSERT_TRUE(dialog->ImportFile(layerFile + ".ini"));
    EXPECT_EQ(GetLayerPara(1)->m_cutSpeed, 20.0);
    EXPECT_EQ(LayerField(CutSpeedKey)->text(), "20");

    ClickTab(0);
    const QString manualFile = QDir(folder.path()).filePath("General.INI");
    ASSERT_TRUE(dialog->ExportFile(manualFile));
    const QString reference = QDir(folder.path()).filePath("reference.ini");
    ASSERT_TRUE(WriteParaTable(ManualParaTable, ManualParaCount - 1, reference));
    EXPECT_GT(IniKeyCount(manualFile), 100);
    EXPECT_EQ(IniKeyCount(manualFile), IniKeyCount(reference));
    EXPECT_FALSE(dialog->ImportFile(layerFile + ".ini"));
    EXPECT_EQ(boxes.Texts().last(), "Not the correct file type");
}

// Rows (10,50), (10,60), (10,70) give "10/50,11/60": the second row is
// raised by one, the third, repeating the speed above it, left out; the
// table and the chart show the parsed curve.  Empty speeds give nothing.
TEST_F(LayerParamDialog, CurveTableEditsBecomeTheCurveText)
{
    QTableWidget *table = dialog->LayerPage()->PwmTable();
    ASSERT_NE(table, nullptr);
    const int points = GetParaIndex(PwmPointsGuid);
    const CParaDataInfo *pointsEntry = &LayerParaTable[points];
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 2; ++column)
            SetCell(table, row, column, "");
    QSignalSpy changed(dialog->LayerPage(), &CParaGroupWidget::SignalParaChanged);
    FinishCell(table, 0, 0);
    EXPECT_EQ(changed.size(), 0);

    const char *rows[][2] = {{"10", "50"}, {"10", "60"}, {"10", "70"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            SetCell(table, row, column, rows[row][column]);
    FinishCell(table, 2, 1);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().at(1).toString(), "10/50,11/60");
    EXPECT_EQ(dialog->PendingChanges().at(pointsEntry), "10/50,11/60");
    EXPECT_EQ(Cell(table, 1, 0), "11");
    EXPECT_EQ(Cell(table, 2, 0), "");
    EXPECT_EQ(dialog->LayerPage()->PwmChart()->CurvePoints(), (QList<QPointF>{{10, 50}, {11, 60}}));

    ButtonNamed(*dialog, "Save")->click();
    EXPECT_EQ(GetLayerPara(0)->m_pwmCurveText, "10/50,11/60");
    EXPECT_EQ(GetLayerPara(0)->m_pwmCurve, ParseCurveText("10/50,11/60"));
}

// A layer switch refills both tables and both charts with that layer's
// curves and smoothing.
TEST_F(LayerParamDialog, ALayerSwitchRefillsBothCurves)
{
    CParaGroupWidget *page = dialog->LayerPage();
    EXPECT_EQ(Cell(page->PwmTable(), 1, 0), "80");
    EXPECT_FALSE(page->PwmChart()->IsSpline());
    ClickTab(2);
    EXPECT_EQ(Cell(page->PwmTable(), 2, 1), "90");
    EXPECT_EQ(Cell(page->FreqTable(), 1, 1), "70");
    EXPECT_EQ(Cell(page->FreqTable(), 2, 0), "");
    EXPECT_EQ(page->PwmChart()->CurvePoints(), (QList<QPointF>{{20, 30}, {40, 60}, {90, 90}}));
    EXPECT_EQ(page->FreqChart()->CurvePoints(), (QList<QPointF>{{15, 40}, {50, 70}}));
    EXPECT_TRUE(page->PwmChart()->IsSpline());
    EXPECT_TRUE(dialog->PendingChanges().empty()) << "a refresh records nothing";
}

// The rules of the table's text, one case a row: a leading empty row leaves
// the comma, an empty value repeats the one above (100 in the first row),
// and the table is refilled with the parsed curve, sorted by speed.
TEST_F(LayerParamDialog, CurveRowsGiveTheirText)
{
    QTableWidget *table = dialog->LayerPage()->PwmTable();
    const struct {
        std::vector<std::pair<QString, QString>> rows;
        QString text;
        QString firstSpeedShown;
    } cases[] = {
        {{{"", ""}, {"20", "30"}}, ",20/30", "20"},
        {{{"10", ""}, {"20", "50"}, {"30", ""}}, "10/100,20/50,30/50", "10"},
        {{{"30", "40"}, {"20", ""}}, "30/40,20/40", "20"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        for (int row = 0; row < 20; ++row)
            for (int column = 0; column < 2; ++column)
                SetCell(table, row, column, "");
        for (int row = 0; row < int(c.rows.size()); ++row) {
            SetCell(table, row, 0, c.rows[row].first);
            SetCell(table, row, 1, c.rows[row].second);
        }
        QSignalSpy changed(dialog->LayerPage(), &CParaGroupWidget::SignalParaChanged);
        FinishCell(table, 1, 0);
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.first().at(1).toString(), c.text);
        EXPECT_EQ(Cell(table, 0, 0), c.firstSpeedShown);
    }
}

// The laser curve page of layer 2: its switches, the table and the chart.
TEST_F(LayerParamDialog, LaserCurvePageScreenshot)
{
    PinnedScreenshotLook look;
    CLayerParamDlg shown;
    shown.GetTabGroup()->button(2)->show();
    shown.ShowLayerPage(1);
    shown.UpdateLayerPages();
    shown.LayerPage()->GroupList()->setCurrentRow(5);
    shown.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(MatchesReferenceScreenshot(shown, "layer-dialog-laser-curve"));
}

// The smoothing of a curve is forwarded as an edit and redraws the chart at
// once; the curve's switch is forwarded without a redraw.
TEST_F(LayerParamDialog, TheSmoothingRedrawsTheChart)
{
    CParaGroupWidget *page = dialog->LayerPage();
    QSignalSpy changed(page, &CParaGroupWidget::SignalParaChanged);
    ASSERT_FALSE(page->PwmChart()->IsSpline());
    ASSERT_EQ(page->findChildren<CCustomComboBox *>("Smooth Method").size(), 2) << "one per curve page";
    // The PWM page's own, beside its table.
    QWidget *pwmPage = page->PwmTable()->parentWidget();
    auto *smoothing = pwmPage->findChild<CCustomComboBox *>("Smooth Method");
    ASSERT_NE(smoothing, nullptr);
    smoothing->setCurrentIndex(1);
    EXPECT_TRUE(page->PwmChart()->IsSpline());
    EXPECT_FALSE(page->FreqChart()->IsSpline());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().at(1).toString(), "1");
    EXPECT_EQ(GetLayerPara(0)->m_pwmCurveSmoothing, 0) << "stored on Save only";

    auto *adjust = pwmPage->findChild<QCheckBox *>("Enable Dynamic PWM Adjust");
    ASSERT_NE(adjust, nullptr);
    adjust->click();
    EXPECT_EQ(changed.size(), 2);
    EXPECT_TRUE(page->PwmChart()->IsSpline());
    ButtonNamed(*dialog, "Save")->click();
    EXPECT_EQ(GetLayerPara(0)->m_pwmCurveSmoothing, 1);
}

// A list page that shows no item at the access level keeps its page; only
// its row is hidden.
TEST(ParaGroupList, APageWithoutVisibleItemsHidesItsRow)
{
    BuildManualParaIndex();
    BuildHardParaIndex();
    const int savedLevel = UserAccessLevel;
    UserAccessLevel = 1;
    // "Software.Enable Virtual Mode" and the next entry ask for level 2.
    CParaPageInfo pages[2];
    pages[0].pageTitle = "Hidden";
    pages[0].table = HardParaTable;
    pages[0].first = 3;
    pages[0].last = 4;
    pages[1].pageTitle = "Shown";
    pages[1].table = HardParaTable;
    pages[1].first = GetParaIndex("{EAA786DF-C407-436C-B90E-458496E823B3}");
    pages[1].last = pages[1].first;
    CParaGroupWidget widget(CParaGroupWidget::ListMode);
    widget.AddGroupPage(pages, 2);
    UserAccessLevel = savedLevel;
    EXPECT_EQ(widget.PageCount(), 2);
    EXPECT_TRUE(widget.GroupList()->item(0)->isHidden());
    EXPECT_FALSE(widget.GroupList()->item(1)->isHidden());
}
