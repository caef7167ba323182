#pragma once

#include "ParaGroupInfo.h"
#include "params/ParaTextForms.h"

#include "params/LayerPara.h"

#include <QFrame>
#include <QMap>
#include <QString>

#include <vector>

class CParaItemWidget;
class PWMCurveChart;
class QTableWidget;
class QListWidget;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The navigator-plus-pages frame of the parameter dialogs: a two-level tree
// (mode 1) or a flat list (mode 0) on the left, a stack of parameter pages
// on the right, one per navigator entry.  Pages never store a value: every
// accepted edit of every page comes out of SignalParaChanged, and the dialog
// that owns the widget stores it.
//
// The layer dialog's list also holds the two laser curve pages, "PWM (%)"
// and "Freq (%)": each a 20-row table of (speed, value) points beside a
// chart of them, whose edits it turns into the curve's text and reports as
// an edit of the curve's points parameter.
class CParaGroupWidget : public QFrame
{
    Q_OBJECT

public:
    enum Mode { ListMode = 0, TreeMode = 1 };

    explicit CParaGroupWidget(int p_mode, QWidget *p_parent = nullptr);

    // Tree mode: one page per record, under the top-level item of its group
    // (made by the group's first page, which it then shows).
    void AddGroup(const CParaGroupInfo *p_records, int p_count);
    // List mode: one page and list row per record; a page that shows no item
    // at the present access level keeps its page, its row is hidden.
    void AddGroupPage(const CParaPageInfo *p_records, int p_count);
    // List mode: the PWM and the frequency curve pages, each with its switch
    // and smoothing parameters above the table and the chart.
    void AddPwmCurveTable(const QString &p_title);
    void AddFreqCurveTable(const QString &p_title);
    // Shows the current values on every page, read at each value address plus
    // the offset (the byte distance of a layer's block from layer 0's).
    void UpdateItems(int p_offset);
    // Shows an edit its dialog holds but has not stored, after a refresh put
    // the stored values back: on the pages that edit the item, and for a
    // curve's points or smoothing in its table and chart.
    void ShowPendingEdit(const CParaDataInfo *p_item, const QString &p_text);
    // Shows that layer's curve (layer 0's for a number outside 0 to 6) in the
    // table and the chart.
    void UpdateCurveTables(int p_layer);
    void UpdateFreqCurveTable(int p_layer);

    QTableWidget *PwmTable() const { return m_pwm.table; }
    PWMCurveChart *PwmChart() const { return m_pwm.chart; }
    QTableWidget *FreqTable() const { return m_freq.table; }
    PWMCurveChart *FreqChart() const { return m_freq.chart; }

    int PageCount() const { return int(m_pages.size()); }
    QTreeWidget *GroupTree() const { return m_groupTree; }
    QListWidget *GroupList() const { return m_groupList; }
    QStackedWidget *PageStack() const { return m_pageStack; }

signals:
    void SignalParaChanged(const CParaDataInfo *p_paraDataInfo, QString p_text);

private:
    // One curve page: its table and chart, and where its values live.
    struct CurvePage
    {
        const char *enableGuid;
        const char *smoothGuid;
        const char *pointsGuid;
        const char *valueTitle;
        ParaCurve CLayerPara::*curve;
        int CLayerPara::*smoothing;
        QTableWidget *table = nullptr;
        PWMCurveChart *chart = nullptr;
        // The page of the curve's switch and smoothing.
        CParaItemWidget *switches = nullptr;
    };

    void addCurvePage(CurvePage &p_page, const QString &p_title);
    void showLayerCurve(CurvePage &p_page, int p_layer);
    // Fills the table from the points (rows beyond them cleared) and redraws
    // the chart with that smoothing.
    void setCurve(CurvePage &p_page, const ParaCurve &p_points, int p_smoothing);
    // The smoothing the curve's page shows (an edit not yet stored included).
    int shownSmoothing(const CurvePage &p_page) const;
    // A cell edit finished: the table's rows as the curve's text.
    void curveTableEdited(CurvePage &p_page);
    void curveChartChanged(CurvePage &p_page, const QList<QPointF> &p_points);
    void smoothingChanged(CurvePage &p_page, const CParaDataInfo *p_item, const QString &p_text);
    // The rows from the top down to the first without a speed.
    ParaCurve readCurveTable(const CurvePage &p_page) const;

    void SlotListRowChanged(int p_row);
    void SlotTreeSelectionChanged();
    // A page over that range of the table, built for the access level of this
    // moment, in a scroll area added to the stack; the scroll area.
    void fitTreeWidth();
    QWidget *addParameterPage(const CParaDataInfo *p_table, int p_first, int p_last, int p_columns,
                              int p_verticalSpacing, int p_horizontalSpacing);

    QTreeWidget *m_groupTree = nullptr;
    QListWidget *m_groupList = nullptr;
    QStackedWidget *m_pageStack;
    std::vector<CParaItemWidget *> m_pages;
    QMap<QString, QTreeWidgetItem *> m_treeItems;
    QMap<QTreeWidgetItem *, QWidget *> m_itemPages;
    CurvePage m_pwm;
    CurvePage m_freq;
    int m_layerIndex = 0;
};
