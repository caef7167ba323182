// The follower's window as the operator reads it, in each language and in
// either look: the MONITOR page's interval box shows each of its options
// whole, the chart's red MAX, MIN and DIF stand inside the chart's frame
// above its plot, and the DEBUG page's position fields show their number
// once beside the row's unit; in Russian every unit is written in Russian
// letters.

#include "HubFixture.h"

#include "EveryLanguageAndLook.h"
#include "TextFitCheck.h"

#include "params/DeviceRegisterTables.h"
#include "ui/CHvtSampleChart.h"
#include "ui/CParaItemWidget.h"
#include "ui/CRegItemWidget.h"
#include "ui/CZFStatusDlg.h"
#include "ui/PageLabels.h"

#include <QComboBox>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace {

// The rows of the DEBUG page that show the follower's positions.
constexpr int DebugPositionRows[] = {0, 1};

// Every option of the box beside its arrow and its frame.
QStringList OptionFindings(const QComboBox &p_box)
{
    QStringList findings;
    for (int option = 0; option < p_box.count(); ++option) {
        const int needed = p_box.fontMetrics().horizontalAdvance(p_box.itemText(option)) + TextFit::ComboArrowRoom;
        if (needed > p_box.width())
            findings << QString("the interval \"%1\" needs %2 px, its box has %3")
                            .arg(p_box.itemText(option))
                            .arg(needed)
                            .arg(p_box.width());
    }
    return findings;
}

// The chart's frame, the rectangle its background is drawn in: the chart
// less its layout's margins, in the scene.
QRectF ChartFrame(QtCharts::QChart &p_chart)
{
    qreal left = 0, top = 0, right = 0, bottom = 0;
    p_chart.layout()->getContentsMargins(&left, &top, &right, &bottom);
    return p_chart.mapRectToScene(p_chart.rect().adjusted(left, top, -right, -bottom));
}

// MAX, MIN and DIF each inside the frame, above the plot and beside each other.
QStringList CornerTextFindings(CZFStatusDlg &p_window)
{
    QtCharts::QChart &chart = *p_window.Chart().View()->chart();
    const QRectF frame = ChartFrame(chart);
    const QRectF plot = chart.mapRectToScene(chart.plotArea());
    QStringList findings;
    QList<QRectF> placed;
    for (const QGraphicsItem *item : p_window.Chart().View()->scene()->items()) {
        const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
        const QString name = text ? text->toPlainText() : QString();
        if (!name.startsWith("MAX: ") && !name.startsWith("MIN: ") && !name.startsWith("DIF: "))
            continue; // an axis label
        const QRectF shown = text->sceneBoundingRect();
        if (!frame.contains(shown))
            findings << QString("\"%1\" at %2,%3 %4x%5 is not inside the chart's frame %6,%7 %8x%9")
                            .arg(name)
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height());
        if (shown.bottom() > plot.top() || shown.left() < plot.left())
            findings << QString("\"%1\" lies over the plot or its axis labels").arg(name);
        for (const QRectF &other : placed)
            if (other.intersects(shown))
                findings << QString("\"%1\" lies over another of the three").arg(name);
        placed << shown;
    }
    if (placed.size() != 3)
        findings << QString("%1 texts in the chart, not MAX, MIN and DIF").arg(placed.size());
    return findings;
}

// The unit shown beside a field of a register page.
QString UnitBeside(const CRegItemWidget &p_page, QWidget *p_field)
{
    QGridLayout *grid = nullptr;
    for (QGridLayout *rows : p_page.findChildren<QGridLayout *>())
        if (rows->indexOf(p_field) >= 0)
            grid = rows;
    if (!grid)
        return "<no row>";
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(p_field), &row, &column, &rows, &columns);
    QLayoutItem *unit = grid->itemAtPosition(row, column + columns);
    auto *label = unit ? qobject_cast<QLabel *>(unit->widget()) : nullptr;
    return label ? label->text() : "<no unit>";
}

// The texts of the window's labels, option boxes and status table that hold
// an English unit ("mm", "100 ms"), on every page.
QStringList EnglishUnitFindings(CZFStatusDlg &p_window)
{
    static const QRegularExpression englishUnit("(^|[^A-Za-z])(mm|ms)($|[^A-Za-z])");
    QStringList texts;
    for (const QLabel *label : p_window.findChildren<QLabel *>())
        texts << label->text();
    for (const QComboBox *box : p_window.findChildren<QComboBox *>())
        for (int option = 0; option < box->count(); ++option)
            texts << box->itemText(option);
    const QTableWidget &table = *p_window.StatusTable();
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            if (const QTableWidgetItem *item = table.item(row, column))
                texts << item->text();
    QStringList findings;
    for (const QString &text : texts)
        if (englishUnit.match(text).hasMatch())
            findings << QString("\"%1\" keeps an English unit").arg(text);
    return findings;
}

class FollowerWindowTexts : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        BuildManualParaIndex();
        // The models with the DEBUG and MONITOR pages.
        GetHardPara()->m_zfModel = 1;
        GetSysPara()->m_samplingInterval = 0;
    }
};

} // namespace

TEST_F(FollowerWindowTexts, MonitorAndDebugPagesReadWholeInEveryLanguageAndLook)
{
    InEveryLanguageAndLook([&] {
        CZFStatusDlg window(*hub);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        window.ShowMonitorPage();
        QCoreApplication::processEvents();
        auto *interval = window.Chart().IntervalPage()->findChild<QComboBox *>();
        ASSERT_TRUE(interval);
        QStringList findings = OptionFindings(*interval);
        findings << TextFitFindings(*window.Chart().IntervalPage());
        findings << CornerTextFindings(window);

        window.ShowDebugPage();
        window.RefreshDebugPositions();
        for (int row : DebugPositionRows) {
            const CRWDataInfo &info = ZFDebugRegTable[row];
            auto *field = qobject_cast<QLineEdit *>(window.DebugRegisters()->FindItemWidget(&info));
            ASSERT_TRUE(field);
            const QString unit = UnitBeside(*window.DebugRegisters(), field);
            EXPECT_EQ(unit, TranslatedUnitName(info.unitCode));
            if (field->text() != "0.000")
                findings
                    << QString("the field beside \"%1\" shows \"%2\"").arg(unit, field->text());
        }
        EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
        window.close();
    });
}

TEST_F(FollowerWindowTexts, RussianWritesEveryUnitInItsOwnLetters)
{
    const ScopedLanguage russian(3);
    ASSERT_TRUE(russian.Loaded());
    CZFStatusDlg window(*hub);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.RefreshStatusTable();
    window.ShowDebugPage();
    window.RefreshDebugPositions();
    const QStringList findings = EnglishUnitFindings(window);
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
    // The units read as the translation writes them.
    const CRWDataInfo &position = ZFDebugRegTable[DebugPositionRows[0]];
    auto *field = qobject_cast<QLineEdit *>(window.DebugRegisters()->FindItemWidget(&position));
    ASSERT_TRUE(field);
    EXPECT_EQ(UnitBeside(*window.DebugRegisters(), field).toStdString(), "мм");
    window.close();
}
