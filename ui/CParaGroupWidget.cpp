/*
 * Fills a navigator and a page stack from tables of parameter descriptions and joins the two. In
 * list mode the row number is the stack index, so a row and its page must be added together; in
 * tree mode a map leads from the tree item to its page. A curve lives here in three forms, the
 * cells, the chart and a text: a cell edit becomes text, the text refills cells and chart, and
 * then it goes out as a signal. Pages have to be added before the refresh methods are called,
 * since those reach only what has been built.
 */
#include "CParaGroupWidget.h"

#include "AccessLevel.h"
#include "CCustomComboBox.h"
#include "CParaItemWidget.h"
#include "PWMCurveChart.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QStyle>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

constexpr int NavigatorWidth = 180;
// The margins an item view keeps on either side of an entry's text.
constexpr int NavigatorTextMargins = 8;
// Also the limit of what the table can show: setCurve fills no row beyond it.
constexpr int CurveRows = 20;
constexpr int CurveItemHeight = 36;

// Cells are line edits set as cell widgets, not table items. A cell without one reads as empty.
QString CellText(const QTableWidget &p_table, int p_row, int p_column)
{
    const auto *edit = qobject_cast<const QLineEdit *>(p_table.cellWidget(p_row, p_column));
    return edit ? edit->text().trimmed() : QString();
}

// setText does not emit editingFinished, so filling cells from code does not lead back into
// curveTableEdited.
void SetCellText(QTableWidget &p_table, int p_row, int p_column, const QString &p_text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(p_table.cellWidget(p_row, p_column)))
        edit->setText(p_text);
}

// Gives the entry's address inside LayerParaTable. ShowPendingEdit compares these addresses, so
// the item it is given must point into that same table, not to a copy.
const CParaDataInfo *LayerEntry(const char *p_guid)
{
    const int index = GetParaIndex(QLatin1String(p_guid));
    return index >= 0 ? &LayerParaTable[index] : nullptr;
}

} // namespace

// The two curves differ only in the data set here: the guids of the switch, the smoothing and the
// points, a title, and the members of CLayerPara that hold the curve. The title is only marked for
// translation and is translated when the page is built.
CParaGroupWidget::CParaGroupWidget(int p_mode, QWidget *p_parent)
    : QFrame(p_parent),
      m_pageStack(new QStackedWidget(this)),
      m_pwm{"{80FDBA1E-51D6-4318-B0FA-03EEDBFC5F0C}", "{894FE4D8-C4EF-43AE-A52A-066A8B6D8A6D}",
            "{4D4C1497-B15F-45B6-B96C-7C01A52D9DD6}", QT_TR_NOOP("PWM (%)"), &CLayerPara::m_pwmCurve,
            &CLayerPara::m_pwmCurveSmoothing},
      m_freq{"{18087F31-99F0-455F-8D3A-17150FED0BB4}", "{D9E145E8-B831-4C0C-B595-4B12DCD78165}",
             "{99C864D2-1110-4ACA-AFD0-F5055E84779D}", QT_TR_NOOP("Freq (%)"), &CLayerPara::m_frequencyCurve,
             &CLayerPara::m_frequencyCurveSmoothing}
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The navigator not made stays null. AddGroup, AddGroupPage and addCurvePage test for that and
    // do nothing in the wrong mode.
    if (p_mode == ListMode) {
        m_groupList = new QListWidget(this);
        m_groupList->setFixedWidth(NavigatorWidth);
        connect(m_groupList, &QListWidget::currentRowChanged, this, &CParaGroupWidget::SlotListRowChanged);
        layout->addWidget(m_groupList);
    } else if (p_mode == TreeMode) {
        m_groupTree = new QTreeWidget(this);
        m_groupTree->setFixedWidth(NavigatorWidth);
        m_groupTree->setHeaderHidden(true);
        connect(m_groupTree, &QTreeWidget::itemSelectionChanged, this,
                &CParaGroupWidget::SlotTreeSelectionChanged);
        layout->addWidget(m_groupTree);
    }
    layout->addWidget(m_pageStack);
}

QWidget *CParaGroupWidget::addParameterPage(const CParaDataInfo *p_table, int p_first, int p_last, int p_columns,
                                            int p_verticalSpacing, int p_horizontalSpacing)
{
    auto *page = new CParaItemWidget("HardParaItems");
    // The access level is read once, at this moment; a later change of it does not add or remove
    // items on a page already built.
    page->BuildParaItems(p_table, p_first, p_last, p_columns, UserAccessLevel, p_verticalSpacing,
                         p_horizontalSpacing);
    page->AddStretch();
    m_pages.push_back(page);
    // Signal to signal: the page's report passes through unchanged, without a slot in between.
    connect(page, &CParaItemWidget::SignalItemValueChanged, this, &CParaGroupWidget::SignalParaChanged);
    auto *scroll = new QScrollArea;
    scroll->setObjectName("GroupScrollArea");
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the page, and the stack that of the scroll area; m_pages
    // only borrows the pointer.
    scroll->setWidget(page);
    m_pageStack->addWidget(scroll);
    return scroll;
}

void CParaGroupWidget::AddGroup(const CParaGroupInfo *p_records, int p_count)
{
    if (!m_groupTree)
        return;
    for (int i = 0; i < p_count; ++i) {
        const CParaGroupInfo &record = p_records[i];
        QWidget *page = addParameterPage(record.table, record.first, record.last, record.columns,
                                         record.verticalSpacing, record.horizontalSpacing);
        // The reference points at the map's own slot, which is null for a name met for the first
        // time, so the assignment below also stores the group. Three records with one groupName
        // give one top-level item with three children, and selecting the group opens the first
        // record's page.
        QTreeWidgetItem *&group = m_treeItems[record.groupName];
        if (!group) {
            group = new QTreeWidgetItem(QStringList{record.groupName});
            m_groupTree->addTopLevelItem(group);
            m_itemPages.insert(group, page);
        }
        m_itemPages.insert(new QTreeWidgetItem(group, QStringList{record.pageTitle}), page);
    }
    fitTreeWidth();
    if (p_count > 0)
        m_pageStack->setCurrentIndex(0);
}

// The tree as wide as its longest entry needs (a translation's, a page's
// under its group), never narrower than the list: a narrower tree elided it.
void CParaGroupWidget::fitTreeWidth()
{
    // Example: with an indentation of 20, a child text of 130 needs 150. A frame of 1 and a scroll
    // bar of 16 make the surroundings 20 + 2 + 8 + 16 = 46, so the tree becomes 196 wide instead
    // of 180.
    const QFontMetrics metrics = m_groupTree->fontMetrics();
    const int indentation = m_groupTree->indentation();
    int widest = 0;
    for (int i = 0; i < m_groupTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *group = m_groupTree->topLevelItem(i);
        widest = qMax(widest, metrics.horizontalAdvance(group->text(0)));
        for (int page = 0; page < group->childCount(); ++page)
            widest = qMax(widest, indentation + metrics.horizontalAdvance(group->child(page)->text(0)));
    }
    const int around = indentation + 2 * m_groupTree->frameWidth() + NavigatorTextMargins +
                       m_groupTree->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_groupTree->setFixedWidth(qMax(NavigatorWidth, widest + around));
}

void CParaGroupWidget::AddGroupPage(const CParaPageInfo *p_records, int p_count)
{
    if (!m_groupList)
        return;
    // Lets a second call append behind the rows already there, so that rows and stack pages keep
    // the same numbers.
    const int rowsBefore = m_groupList->count();
    for (int i = 0; i < p_count; ++i) {
        const CParaPageInfo &record = p_records[i];
        addParameterPage(record.table, record.first, record.last, record.columns, record.verticalSpacing,
                         record.horizontalSpacing);
        m_groupList->insertItem(rowsBefore + i, new QListWidgetItem(QIcon(), record.pageTitle));
        // The row is hidden, not left out: removing it would shift the rows below against their
        // pages.
        m_groupList->item(rowsBefore + i)->setHidden(m_pages.back()->ItemCount() == 0);
    }
    m_groupList->setCurrentRow(0);
    m_pageStack->setCurrentIndex(0);
}

// The switch and smoothing items of the curve pages are in m_pages too and are refreshed here. The
// curve tables and charts are not; they need UpdateCurveTables and UpdateFreqCurveTable.
void CParaGroupWidget::UpdateItems(int p_offset)
{
    for (CParaItemWidget *page : m_pages)
        page->UpdateItems(p_offset);
}

void CParaGroupWidget::ShowPendingEdit(const CParaDataInfo *p_item, const QString &p_text)
{
    // The pages come first, so that a pending smoothing already stands in its combo box when
    // shownSmoothing reads it below.
    for (CParaItemWidget *page : m_pages)
        page->ShowPendingEdit(p_item, p_text);
    for (CurvePage *curve : {&m_pwm, &m_freq}) {
        if (!curve->table)
            continue;
        if (p_item == LayerEntry(curve->pointsGuid))
            setCurve(*curve, ParseCurveText(p_text), shownSmoothing(*curve));
        else if (p_item == LayerEntry(curve->smoothGuid))
            smoothingChanged(*curve, p_item, p_text);
    }
}

// Takes the first combo box of the switches page. Without one, the stored value of the layer last
// shown is used. The page must have been built, since switches is null before that.
int CParaGroupWidget::shownSmoothing(const CurvePage &p_page) const
{
    const QList<CCustomComboBox *> &boxes = p_page.switches->ComboBoxes();
    return boxes.isEmpty() ? GetLayerPara(m_layerIndex)->*p_page.smoothing : boxes.first()->currentIndex();
}

void CParaGroupWidget::SlotListRowChanged(int p_row)
{
    // The list reports row -1 when it has no current row.
    if (p_row >= 0 && p_row < m_pageStack->count())
        m_pageStack->setCurrentIndex(p_row);
}

void CParaGroupWidget::SlotTreeSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = m_groupTree->selectedItems();
    if (selected.isEmpty())
        return;
    if (QWidget *page = m_itemPages.value(selected.first()))
        m_pageStack->setCurrentWidget(page);
}

void CParaGroupWidget::AddPwmCurveTable(const QString &p_title)
{
    addCurvePage(m_pwm, p_title);
}

void CParaGroupWidget::AddFreqCurveTable(const QString &p_title)
{
    addCurvePage(m_freq, p_title);
}

void CParaGroupWidget::addCurvePage(CurvePage &p_page, const QString &p_title)
{
    // A second call for the same curve does nothing, which keeps one table and one set of
    // connections per curve.
    if (!m_groupList || p_page.table)
        return;
    m_groupList->addItem(p_title);
    auto *switches = new CParaItemWidget("HardParaItems");
    // Builds the entries from the switch to the smoothing, in one column and at access level 1,
    // whatever level the user has. An unknown guid gives a negative index, for which
    // BuildParaItems builds nothing.
    switches->BuildParaItems(LayerParaTable, GetParaIndex(QLatin1String(p_page.enableGuid)),
                             GetParaIndex(QLatin1String(p_page.smoothGuid)), 1, 1, 10, 5);
    switches->AddStretch();
    m_pages.push_back(switches);
    p_page.switches = switches;
    // The dialog hears the change before the chart is redrawn.
    connect(switches, &CParaItemWidget::SignalItemValueChanged, this, &CParaGroupWidget::SignalParaChanged);
    // The lambdas here hold p_page by reference. That works because the callers pass m_pwm or
    // m_freq, members that live as long as this widget.
    connect(switches, &CParaItemWidget::SignalItemValueChanged, this,
            [this, &p_page](const CParaDataInfo *p_item, const QString &p_text) {
                smoothingChanged(p_page, p_item, p_text);
            });
    // Two items give 72 pixels; the fixed height leaves the rest of the page to the table and the
    // chart.
    switches->setFixedHeight(CurveItemHeight * switches->ItemCount());

    auto *frame = new QFrame;
    p_page.table = new QTableWidget(CurveRows, 2, frame);
    p_page.table->setObjectName("CurveTable");
    p_page.table->setHorizontalHeaderLabels({tr("Speed (%)"), tr(p_page.valueTitle)});
    p_page.table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row < CurveRows; ++row) {
        for (int column = 0; column < 2; ++column) {
            auto *edit = new QLineEdit;
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Speeds may go up to 10000000, values are limited to 0 to 100.
            edit->setValidator(new QIntValidator(0, column == 0 ? 10000000 : 100, edit));
            connect(edit, &QLineEdit::editingFinished, this, [this, &p_page] { curveTableEdited(p_page); });
            p_page.table->setCellWidget(row, column, edit);
        }
    }
    p_page.chart = new PWMCurveChart(p_page.table, tr("Speed (%)"), tr(p_page.valueTitle), frame);
    p_page.chart->setMinimumSize(530, 350);
    connect(p_page.chart, &PWMCurveChart::SignalCurvePtChanged, this,
            [this, &p_page](const QList<QPointF> &p_points) { curveChartChanged(p_page, p_points); });

    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(switches);
    auto *curve = new QHBoxLayout;
    curve->addWidget(p_page.table);
    curve->addWidget(p_page.chart);
    layout->addLayout(curve);
    m_pageStack->addWidget(frame);
}

void CParaGroupWidget::UpdateCurveTables(int p_layer)
{
    showLayerCurve(m_pwm, p_layer);
}

void CParaGroupWidget::UpdateFreqCurveTable(int p_layer)
{
    showLayerCurve(m_freq, p_layer);
}

// Remembers the layer for shownSmoothing. Both curves share that number, so the last call decides
// it.
void CParaGroupWidget::showLayerCurve(CurvePage &p_page, int p_layer)
{
    m_layerIndex = p_layer;
    const CLayerPara &layer = *GetLayerPara(p_layer);
    setCurve(p_page, layer.*p_page.curve, layer.*p_page.smoothing);
}

void CParaGroupWidget::setCurve(CurvePage &p_page, const ParaCurve &p_points, int p_smoothing)
{
    if (!p_page.table)
        return;
    for (int row = 0; row < CurveRows; ++row) {
        // Also guards the index: a row at or beyond the end of the points is cleared and not read.
        const bool shown = row < p_points.size();
        SetCellText(*p_page.table, row, 0, shown ? QString::number(p_points[row].first) : QString());
        SetCellText(*p_page.table, row, 1, shown ? QString::number(p_points[row].second) : QString());
    }
    // The chart gets all points, also when there are more than the table has rows.
    std::vector<QPoint> points;
    for (const auto &[speed, value] : p_points)
        points.emplace_back(speed, value);
    if (p_page.chart)
        p_page.chart->SetCurvePoints(points, p_smoothing);
}

// Rows without a speed are left out; a row repeating the speed typed above it
// is left out too, but for the second row, whose speed is raised by one; a
// missing value repeats the one above (100 for the first row).
void CParaGroupWidget::curveTableEdited(CurvePage &p_page)
{
    QString text;
    int previousSpeed = -1;
    int previousValue = 100;
    for (int row = 0; row < CurveRows; ++row) {
        // The comparison is with the row above as typed, not with the speed written to the text.
        if (row > 0) {
            previousSpeed = CellText(*p_page.table, row - 1, 0).toInt();
            previousValue = CellText(*p_page.table, row - 1, 1).toInt();
        }
        const QString speedText = CellText(*p_page.table, row, 0);
        if (speedText.isEmpty())
            continue;
        int speed = speedText.toInt();
        if (speed == previousSpeed) {
            if (row != 1)
                continue;
            // Example: rows 0/30 and 0/40 become "0/30,1/40". Rows 10/50 and 20 with no value
            // become "10/50,20/50".
            ++speed;
        }
        const QString valueText = CellText(*p_page.table, row, 1);
        const int value = valueText.isEmpty() ? previousValue : valueText.toInt();
        text += QString(row == 0 ? "%1/%2" : ",%1/%2").arg(speed).arg(value);
    }
    if (text.isEmpty())
        return;
    // Refilling from the parsed text closes the gaps left by skipped rows before the edit is
    // reported. The smoothing comes from the page, so a choice not yet stored survives.
    setCurve(p_page, ParseCurveText(text), shownSmoothing(p_page));
    emit SignalParaChanged(LayerEntry(p_page.pointsGuid), text);
}

// Only reports the dragged points as text; this method itself writes no cells.
void CParaGroupWidget::curveChartChanged(CurvePage &p_page, const QList<QPointF> &p_points)
{
    emit SignalParaChanged(LayerEntry(p_page.pointsGuid), FormatCurveText(p_points));
}

void CParaGroupWidget::smoothingChanged(CurvePage &p_page, const CParaDataInfo *p_item, const QString &p_text)
{
    // The switches page sends its other entries here too, so the key text picks out the smoothing;
    // a changed switch leaves the chart alone.
    if (!p_page.chart || !p_page.table || p_item->keyText != QLatin1String("Smooth Method"))
        return;
    // The points come from the cells, not from the stored layer, so a curve edit that is not
    // stored yet stays in the chart.
    std::vector<QPoint> points;
    for (const auto &[speed, value] : readCurveTable(p_page))
        points.emplace_back(speed, value);
    p_page.chart->SetCurvePoints(points, p_text.toInt());
}

// Goes through the same text form as an edit, so that ParseCurveText alone decides how a pair is
// read. Stopping at the first blank speed fits the way setCurve fills rows, from the top without
// gaps.
ParaCurve CParaGroupWidget::readCurveTable(const CurvePage &p_page) const
{
    QStringList items;
    for (int row = 0; row < CurveRows; ++row) {
        const QString speed = CellText(*p_page.table, row, 0);
        if (speed.isEmpty())
            break;
        items.append(QString("%1/%2").arg(speed, CellText(*p_page.table, row, 1)));
    }
    return ParseCurveText(items.join(','));
}
