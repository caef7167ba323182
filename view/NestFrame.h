#pragma once

#include <QFrame>

#include <functional>
#include <memory>

class CGraph3DWidget;
class CGraphService;
class CTubeDocument;
class QListWidget;
class QStackedWidget;
class QToolButton;
class TubeNestEngine;

// The nest panel of the main window's left dock: the parts offered for
// nesting (page PART) and the filled stock tubes (page RESULT) of the nest
// engine the command hub holds.  It edits the entities' selection and
// wanted counts in place, deletes or clears parts, and loads a part or a
// result into the 3-D view for cutting; it never nests itself.  The rows
// show entry i of the engine's lists; both lists are rebuilt on every
// refresh.  GUI thread only.
class NestFrame : public QFrame
{
    Q_OBJECT

public:
    explicit NestFrame(QWidget *p_parent = nullptr);

    // The engine whose lists the panel shows and the graph service of the
    // 3-D view that loads them; both outlive the panel.
    void SetEngine(TubeNestEngine *p_engine) { m_engine = p_engine; }
    void SetGraphService(CGraphService *p_graphService) { m_graphService = p_graphService; }
    TubeNestEngine *Engine() const { return m_engine; }

    // Asked before a part or a result replaces the 3-D view's document:
    // false keeps the document shown (the hub asks there whether to save an
    // edited part, as New and Open do).  Without one the load goes ahead.
    void SetReplaceCheck(std::function<bool()> p_mayReplace) { m_mayReplace = std::move(p_mayReplace); }

    // Makes the document that of the 3-D view, shown by its flags, ordered
    // for cutting, with a fresh undo history, once the replace check lets
    // it; a nest result may then start combining its contours
    // (CombineContoursRequested).  LoadedForCutting tells the name it goes by.
    void LoadForCutting(const std::shared_ptr<CTubeDocument> &p_document, bool p_nestResult);

    QListWidget *PartList() const { return partList; }
    QListWidget *ResultList() const { return resultList; }

public slots:
    void ShowPartPage();
    void ShowResultPage();
    // The RESULT button shows only while the ribbon's Nest page is chosen.
    void ShowResultButton();
    void HideResultButton();
    void SelectAll();
    void SelectInverse();
    void DeleteSelected();
    void ClearParts();
    void RefreshParts();
    void RefreshResults();

signals:
    // A loaded nest result asks for its contours to be combined when the
    // operator chose so ("Auto Combine Contour After Nest"): the combine
    // command of the view, on every contour, cut-offs ordered, single lead
    // as "General.Alone Edges Combined Single Lead Pos" says.
    void CombineContoursRequested(CGraph3DWidget *p_view, bool p_selectedOnly, bool p_orderCutOffs,
                                  bool p_singleLead);
    // A part or result is now the 3-D view's document, without a file of its
    // own, under the name its row shows ("Result 1", a part's file name).
    void LoadedForCutting(const QString &p_name);

private:
    QListWidget *CurrentList() const;
    void ShowActionButtons(bool p_show);
    bool AskYes(const QString &p_question) const;

    TubeNestEngine *m_engine = nullptr;
    CGraphService *m_graphService = nullptr;
    std::function<bool()> m_mayReplace;
    QStackedWidget *stack;
    QListWidget *partList;
    QListWidget *resultList;
    QToolButton *partButton;
    QToolButton *resultButton;
    QToolButton *selectAllButton;
    QToolButton *selectInverseButton;
    QToolButton *deleteButton;
    QToolButton *clearButton;
};
