/*
 * Builds the nest panel and keeps its two lists in step with the engine's entities and results.
 * RefreshParts and RefreshResults throw the rows away and make new ones, giving each row widget
 * its position in the engine's list. A row later uses that index to edit or load its entry, so a
 * change to the engine's lists has to be followed by a refresh. The rows call back into
 * LoadForCutting, which swaps the document of the 3-D view and reports the load by a signal.
 */
#include "view/NestFrame.h"

#include "Graph/SortIdOrdering.h"
#include "Graph/TubeDocument.h"
#include "nest/TubeNestEngine.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/CommandHistory.h"
#include "view/GraphService.h"
#include "view/NestInfoWidget.h"
#include "view/NestResultWidget.h"
#include "view/TubeMachine.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <AIS_InteractiveContext.hxx>
#include <QButtonGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *MakePageButton(const QString &p_text, bool p_checked, QWidget *p_parent)
{
    QToolButton *button = MakeToolButton("ViewToolBtn", p_text, p_text, QIcon(), p_parent, true,
                                         Qt::ToolButtonTextOnly);
    button->setChecked(p_checked);
    button->setMinimumSize(100, 32);
    return button;
}

QToolButton *MakeActionButton(const QString &p_toolTip, const char *p_image, QWidget *p_parent)
{
    QToolButton *button = MakeToolButton("CmdToolBtn", NestFrame::tr(""), p_toolTip,
                                         QIcon(QString::fromLatin1(p_image)), p_parent, false,
                                         Qt::ToolButtonIconOnly);
    button->setMinimumSize(24, 24);
    return button;
}

// A list row holding the widget, as high as the widget asks to be: an item
// has no size of its own, and a row of the list's default height would cut
// the name, thumbnail and counts off.
void AddRow(QListWidget *p_list, QWidget *p_row)
{
    // Constructing the item with the list as parent also appends it, which setItemWidget needs;
    // the list then owns item and widget, and clear() deletes both.
    auto *item = new QListWidgetItem(p_list);
    item->setSizeHint(p_row->sizeHint());
    p_list->setItemWidget(item, p_row);
}

} // namespace

NestFrame::NestFrame(QWidget *p_parent)
    : QFrame(p_parent)
{
    setObjectName("NestFrame");

    auto *pageRow = new QHBoxLayout;
    pageRow->setSpacing(0);
    partButton = MakePageButton(tr("PART"), true, this);
    resultButton = MakePageButton(tr("RESULT"), false, this);
    resultButton->hide();
    auto *pages = new QButtonGroup(this);
    pages->setExclusive(true);
    pages->addButton(partButton);
    pages->addButton(resultButton);
    connect(partButton, &QToolButton::clicked, this, &NestFrame::ShowPartPage);
    connect(resultButton, &QToolButton::clicked, this, &NestFrame::ShowResultPage);
    pageRow->addWidget(partButton);
    pageRow->addWidget(resultButton);
    pageRow->addStretch();

    auto *actionRow = new QHBoxLayout;
    actionRow->setSpacing(8);
    actionRow->setContentsMargins(5, 5, 5, 5);
    actionRow->addStretch();
    selectAllButton = MakeActionButton(tr("SelectAll"), "Resources/Images/SelectAll.png", this);
    selectInverseButton =
        MakeActionButton(tr("SelectInverse"), "Resources/Images/SelectInverse.png", this);
    deleteButton = MakeActionButton(tr("Delete"), "Resources/Images/Delete.png", this);
    clearButton = MakeActionButton(tr("Clear"), "Resources/Images/Clear.png", this);
    connect(selectAllButton, &QToolButton::clicked, this, &NestFrame::SelectAll);
    connect(selectInverseButton, &QToolButton::clicked, this, &NestFrame::SelectInverse);
    connect(deleteButton, &QToolButton::clicked, this, &NestFrame::DeleteSelected);
    connect(clearButton, &QToolButton::clicked, this, &NestFrame::ClearParts);
    for (QToolButton *button : {selectAllButton, selectInverseButton, deleteButton, clearButton})
        actionRow->addWidget(button);

    stack = new QStackedWidget(this);
    partList = new QListWidget(stack);
    partList->setObjectName("NestInfoList");
    partList->setSelectionMode(QAbstractItemView::ContiguousSelection);
    resultList = new QListWidget(stack);
    resultList->setObjectName("NestInfoList");
    stack->addWidget(partList);
    stack->addWidget(resultList);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(pageRow);
    layout->addLayout(actionRow);
    layout->addWidget(stack);
}

void NestFrame::ShowActionButtons(bool p_show)
{
    for (QToolButton *button : {selectAllButton, selectInverseButton, deleteButton, clearButton})
        button->setVisible(p_show);
}

void NestFrame::ShowPartPage()
{
    // Set by hand since the page is also changed from code, as by HideResultButton; setChecked
    // does not emit clicked, so the slot is not entered again.
    partButton->setChecked(true);
    resultButton->setChecked(false);
    stack->setCurrentWidget(partList);
    ShowActionButtons(true);
}

void NestFrame::ShowResultPage()
{
    // An exclusive group refuses to uncheck its checked button, so it is the setChecked(true)
    // below that releases PART.
    partButton->setChecked(false);
    resultButton->setChecked(true);
    stack->setCurrentWidget(resultList);
    // DeleteSelected and ClearParts act on the parts whichever page is in front, so their buttons
    // are hidden while results are shown.
    ShowActionButtons(false);
}

void NestFrame::ShowResultButton()
{
    resultButton->show();
}

void NestFrame::HideResultButton()
{
    resultButton->hide();
    // Goes back to the parts, or the panel could stay on a page whose button is gone.
    ShowPartPage();
}

QListWidget *NestFrame::CurrentList() const
{
    return stack->currentWidget() == resultList ? resultList : partList;
}

void NestFrame::SelectAll()
{
    CurrentList()->selectAll();
}

// Flips the list's highlighted rows, which DeleteSelected reads; the check boxes in the rows are a
// separate selection, kept in the entities.
void NestFrame::SelectInverse()
{
    QListWidget *list = CurrentList();
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSelected(!list->item(row)->isSelected());
}

// An answer other than Yes counts as no.
bool NestFrame::AskYes(const QString &p_question) const
{
    return RunFramelessBox(QMessageBox::Question, p_question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void NestFrame::DeleteSelected()
{
    if (!AskYes(tr("Do you want to delete the select part?")) || !m_engine)
        return;
    auto &entities = m_engine->entities;
    // From the last row, so that the rows still to come keep their entity.
    for (int row = partList->count() - 1; row >= 0; --row) {
        // The bound check skips rows beyond the end of the engine's list, in case that shrank
        // since the last refresh.
        if (partList->item(row)->isSelected() && row < int(entities.size()))
            entities.erase(entities.begin() + row);
    }
    // Also renumbers the rows: with entity 1 of 0, 1, 2 erased, the old row 2 would hold an index
    // past the end, and row 1 would edit the former entity 2.
    RefreshParts();
}

void NestFrame::ClearParts()
{
    if (!AskYes(tr("Do you want to clear the parts?")) || !m_engine)
        return;
    m_engine->entities.clear();
    RefreshParts();
}

void NestFrame::RefreshParts()
{
    // Cleared before the engine test, so a panel without an engine shows an empty list.
    partList->clear();
    if (!m_engine)
        return;
    for (int i = 0; i < int(m_engine->entities.size()); ++i) {
        const CTubeNestEntity &entity = *m_engine->entities[size_t(i)];
        const CTubeCore &tube = entity.Document()->GetTubeCore();
        auto *row = new NestInfoWidget(i, this);
        row->SetSelected(entity.GetSelected());
        // A name that holds a path is cut down to its last part.
        row->SetName(QFileInfo(tube.Name()).fileName());
        row->SetInfo(tube.Description().trimmed());
        row->SetShortCut(entity.GetShortCut());
        row->SetUseCount(entity.GetUseCount());
        row->SetPlanCount(entity.GetPlanCount());
        AddRow(partList, row);
    }
}

void NestFrame::RefreshResults()
{
    resultList->clear();
    if (m_engine) {
        for (int i = 0; i < int(m_engine->results.size()); ++i) {
            const TubeNestResult &result = *m_engine->results[size_t(i)];
            const QString name = tr("Result %1").arg(i + 1, 0, 10, QLatin1Char(' '));
            CTubeCore &tube = result.Document()->GetTubeCore();
            // Written into the tube itself, not just the row, because LoadForCutting announces the
            // document by its tube's name; entry 0 becomes "Result 1".
            tube.SetName(name);
            auto *row = new NestResultWidget(i, this);
            row->SetName(name);
            row->SetInfo(tube.Description().trimmed());
            row->SetShortCut(result.GetShortCut());
            AddRow(resultList, row);
        }
    }
    // Brings the result page to the front even when there are no results.
    ShowResultPage();
}

void NestFrame::LoadForCutting(const std::shared_ptr<CTubeDocument> &p_document, bool p_nestResult)
{
    // The replace check comes last, so that it is asked only when there is a service and a
    // document to load.
    if (!m_graphService || !p_document || (m_mayReplace && !m_mayReplace()))
        return;
    m_graphService->SetDocument(p_document);
    m_graphService->TubeMachine()->Clear();
    const std::shared_ptr<CTubeDocument> shown = m_graphService->Document();
    // Without an interactive context the drawing is skipped; the document is still sorted and
    // announced.
    if (!shown->GetContext().IsNull()) {
        shown->DisplayAll(false);
        shown->DisplayAll(true);
        shown->GetContext()->UpdateCurrentViewer();
    }
    shown->AutoSort(SortModeFromSettings());
    if (p_nestResult && GetSysPara()->m_autoCombineContourAfterNest)
        emit CombineContoursRequested(m_graphService->Widget(), false, true,
                                      GetSysPara()->m_aloneEdgesCombinedSingleLead);
    // Recorded commands such as CNodePointCmd keep pointers to the contours they changed, so steps
    // from the replaced document must not stay undoable.
    CCommandHistory::Instance()->Clear();
    emit LoadedForCutting(QFileInfo(shown->GetTubeCore().Name()).fileName());
}
