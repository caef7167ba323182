#pragma once

#include <QTest>
#include <QWidget>

// Waits until the window system has exposed the widget's window.  The limit
// is far above any real wait, like WaitFor's: QTest's own five seconds are
// missed by a display server that a loaded machine serves slowly, and a test
// that fails then says nothing of the code under test.
inline bool WaitForExposed(QWidget *p_widget)
{
    constexpr int PatienceMs = 120000;
    return QTest::qWaitForWindowExposed(p_widget, PatienceMs);
}
