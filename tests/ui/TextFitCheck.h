#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

// Whether every text a window shows fits the widget that shows it, and no
// two shown widgets of one parent lie on each other: what a longer
// translation breaks first.  Each finding is one line naming the widget (its
// object name, else its class and text) and what is wrong; an empty list
// means the window passed.  Only widgets shown on screen count: a page of a
// stack behind the current one is not seen by the operator either.

namespace TextFit {

inline QString Describe(const QWidget *p_widget, const QString &p_text)
{
    const QString name = p_widget->objectName().isEmpty() ? QString(p_widget->metaObject()->className())
                                                           : p_widget->objectName();
    return QString("%1 \"%2\"").arg(name, p_text.left(60));
}

// The text as drawn: a label's rich text without its markup, a button's
// mnemonic ampersands dropped.
inline QString PlainText(const QString &p_text, Qt::TextFormat p_format)
{
    if (p_format == Qt::RichText || (p_format == Qt::AutoText && Qt::mightBeRichText(p_text))) {
        QTextDocument document;
        document.setHtml(p_text);
        return document.toPlainText();
    }
    return p_text;
}

inline bool ShownOnScreen(const QWidget *p_widget)
{
    return p_widget->isVisible() && p_widget->width() > 0 && p_widget->height() > 0;
}

// A width a text needs beyond its advance: the few pixels that a style's
// rounding may take from a widget whose size hint fits exactly.
constexpr int RoundingSlack = 1;
// The least a style leaves between a button's border and its text on
// either side, and between an icon and the text beside it.
constexpr int ButtonMargin = 2;
constexpr int IconTextGap = 2;
// An option box's arrow and the padding before its text.
constexpr int ComboArrowRoom = 24;

inline void CheckLabel(const QLabel *p_label, QStringList &p_findings)
{
    const QString text = PlainText(p_label->text(), p_label->textFormat()).trimmed();
    if (text.isEmpty())
        return;
    const QRect room = p_label->contentsRect().adjusted(p_label->margin(), p_label->margin(), -p_label->margin(),
                                                         -p_label->margin());
    const QFontMetrics metrics(p_label->font());
    if (p_label->wordWrap()) {
        const int needed = p_label->heightForWidth(p_label->width());
        if (needed > p_label->height() + RoundingSlack)
            p_findings << Describe(p_label, text) +
                              QString(": its wrapped lines need %1 px of height, it has %2").arg(needed).arg(p_label->height());
        return;
    }
    for (const QString &line : text.split('\n')) {
        const int needed = metrics.horizontalAdvance(line);
        if (needed > room.width() + RoundingSlack)
            p_findings << Describe(p_label, text) + QString(": needs %1 px of width, has %2").arg(needed).arg(room.width());
    }
    const int lines = text.count('\n') + 1;
    if (metrics.height() * lines > room.height() + metrics.descent())
        p_findings << Describe(p_label, text) +
                          QString(": needs %1 px of height, has %2").arg(metrics.height() * lines).arg(room.height());
}

// The width a button's text (and the icon beside it) takes, and the room
// the button has for it: the size hint is no measure, as it holds a style's
// least width and the size of an icon drawn smaller.
inline void CheckButton(const QAbstractButton *p_button, QStringList &p_findings)
{
    const QString text = p_button->text().trimmed();
    if (text.isEmpty())
        return;
    if (!qobject_cast<const QToolButton *>(p_button) && !qobject_cast<const QPushButton *>(p_button)) {
        // A check box or a radio button: its size hint is its indicator and text.
        if (p_button->sizeHint().width() > p_button->width() + RoundingSlack)
            p_findings << Describe(p_button, text) + QString(": needs %1 px of width, has %2")
                                                         .arg(p_button->sizeHint().width())
                                                         .arg(p_button->width());
        return;
    }
    const QSize textSize = p_button->fontMetrics().size(Qt::TextShowMnemonic, text);
    const bool hasIcon = !p_button->icon().isNull();
    // An icon is drawn no larger than its pictures.
    const QSize iconSize = hasIcon ? p_button->icon().actualSize(p_button->iconSize()) : QSize();
    int needed = textSize.width();
    int neededHeight = textSize.height();
    if (auto *tool = qobject_cast<const QToolButton *>(p_button)) {
        switch (tool->toolButtonStyle()) {
        case Qt::ToolButtonIconOnly:
            return; // the text is the tool tip's
        case Qt::ToolButtonTextUnderIcon:
            neededHeight += iconSize.height();
            break;
        case Qt::ToolButtonTextBesideIcon:
        case Qt::ToolButtonFollowStyle:
            needed += hasIcon ? iconSize.width() + IconTextGap : 0;
            break;
        case Qt::ToolButtonTextOnly:
            break;
        }
        if (tool->popupMode() == QToolButton::MenuButtonPopup)
            needed += tool->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool);
    } else if (hasIcon) {
        needed += iconSize.width() + IconTextGap;
    }
    const int room = p_button->width() - 2 * ButtonMargin;
    if (needed > room + RoundingSlack)
        p_findings << Describe(p_button, text) + QString(": needs %1 px of width, has %2").arg(needed).arg(room);
    if (neededHeight > p_button->height() + RoundingSlack)
        p_findings << Describe(p_button, text) +
                          QString(": needs %1 px of height, has %2").arg(neededHeight).arg(p_button->height());
}

// The current text of an option box beside its arrow.
inline void CheckComboBox(const QComboBox *p_box, QStringList &p_findings)
{
    const QString text = p_box->currentText();
    if (text.isEmpty() || p_box->isEditable())
        return;
    const int needed = p_box->fontMetrics().horizontalAdvance(text) + ComboArrowRoom;
    if (needed > p_box->width() + RoundingSlack)
        p_findings << Describe(p_box, text) + QString(": needs %1 px of width, has %2").arg(needed).arg(p_box->width());
}

// The entries of a list or a tree that are shown: each as wide as its text.
inline void CheckItemView(const QAbstractItemView *p_view, QStringList &p_findings)
{
    const QAbstractItemModel *model = p_view->model();
    if (!model)
        return;
    QList<QModelIndex> pending;
    for (int row = 0; row < model->rowCount(); ++row)
        pending << model->index(row, 0);
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeFirst();
        const QRect rect = p_view->visualRect(index);
        if (rect.isEmpty())
            continue;
        const QString text = index.data().toString();
        const int needed = p_view->fontMetrics().horizontalAdvance(text);
        const int room = qMin(rect.right(), p_view->viewport()->width() - 1) - rect.left() + 1;
        if (needed > room)
            p_findings << Describe(p_view, text) + QString(": the entry needs %1 px of width, has %2").arg(needed).arg(room);
        for (int row = 0; row < model->rowCount(index); ++row)
            pending << model->index(row, 0, index);
    }
}

inline void CheckTabBar(const QTabBar *p_bar, QStringList &p_findings)
{
    for (int tab = 0; tab < p_bar->count(); ++tab) {
        if (!p_bar->isTabVisible(tab))
            continue;
        const int needed = p_bar->fontMetrics().horizontalAdvance(p_bar->tabText(tab));
        if (needed > p_bar->tabRect(tab).width())
            p_findings << Describe(p_bar, p_bar->tabText(tab)) +
                              QString(": the tab needs %1 px of width, has %2").arg(needed).arg(p_bar->tabRect(tab).width());
    }
}

// Shown children of one parent that lie on each other.  A child that fills
// its parent whole is a page or a backdrop, drawn under the others on
// purpose.
inline void CheckSiblings(const QWidget *p_parent, const QList<const QWidget *> &p_skip, QStringList &p_findings)
{
    QList<const QWidget *> shown;
    for (QObject *child : p_parent->children()) {
        auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isWindow() && ShownOnScreen(widget) && !p_skip.contains(widget) &&
            widget->geometry() != p_parent->rect())
            shown << widget;
    }
    for (int a = 0; a < shown.size(); ++a)
        for (int b = a + 1; b < shown.size(); ++b) {
            const QRect overlap = shown[a]->geometry().intersected(shown[b]->geometry());
            if (!overlap.isEmpty())
                p_findings << QString("%1 and %2 in %3 overlap by %4x%5 px")
                                  .arg(Describe(shown[a], QString()), Describe(shown[b], QString()),
                                       Describe(p_parent, QString()))
                                  .arg(overlap.width())
                                  .arg(overlap.height());
        }
}

// The padding a view leaves beside a column's text and a header's sort mark.
constexpr int CellPadding = 6;
constexpr int HeaderPadding = 16;

// A column of a view: its header text and the texts of its rows fit its
// width, and the column lies inside what the view shows.
inline QStringList ColumnFindings(const QAbstractItemView &p_view, const QHeaderView &p_header, int p_column,
                                  const QString &p_name)
{
    QStringList findings;
    const QAbstractItemModel &model = *p_view.model();
    const int width = p_header.sectionSize(p_column);
    const QString title = model.headerData(p_column, Qt::Horizontal).toString();
    if (p_header.fontMetrics().horizontalAdvance(title) + HeaderPadding > width)
        findings << QString("%1: the header \"%2\" is wider than its %3 px").arg(p_name, title).arg(width);
    for (int row = 0; row < model.rowCount(p_view.rootIndex()); ++row) {
        const QString text = model.index(row, p_column, p_view.rootIndex()).data().toString();
        if (p_view.fontMetrics().horizontalAdvance(text) + CellPadding > width)
            findings << QString("%1: \"%2\" is wider than its %3 px").arg(p_name, text).arg(width);
    }
    const int right = p_header.sectionViewportPosition(p_column) + width;
    if (p_header.sectionViewportPosition(p_column) < 0 || right > p_view.viewport()->width())
        findings << QString("%1 ends at %2 of a view %3 wide").arg(p_name).arg(right).arg(p_view.viewport()->width());
    return findings;
}

// An ellipsis that the source text does not have: a text elided to fit.
inline void CheckElided(const QWidget *p_widget, const QString &p_text, QStringList &p_findings)
{
    if (p_text.contains(QChar(0x2026)) || p_text.endsWith("..."))
        p_findings << Describe(p_widget, p_text) + ": shown elided";
}

} // namespace TextFit

// Every finding in the window p_root and its shown descendants; the
// widgets of p_skip and their descendants are left out (a 3-D view's
// overlays drawn over it on purpose, say).
inline QStringList TextFitFindings(const QWidget &p_root, const QList<const QWidget *> &p_skip = {})
{
    QStringList findings;
    QList<const QWidget *> pending{&p_root};
    while (!pending.isEmpty()) {
        const QWidget *widget = pending.takeLast();
        if (p_skip.contains(widget))
            continue;
        if (auto *label = qobject_cast<const QLabel *>(widget)) {
            TextFit::CheckLabel(label, findings);
            TextFit::CheckElided(label, label->text(), findings);
        } else if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            TextFit::CheckButton(button, findings);
        } else if (auto *box = qobject_cast<const QComboBox *>(widget)) {
            TextFit::CheckComboBox(box, findings);
        } else if (auto *bar = qobject_cast<const QTabBar *>(widget)) {
            TextFit::CheckTabBar(bar, findings);
        } else if (auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
            TextFit::CheckItemView(view, findings);
        }
        TextFit::CheckSiblings(widget, p_skip, findings);
        for (QObject *child : widget->children()) {
            auto *childWidget = qobject_cast<const QWidget *>(child);
            if (childWidget && !childWidget->isWindow() && TextFit::ShownOnScreen(childWidget))
                pending << childWidget;
        }
    }
    return findings;
}

// Every shown widget of the window p_root that reaches past its parent's
// edge, where the parent cuts it: what a layout whose least size is above
// its window's size leaves.  The content of a scroll area is left out, as
// its view shows a part of it on purpose.
inline QStringList OutsideItsParentFindings(const QWidget &p_root)
{
    QStringList findings;
    QList<const QWidget *> pending{&p_root};
    while (!pending.isEmpty()) {
        const QWidget *widget = pending.takeLast();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(widget);
        for (QObject *child : widget->children()) {
            auto *childWidget = qobject_cast<const QWidget *>(child);
            if (!childWidget || childWidget->isWindow() || !TextFit::ShownOnScreen(childWidget))
                continue;
            if (!widget->rect().contains(childWidget->geometry()))
                findings << QString("%1 at %2,%3 %4x%5 reaches past %6, %7x%8")
                                .arg(TextFit::Describe(childWidget, QString()))
                                .arg(childWidget->x())
                                .arg(childWidget->y())
                                .arg(childWidget->width())
                                .arg(childWidget->height())
                                .arg(TextFit::Describe(widget, QString()))
                                .arg(widget->width())
                                .arg(widget->height());
            if (!area || childWidget != area->viewport())
                pending << childWidget;
        }
    }
    return findings;
}
