#include "FileListColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <QVector>

#include <algorithm>
#include <numeric>

namespace {

constexpr int NameColumn = 0;

// The columns' widths in a view p_room wide whose columns' texts need
// p_needs, the name's first.
QVector<int> ColumnWidths(int p_room, const QVector<int> &p_needs)
{
    QVector<int> widths = p_needs;
    if (!widths.isEmpty()) {
        const int others = std::accumulate(p_needs.cbegin() + 1, p_needs.cend(), 0);
        widths[NameColumn] = std::max(p_needs[NameColumn], p_room - others);
    }
    return widths;
}

} // namespace

FileListColumns::FileListColumns(QTreeView &p_list)
    : QObject(&p_list)
    , m_list(p_list)
    , m_rows(p_list.viewport())
    , m_headerRows(p_list.header()->viewport())
{
    QHeaderView &header = *m_list.header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::Interactive);
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &FileListColumns::layOut);
    const auto schedule = [this] { m_pending.start(); };
    connect(&header, &QHeaderView::sectionCountChanged, this, schedule);
    connect(&header, &QHeaderView::sectionResized, this, &FileListColumns::noteOperatorResize);
    // The file system model fills a folder's rows, sizes and dates while the
    // list already shows it.
    if (QAbstractItemModel *model = m_list.model()) {
        connect(model, &QAbstractItemModel::rowsInserted, this, schedule);
        connect(model, &QAbstractItemModel::rowsRemoved, this, schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, schedule);
        connect(model, &QAbstractItemModel::modelReset, this, schedule);
    }
    m_rows->installEventFilter(this);
    m_headerRows->installEventFilter(this);
    m_pending.start();
}

bool FileListColumns::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched == m_rows && p_event->type() == QEvent::Resize)
        m_pending.start();
    if (p_watched == m_headerRows) {
        if (p_event->type() == QEvent::MouseButtonPress)
            m_headerHeld = true;
        else if (p_event->type() == QEvent::MouseButtonRelease)
            m_headerHeld = false;
    }
    return QObject::eventFilter(p_watched, p_event);
}

void FileListColumns::layOut()
{
    QHeaderView &header = *m_list.header();
    const int room = m_list.viewport()->width();
    if (m_operatorSized || room <= 0 || header.count() == 0)
        return;
    // The tree's own measure of a column's rows, public in its base only.
    const QAbstractItemView &rows = m_list;
    QVector<int> columns;
    QVector<int> needs;
    for (int column = 0; column < header.count(); ++column) {
        if (header.isSectionHidden(column))
            continue;
        columns << column;
        needs << std::max(rows.sizeHintForColumn(column), header.sectionSizeHint(column));
    }
    if (columns.isEmpty() || columns.first() != NameColumn)
        return;
    const QVector<int> widths = ColumnWidths(room, needs);
    m_layingOut = true;
    for (int shown = 0; shown < columns.size(); ++shown)
        header.resizeSection(columns[shown], widths[shown]);
    m_layingOut = false;
}

// A column's edge dragged on the header: a button held elsewhere (the one
// whose press opened the dialog) drags nothing.
void FileListColumns::noteOperatorResize()
{
    if (!m_layingOut && m_headerHeld)
        m_operatorSized = true;
}
