#pragma once

#include <QObject>

class QWidget;

// The busy cursor over the whole program from its making until a widget is
// first painted, or until it goes, whichever comes first.  A dialog that is
// slow to build (each 3D view makes an OpenCASCADE view and a GL context)
// holds one as its first member: the operator who sees nothing for a while
// after a click otherwise takes the click for lost and clicks again.  Every
// way out (the paint, the dialog gone unshown, an exception while it is
// built) takes the cursor back.  GUI thread only.
class CBusyCursor : public QObject
{
public:
    explicit CBusyCursor(QWidget &p_shownWidget);
    ~CBusyCursor() override;

    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    void End();

    bool m_busy = true;
};
