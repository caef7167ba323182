/*
 * Builds the quick drawing window, with a part view whose document can be opened, saved and handed
 * to the host, and one page of values and previews for each contour kind. Title bar commands work
 * on m_service, which draws in m_view, and OK passes its document to the host. On a contour page
 * an edit is first stored in the live values, and the previews are then drawn from those, so the
 * window keeps no contour of its own. List row, stack page, value lists and preview views share
 * one index, which the order of construction must preserve.
 */
#include "CQuickDrawDlg.h"
#include "params/ParaLiveValues.h"

#include "widgets/CCustomTitleBar.h"
#include "CParaItemWidget.h"
#include "CToolCheckBtn.h"
#include "ContourLiveValues.h"
#include "ContourPreviews.h"
#include "DxfPathRequests.h"
#include "GraphLoadDlg.h"
#include "IQuickDrawHost.h"
#include "ParaValueWriters.h"
#include "ToolBarHelpers.h"
#include "widgets/UiHelpers.h"
#include "Graph/TubeDocument.h"
#include "geometry/TubeCore.h"
#include "params/ParaCatalogue.h"
#include "view/CommandHistory.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/GuardedCommand.h"


#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

constexpr int WindowSpacing = 10;
constexpr int ParaItemSpacing = 10;
constexpr int ContourListWidth = 180;
const QSize TitleIconSize(16, 16);
const QSize FuncIconSize(30, 30);
const QSize PreviewViewMinimumSize(250, 239);
constexpr double WidthShare = 0.8;
constexpr double HeightShare = 0.85;
// Any section kind of the window's own tube menu has at most eight sides.
constexpr double MaxSideIndex = 8.0;

// The NOOP macro only marks the text for translation; tr() looks it up at the time of use, under
// the same "CQuickDrawDlg" context.
const char *const QuickDrawOpenFilter =
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)");
const char *const QuickDrawSaveFilter = QT_TRANSLATE_NOOP("CQuickDrawDlg", "Tube Graph files (*.tbf);;IGES files (*.iges *.igs)");

// The contour rows, in list and page order: the rows are the outline
// maker's kinds.
const char *const QuickDrawContourRows[] = {
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "Circle"),         QT_TRANSLATE_NOOP("CQuickDrawDlg", "Rectangle"),
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "Obround"),        QT_TRANSLATE_NOOP("CQuickDrawDlg", "Elips"),
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "Vgroove"),        QT_TRANSLATE_NOOP("CQuickDrawDlg", "ReleaseVgroove"),
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "Custom"),
};

// One button of the left title bar. The text is the untranslated key, and the reaction is a member
// called on the dialog when the button is clicked.
struct TitleButton
{
    const char *text;
    const char *icon;
    void (CQuickDrawDlg::*reaction)();
};

const TitleButton LeftTitleButtons[] = {
    {QT_TRANSLATE_NOOP("CQuickDrawDlg", "New"), "Resources/Images/New.png", &CQuickDrawDlg::OnNew},
    {QT_TRANSLATE_NOOP("CQuickDrawDlg", "Open"), "Resources/Images/Open.png", &CQuickDrawDlg::OnOpen},
    {QT_TRANSLATE_NOOP("CQuickDrawDlg", "Save"), "Resources/Images/Save.png", &CQuickDrawDlg::OnSave},
    {QT_TRANSLATE_NOOP("CQuickDrawDlg", "Undo"), "Resources/Images/Undo.png", &CQuickDrawDlg::OnUndo},
    {QT_TRANSLATE_NOOP("CQuickDrawDlg", "Redo"), "Resources/Images/Redo.png", &CQuickDrawDlg::OnRedo},
};

// The drawing tools, which close the window as Close does.
struct DrawingTool
{
    const char *text;
    const char *icon;
    // Chooses between MakeToolCheckBtn and MakeToolButton when the tool bar is built.
    bool checkButton;
};

const DrawingTool DrawingTools[] = {
    {QT_TRANSLATE_NOOP("CQuickDrawDlg", "Select"), "Resources/Images/Select.png", false},
    {QT_TRANSLATE_NOOP("CQuickDrawDlg", "Measure"), "Resources/Images/Measure.png", true},
    {QT_TRANSLATE_NOOP("CQuickDrawDlg", "RotateView"), "Resources/Images/Select.png", true},
    {QT_TRANSLATE_NOOP("CQuickDrawDlg", "Move"), "Resources/Images/Select.png", true},
    {QT_TRANSLATE_NOOP("CQuickDrawDlg", "Roll"), "Resources/Images/Select.png", true},
};

const char *const TubeIcon = "Resources/Images/NewCircle.png";
const char *const MainTubeKinds[] = {
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "Circle Tube"),  QT_TRANSLATE_NOOP("CQuickDrawDlg", "Rectangle Tube"),
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "Obround Tube"), QT_TRANSLATE_NOOP("CQuickDrawDlg", "Ellipse Tube"),
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "L-shape Tube"), QT_TRANSLATE_NOOP("CQuickDrawDlg", "U-shape Tube"),
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "H-shape Tube"),
};
const char *const BranchTubeKinds[] = {
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "Circle Tube"),  QT_TRANSLATE_NOOP("CQuickDrawDlg", "Rectangle Tube"),
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "Obround Tube"), QT_TRANSLATE_NOOP("CQuickDrawDlg", "Ellipse Tube"),
    QT_TRANSLATE_NOOP("CQuickDrawDlg", "Custom"),
};

} // namespace

CQuickDrawDlg::CQuickDrawDlg(IQuickDrawHost &p_host, QWidget *)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      m_busyCursor(*this),
      m_host(p_host),
      m_paraTable(ManualParaTable, ManualParaTable + ManualParaCount),
      m_contourList(new QListWidget(this)),
      m_contourStack(new QStackedWidget(this))
{
    setObjectName("CQuickDrawDlg");
    // m_paraTable is the window's own copy, so the lower maximum leaves ManualParaTable as it is
    // for its other users. It has to be set before the pages are built, since their items are made
    // from this copy.
    const int sideIndex = GetParaIndex(ContourSideIndexGuid);
    if (sideIndex >= 0)
        m_paraTable[size_t(sideIndex)].maxValue = MaxSideIndex;

    QWidget *titleBars = buildTitleBars();
    QWidget *funcToolBar = buildFuncToolBar();

    // The position lists follow the main window's tube as it is now.
    const std::shared_ptr<CTubeDocument> mainDocument = m_host.MainDocument();
    // Without a main document the pages are built for NoneTube.
    const int mainTubeType = mainDocument ? mainDocument->GetTubeCore().Type() : int(NoneTube);
    m_contourList->setFixedWidth(ContourListWidth);
    // Each pass adds a list row and its page together, so that a row number is also the page index
    // and the contour kind given to the shape functions.
    for (size_t row = 0; row < std::size(QuickDrawContourRows); ++row) {
        m_contourList->addItem(tr(QuickDrawContourRows[row]));
        m_contourStack->addWidget(buildContourPage(int(row), mainTubeType));
    }
    // Connected once the pages exist, because the handler uses the lists and views of the row it
    // is given.
    connect(m_contourList, &QListWidget::currentRowChanged, this, &CQuickDrawDlg::OnContourRowChanged);

    m_view = new CGraph3DWidget(this);
    // The service works on the view, so the view is made first.
    m_service = std::make_unique<CGraphService>(m_view);

    auto *pagesRow = new QHBoxLayout;
    pagesRow->addWidget(m_contourList);
    pagesRow->addWidget(m_contourStack, 2);
    pagesRow->addWidget(m_view, 3);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(WindowSpacing);
    layout->addWidget(titleBars);
    layout->addWidget(funcToolBar);
    layout->addLayout(pagesRow);

    m_contourList->setCurrentRow(0);
    // Called directly as well, so that the first page gets its values and previews even if
    // setCurrentRow reports no change.
    OnContourRowChanged(0);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        // The shares are taken of the whole screen, task bar included: 1920 x 1080 gives a window
        // of 1536 x 918. Without a primary screen the layout's own size stands.
        resize(int(desktop.width() * WidthShare), int(desktop.height() * HeightShare));
    }
}

// The views go before the history that may hold their commands is used
// again: each view drops its own commands as it goes.
CQuickDrawDlg::~CQuickDrawDlg() = default;

// Lays two bars side by side: the commands of LeftTitleButtons on the left, in table order, and
// Close on the right.
QWidget *CQuickDrawDlg::buildTitleBars()
{
    auto *bars = new QWidget(this);
    auto *row = new QHBoxLayout(bars);
    row->setContentsMargins(0, 0, 0, 0);

    CCustomTitleBar *left = MakeTitleBar("CustomTitleBar", TitleIconSize, bars);
    for (const TitleButton &entry : LeftTitleButtons) {
        QToolButton *button = MakeToolButton("ToolBarBtn", tr(entry.text), tr(entry.text), QIcon(entry.icon), left,
                                             false, Qt::ToolButtonIconOnly);
        left->addWidget(button);
        // The click comes long after the loop has ended, so the lambda keeps its own copy of the
        // member pointer.
        const auto reaction = entry.reaction;
        connect(button, &QToolButton::clicked, this, [this, reaction] { RunGuardedCommand([this, reaction] { (this->*reaction)(); }); });
    }

    CCustomTitleBar *right = MakeTitleBar("CustomTitleBar", TitleIconSize, bars);
    AddToolBarSpacer(right);
    QToolButton *close = MakeToolButton("ToolBarBtn", tr("Close"), tr("Close"), QIcon(ExitButtonImage), right, false,
                                        Qt::ToolButtonIconOnly);
    right->addWidget(close);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);

    row->addWidget(left);
    row->addWidget(right);
    return bars;
}

// Makes the drawing tools, the two tube menus and OK. Apart from OK, whatever is clicked here
// rejects the dialog, so the host gets no document that way.
QWidget *CQuickDrawDlg::buildFuncToolBar()
{
    QToolBar *bar = MakeIconToolBar("FuncToolBar", FuncIconSize, this);
    for (const DrawingTool &tool : DrawingTools) {
        QToolButton *button =
            tool.checkButton
                ? MakeToolCheckBtn("SelectMenuBtn", tr(tool.text), tr(tool.text), QIcon(tool.icon), bar,
                                   Qt::ToolButtonTextUnderIcon)
                : MakeToolButton("SelectMenuBtn", tr(tool.text), tr(tool.text), QIcon(tool.icon), bar, false,
                                 Qt::ToolButtonTextUnderIcon);
        bar->addWidget(button);
        connect(button, &QToolButton::clicked, this, &QDialog::reject);
    }
    bar->addSeparator();

    // The kinds are taken as a reference to the array, which keeps its length for the loop: seven
    // main kinds and five branch kinds go through the same code. A plain pointer would lose the
    // count.
    const auto addTubeMenuButton = [this, bar](const char *p_text, const auto &p_kinds) {
        CToolCheckBtn *button = MakeMenuToolCheckBtn("SelectMenuBtn", tr(p_text), tr(p_text), QIcon(TubeIcon), bar);
        for (const char *kind : p_kinds) {
            // QMenu::addAction does not take ownership of an existing action, so the dialog is
            // made its parent and deletes it.
            QAction *action = MakeCheckableAction("ToolBarBtn", tr(kind), tr(kind), QIcon(), false, this);
            connect(action, &QAction::triggered, this, &QDialog::reject);
            button->menu()->addAction(action);
        }
        connect(button, &QToolButton::clicked, this, &QDialog::reject);
        bar->addWidget(button);
        // Returned so that the caller can go on with the button, as the branch menu does to
        // disable it.
        return button;
    };
    addTubeMenuButton(QT_TRANSLATE_NOOP("CQuickDrawDlg", "Main Tube"), MainTubeKinds);
    addTubeMenuButton(QT_TRANSLATE_NOOP("CQuickDrawDlg", "Branch Tube"), BranchTubeKinds)->setEnabled(false);
    bar->addSeparator();

    m_acceptBtn = MakeToolCheckBtn("SelectMenuBtn", tr("OK"), tr("OK"), QIcon("Resources/Images/JoystickMatch.png"),
                                   bar, Qt::ToolButtonTextUnderIcon);
    // There is nothing to hand over yet; OnOpen enables the button after the first successful
    // load, and it stays enabled from then on.
    m_acceptBtn->setEnabled(false);
    connect(m_acceptBtn, &QToolButton::clicked, this, [this] { RunGuardedCommand([this] { OnHandOver(); }); });
    bar->addWidget(m_acceptBtn);
    bar->addSeparator();
    return bar;
}

// Builds one contour page: the shape values on top, the position values in a scroll area, and the
// two previews below. The shape range depends on the row, the position range only on the main
// tube's type, so all pages get the same position range.
QFrame *CQuickDrawDlg::buildContourPage(int p_row, int p_mainTubeType)
{
    const ContourParaRange shape = ContourShapeRange(p_row);
    const ContourParaRange position = ContourPlacementRange(p_mainTubeType);
    // The views take native windows at once: the page has its place first.
    auto *page = new QFrame(m_contourStack);
    page->setObjectName("QuickDrawParaItems");

    ContourPage lists;
    // Both lists are made without a parent; the page's layout and the scroll area take them over
    // below.
    lists.shapeList = makeContourParaItems(shape.firstGuid, shape.lastGuid);
    lists.positionList = makeContourParaItems(position.firstGuid, position.lastGuid);
    // The drawing's path button of the custom outline.
    AnswerDxfPathRequests(*lists.shapeList);
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName("PosScrollArea");
    // Lets the position list follow the width of the scroll area instead of keeping its own size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(lists.positionList);

    // The outline seen from above beside the holes on the main window's tube.
    m_shapeViews.push_back(makePreviewView(page));
    SetUpOutlinePreview(*m_shapeViews.back());
    m_positionViews.push_back(makePreviewView(page));
    auto *views = new QHBoxLayout;
    views->addWidget(m_shapeViews.back());
    views->addWidget(m_positionViews.back());

    auto *column = new QVBoxLayout;
    column->addWidget(lists.shapeList);
    column->addWidget(scroll);
    column->addLayout(views);
    auto *frame = new QHBoxLayout(page);
    frame->addLayout(column);

    connect(lists.shapeList, &CParaItemWidget::SignalItemValueChanged, this, &CQuickDrawDlg::updateShapePreview);
    // A shape edit redraws both previews, because the holes shown on the tube have that shape; a
    // position edit leaves the outline as it is and redraws only the tube.
    connect(lists.shapeList, &CParaItemWidget::SignalItemValueChanged, this, &CQuickDrawDlg::updatePositionPreview);
    connect(lists.positionList, &CParaItemWidget::SignalItemValueChanged, this,
            &CQuickDrawDlg::updatePositionPreview);
    m_pages.push_back(lists);
    return page;
}

// Every edit is in the live value before the previews read it.
CParaItemWidget *CQuickDrawDlg::makeContourParaItems(const QString &p_firstGuid, const QString &p_lastGuid)
{
    auto *items = new CParaItemWidget("AxisParaItems");
    items->BuildParaItems(m_paraTable.data(), GetParaIndex(p_firstGuid), GetParaIndex(p_lastGuid), 1, 1,
                          ParaItemSpacing, ParaItemSpacing);
    items->UpdateItems(0);
    // Connected here, before buildContourPage adds the preview slots, because Qt calls the slots
    // of a signal in the order they were connected. The other way round, the previews would show
    // the value before the edit.
    connect(items, &CParaItemWidget::SignalItemValueChanged, items, &StoreParaValue);
    return items;
}

CGraph3DWidget *CQuickDrawDlg::makePreviewView(QWidget *p_page)
{
    auto *view = new CGraph3DWidget(p_page);
    view->setMinimumSize(PreviewViewMinimumSize);
    return view;
}

// Like the three accessors after it, gives null for an index outside the pages, such as the -1 of
// an empty stack. The size is cast to int so that a negative index is compared as a signed number.
CParaItemWidget *CQuickDrawDlg::ShapeList(int p_page) const
{
    return p_page >= 0 && p_page < int(m_pages.size()) ? m_pages[size_t(p_page)].shapeList : nullptr;
}

CParaItemWidget *CQuickDrawDlg::PositionList(int p_page) const
{
    return p_page >= 0 && p_page < int(m_pages.size()) ? m_pages[size_t(p_page)].positionList : nullptr;
}

CGraph3DWidget *CQuickDrawDlg::ShapeView(int p_page) const
{
    return p_page >= 0 && p_page < int(m_shapeViews.size()) ? m_shapeViews[size_t(p_page)] : nullptr;
}

CGraph3DWidget *CQuickDrawDlg::PositionView(int p_page) const
{
    return p_page >= 0 && p_page < int(m_positionViews.size()) ? m_positionViews[size_t(p_page)] : nullptr;
}

void CQuickDrawDlg::OnNew()
{
    // Replaces the service's document with a new empty one; the contour values are left alone.
    m_service->SetDocument(std::make_shared<CTubeDocument>());
}

void CQuickDrawDlg::OnOpen()
{
    const QStringList files = m_host.ChoosePartFiles(tr(QuickDrawOpenFilter), QStringLiteral("LastOpenIgesDir"), this);
    // processEvents below can deliver another click on Open while a file is still loading;
    // m_loading makes that nested call return instead of loading into the same service.
    if (files.isEmpty() || m_loading)
        return;
    m_loading = true;
    // Clears the flag on each way out, an exception included; otherwise one failed load would
    // block Open for the life of the window.
    const auto loaded = qScopeGuard([this] { m_loading = false; });
    GraphLoadDlg progress(tr("Graph Loading......"));
    progress.setModal(true);
    progress.show();
    progress.raise();
    // The load runs in this thread and keeps the event loop from running, so the progress window
    // gets its chance to paint here.
    QApplication::processEvents();
    // The path goes on as chosen: on this file system "Part.IGS" is not
    // "part.igs".  A file that loads nothing changes neither the program's
    // current path nor its recent list, and has nothing to hand over.
    if (m_host.OpenPartFile(*m_service, files.front()))
        m_acceptBtn->setEnabled(true);
    progress.close();
}

void CQuickDrawDlg::OnSave()
{
    const IQuickDrawHost::SaveChoice choice = m_host.ChooseSaveFile(tr(QuickDrawSaveFilter), QStringLiteral("LastSaveDir"));
    // Saving needs exactly one target, so an accepted choice with no file or with several is
    // dropped like a cancelled one.
    if (!choice.accepted || choice.files.size() != 1)
        return;
    m_host.SavePartFile(*m_service, choice.files.front(), choice.nameFilter);
}

void CQuickDrawDlg::OnUndo()
{
    // The history is a single instance, not one owned by this window. The argument of UndoOrRedo
    // gives the direction: true undoes here, false redoes in OnRedo.
    if (CCommandHistory::Instance()->CanUndo())
        m_view->UndoOrRedo(true);
}

void CQuickDrawDlg::OnRedo()
{
    if (CCommandHistory::Instance()->CanRedo())
        m_view->UndoOrRedo(false);
}

void CQuickDrawDlg::OnHandOver()
{
    // Handed over before accept(), so that the host already has the document when the dialog
    // reports its result.
    m_host.HandOver(m_service->Document());
    accept();
}

// All pages share the position values: the page shown reads them again.
void CQuickDrawDlg::OnContourRowChanged(int p_row)
{
    // The list reports -1 when no row is current; the stack then keeps its page.
    if (p_row < 0 || p_row >= m_contourStack->count())
        return;
    // Both update functions take their page from the stack, so it has to be switched before they
    // run.
    m_contourStack->setCurrentIndex(p_row);
    PositionList(p_row)->UpdateItems(0);
    updateShapePreview();
    updatePositionPreview();
}

void CQuickDrawDlg::updateShapePreview()
{
    const int page = m_contourStack->currentIndex();
    // The page index is also the contour kind. The view is used without a null check, which relies
    // on each page having added its own views.
    ShowOutlinePreview(*ShapeView(page), ContourShapeFromLiveValues(page));
}

// The holes of the page on the main window's tube as it is now.
void CQuickDrawDlg::updatePositionPreview()
{
    const int page = m_contourStack->currentIndex();
    const std::shared_ptr<CTubeDocument> mainDocument = m_host.MainDocument();
    // The type is read again at each update, since the main tube may have changed while this
    // window is open, and it decides which placement values are read.
    const int mainTubeType = mainDocument ? mainDocument->GetTubeCore().Type() : int(NoneTube);
    // With no main document the preview gets a null document together with the placement for
    // NoneTube.
    ShowPlacementPreview(*PositionView(page), mainDocument, ContourShapeFromLiveValues(page),
                         ContourPlacementFromLiveValues(mainTubeType));
}
