#pragma once

#include <QObject>
#include <QTimer>

class QTreeView;

// The columns of a file dialog's detail list, the name first and whole: the
// name column is as wide as its longest name needs, and wider by whatever
// room the size, type and date columns leave; those are as wide as their
// texts, and where the list is too narrow for all of them they give way
// past its right edge, to be scrolled to, the names staying in view.  The
// toolkit's stretched name column took only what the others left, and cut
// the names in the dialogs with a preview.  Once the operator drags a
// column's edge, the widths are the operator's.
class FileListColumns : public QObject
{
    Q_OBJECT

public:
    // Lays out p_list's columns from now on, as the list fills, changes and
    // is resized; a child of the list.
    explicit FileListColumns(QTreeView &p_list);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    void layOut();
    void noteOperatorResize();

    QTreeView &m_list;
    // The watched viewports, compared by address alone: their last events
    // arrive while the list's destructor deletes its children, when what is
    // left of the list is a plain widget that can no longer be asked for them.
    QObject *const m_rows;
    QObject *const m_headerRows;
    // Gathers the changes of one pass of the event loop into one layout.
    QTimer m_pending;
    bool m_layingOut = false;
    bool m_headerHeld = false;
    bool m_operatorSized = false;
};
